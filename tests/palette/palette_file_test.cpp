/*
 * Writes palettes to files and loads them back, checking the 1024-byte layout, files of the wrong
 * size, and failures to read or write. Most tests start from a palette whose entries all differ,
 * so an entry that was shifted, skipped or wrongly overwritten shows up in the comparison. Log
 * captures check that a problem is reported with its path, and that a clean load stays silent.
 */
#include "palette/palette.h"

#include "base/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Red alone makes every entry unique. Blue wraps at 256: entry 37 gives 259, stored as 3.
CPalette Numbered()
{
    CPalette palette;
    for (int i = 0; i < 256; ++i)
        palette.entries[i] = RGB{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)};
    return palette;
}

TEST(PaletteFile, RoundTripsAllEntriesWithZeroFourthBytes)
{
    TempDir dir;
    const std::string file = dir.File("pal0-1.dat");
    ASSERT_TRUE(WritePaletteFile(Numbered(), file));
    const std::vector<std::uint8_t> bytes = ReadAll(file);
    ASSERT_EQ(bytes.size(), 1024u);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(bytes[4 * i + 3], 0) << "record " << i;
    // Entry 10 starts at byte 40 with red 10, followed by green 255 - 10 = 245.
    EXPECT_EQ(bytes[4 * 10], 10);
    EXPECT_EQ(bytes[4 * 10 + 1], 245);

    CPalette loaded;
    ScopedLogCapture log;
    ASSERT_TRUE(loaded.Load(file));
    EXPECT_EQ(loaded.entries, Numbered().entries);
    EXPECT_EQ(log.Text(), "") << "a 1024-byte file loads without a warning";
}

TEST(PaletteFile, FourthBytesAreIgnored)
{
    TempDir dir;
    // The fill makes the fourth byte of each record non-zero, unlike what WritePaletteFile stores
    // there.
    std::vector<std::uint8_t> bytes(1024, 0x77);
    WriteAll(dir.File("p.dat"), bytes);
    CPalette palette;
    ASSERT_TRUE(palette.Load(dir.File("p.dat")));
    EXPECT_EQ(palette.entries[3], (RGB{0x77, 0x77, 0x77}));
}

struct SizeCase {
    const char* name;
    std::size_t size;
    // -1 means that no entry is loaded, so the whole palette must stay as it was.
    int lastLoadedEntry; // entries after it keep their colour
    bool warned;
};

TEST(PaletteFile, ShortAndLongFilesFillWhatTheyCoverAndWarn)
{
    // Records take four bytes, so 768 bytes hold 192 of them, not the 256 that three-byte records
    // would give.
    const SizeCase cases[] = {
        {"768 bytes fill entries 0-191", 768, 191, true},
        {"exactly 1024", 1024, 255, false},
        {"longer files use the first 1024 bytes", 2000, 255, true},
        {"empty file changes nothing", 0, -1, true},
    };
    for (const SizeCase& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string file = dir.File("p.dat");
        std::vector<std::uint8_t> bytes(row.size, 9);
        WriteAll(file, bytes);
        CPalette palette = Numbered();
        ScopedLogCapture log;
        // A wrong size is only a warning: Load still returns true, even for the empty file.
        EXPECT_TRUE(palette.Load(file));
        for (int i = 0; i < 256; ++i) {
            const RGB expected = i <= row.lastLoadedEntry ? RGB{9, 9, 9} : Numbered().entries[i];
            EXPECT_EQ(palette.entries[i], expected) << "entry " << i;
        }
        const std::string warning =
            "Warning: " + file + " is " + std::to_string(row.size) + " bytes long, expected 1024.\n";
        EXPECT_EQ(log.Text(), row.warned ? warning : "");
    }
}

TEST(PaletteFile, CutRecordKeepsItsUnreadComponents)
{
    TempDir dir;
    // The first 255 records take 1020 bytes, so byte 1021 is the red of entry 255. Its green 0 and
    // blue 249 (1785 modulo 256) must survive from Numbered.
    WriteAll(dir.File("p.dat"), std::vector<std::uint8_t>(1021, 9)); // entry 255: red only
    CPalette palette = Numbered();
    ScopedLogCapture log;
    ASSERT_TRUE(palette.Load(dir.File("p.dat")));
    EXPECT_EQ(palette.entries[255], (RGB{9, Numbered().entries[255].g, Numbered().entries[255].b}));
}

TEST(PaletteFile, MissingFileLogsThePathAndKeepsThePalette)
{
    CPalette palette = Numbered();
    ScopedLogCapture log;
    EXPECT_FALSE(palette.Load("/nonexistent/pal.dat"));
    EXPECT_EQ(log.Text(), "Failed to load the color palette, ensure the following file exists:\n"
                          "    /nonexistent/pal.dat\n");
    EXPECT_EQ(palette.entries, Numbered().entries);
}

TEST(PaletteFile, AFolderIsNoPaletteFile)
{
    TempDir dir;
    CPalette palette = Numbered();
    ScopedLogCapture log;
    EXPECT_FALSE(palette.Load(dir.path().string()));
    EXPECT_EQ(log.Text(),
              "Failed to load the color palette: " + dir.path().string() + " is a folder, not a palette file\n");
    EXPECT_EQ(palette.entries, Numbered().entries);
}

TEST(PaletteFile, GeneratePaletteReportsSuccessOnlyWhenWritten)
{
    TempDir dir;
    ScopedLogCapture log;
    EXPECT_TRUE(GeneratePalette(Numbered(), dir.File("pal0-a.dat")));
    EXPECT_EQ(log.Text(), "Generated Palette.\n");
    // Without this the success line would still stand before the error in the next log check.
    log.Clear();
    // The parent folder does not exist, and GeneratePalette is expected to fail rather than create
    // it.
    const std::string blocked = dir.File("missing/pal0-a.dat");
    EXPECT_FALSE(GeneratePalette(Numbered(), blocked));
    EXPECT_EQ(log.Text(), "Could not write " + blocked + ": No such file or directory\n");
}

TEST(PaletteFile, FailedWriteKeepsTheEarlierFile)
{
    HUELOOM_SKIP_WITHOUT_FILE_SIZE_LIMIT();
    TempDir dir;
    const std::string file = dir.File("pal0-a.dat");
    ASSERT_TRUE(WritePaletteFile(Numbered(), file));
    const std::vector<std::uint8_t> before = ReadAll(file);
    ScopedLogCapture log;
    {
        // Half of the 1024 bytes a palette needs, so the write cannot complete. The palette
        // written here differs from the earlier one, so a file replaced or cut short would not
        // equal the saved bytes.
        ScopedFileSizeLimit limit(512);
        EXPECT_FALSE(WritePaletteFile(CPalette(), file));
    }
    EXPECT_EQ(ReadAll(file), before);
}

} // namespace
