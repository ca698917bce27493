/*
 * Checks how the fade, ghost and cliff tables travel between memory and files. The load tests run
 * one set of checks over a list of tables, each reduced to its bytes and its load function, and
 * the write tests do the same with a list of writers. Results are judged by the table's bytes, the
 * file's size and the exact log text, so a changed message fails here too. The bitmap tests read
 * exported pictures back and compare single pixels with the palette.
 */
#include "tables/table_file.h"

#include "base/log.h"
#include "support/temp_dir.h"
#include "table_checks.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// One table as the loader tests see it: its bytes and its Load.
struct LoadedTable {
    const char* name;
    // Called again for each use. The span looks into the live global table, so filling through it
    // changes what the load works on.
    std::function<std::span<std::uint8_t>()> bytes;
    std::function<FileResult(const std::string&)> load;
};

// Shared by the tests below and not reset between them, so a test that depends on the contents
// fills the table first.
CFade g_TestFade;
CGhost g_TestGhost;
CCliff g_TestCliff;

const LoadedTable kTables[] = {
    {"fade", [] { return std::span<std::uint8_t>(g_TestFade.table); },
     [](const std::string& path) { return g_TestFade.Load(path); }},
    {"ghost", [] { return std::span<std::uint8_t>(g_TestGhost.table); },
     [](const std::string& path) { return g_TestGhost.Load(path); }},
    {"cliff", [] { return std::span<std::uint8_t>(g_TestCliff.table); },
     [](const std::string& path) { return g_TestCliff.Load(path); }},
};

TEST(TableLoad, ShortFilesFillWhatTheyCoverLongFilesTheirFirstBytesAndBothAreNamed)
{
    TempDir dir;
    const std::string path = dir.File("table.dat");
    for (const LoadedTable& table : kTables) {
        const std::size_t size = table.bytes().size();
        // An exact file, a short one, a long one and an empty one. For the 16384-byte fade table
        // the long file has 20000 bytes.
        for (const std::size_t fileSize : {size, std::size_t(100), size + 3616, std::size_t(0)}) {
            SCOPED_TRACE(std::string(table.name) + ", file of " + std::to_string(fileSize) + " bytes");
            std::vector<std::uint8_t> file(fileSize);
            // The period of 251 does not fit the 256-byte rows, so data moved by a whole row shows
            // up as a difference: offset 256 holds 5, not 0.
            for (std::size_t i = 0; i < fileSize; ++i)
                file[i] = std::uint8_t(i % 251);
            WriteAll(path, file);
            // The filler marks bytes that the load leaves alone. The 100-byte file holds the
            // values 0 to 99, so the filler cannot be mistaken for its data.
            std::fill(table.bytes().begin(), table.bytes().end(), 0xEE);

            ScopedLogCapture log;
            ASSERT_TRUE(table.load(path));
            const std::size_t covered = std::min(fileSize, size);
            // The covered part comes from the file and resize adds the filler after it. For the
            // empty file the whole table is expected to be filler.
            std::vector<std::uint8_t> expected(file.begin(), file.begin() + covered);
            expected.resize(size, 0xEE);
            EXPECT_TRUE(SameTable(expected, table.bytes(), 256));
            const std::string warning = "Warning: " + path + " is " + std::to_string(fileSize) +
                                        " bytes long, expected " + std::to_string(size) + ".\n";
            EXPECT_EQ(log.Text(), fileSize == size ? "" : warning);
        }
    }
}

TEST(TableLoad, AMissingFileIsNamedAndChangesNothing)
{
    TempDir dir;
    const std::string path = dir.File("none.dat");
    for (const LoadedTable& table : kTables) {
        SCOPED_TRACE(table.name);
        // A known value, so that a load that cleared the table before failing to open the file is
        // noticed.
        std::fill(table.bytes().begin(), table.bytes().end(), 0x42);
        ScopedLogCapture log;
        EXPECT_FALSE(table.load(path));
        EXPECT_EQ(log.Text(), "Could not open " + path + ": No such file or directory\n");
        EXPECT_EQ(table.bytes()[0], 0x42);
    }
}

// One way a table reaches a file, with the line it logs on success.
struct TableWrite {
    const char* name;
    std::function<FileResult(const std::string&)> write;
    const char* doneLine;
    // For a bitmap this is 54 header bytes plus three per table byte, so 49206 for fade. Rows of
    // 256 or 128 pixels need no padding.
    std::size_t fileSize;
    // Selects the failure text to expect: bitmaps report through EasyBMP, table files through the
    // program's own message with the system's reason.
    bool bitmap;
};

TEST(TableWrite, SuccessLineOnlyWhenTheFileWasWritten)
{
    const CPalette palette = NumberedPalette();
    const TableWrite writes[] = {
        {"Generate Fade", [&](const std::string& p) { return g_TestFade.Generate(p, palette); }, "Generated Fade\n",
         kFadeBytes, false},
        {"Generate Ghost", [&](const std::string& p) { return g_TestGhost.Generate(p, palette, 66); },
         "Generated Ghost\n", kGhostBytes, false},
        {"Generate Cliff", [&](const std::string& p) { return g_TestCliff.Generate(p); }, "Generated Cliff\n",
         kCliffBytes, false},
        {"Write Fade as it stands", [&](const std::string& p) { return g_TestFade.Generate(p); }, "Generated Fade\n",
         kFadeBytes, false},
        {"Write Ghost as it stands", [&](const std::string& p) { return g_TestGhost.Generate(p); }, "Generated Ghost\n",
         kGhostBytes, false},
        {"Export Fade", [&](const std::string& p) { return g_TestFade.Export(p, palette.entries); },
         "Exported Fade bitmap\n", 54 + kFadeBytes * 3, true},
        {"Export Ghost", [&](const std::string& p) { return g_TestGhost.Export(p, palette.entries); },
         "Exported Ghost bitmap\n", 54 + kGhostBytes * 3, true},
        {"Export Cliff", [&](const std::string& p) { return g_TestCliff.Export(p, palette.entries); },
         "Exported Cliff bitmap\n", 54 + kCliffBytes * 3, true},
    };
    TempDir dir;
    for (const TableWrite& write : writes) {
        SCOPED_TRACE(write.name);
        // The writers share one path, so a smaller file must fully replace a larger one: cliff's
        // 8192 bytes follow ghost's 65536.
        const std::string good = dir.File("out");
        {
            // Ends with the block, so the failed write below is captured in a log of its own.
            ScopedLogCapture log;
            EXPECT_TRUE(write.write(good));
            EXPECT_EQ(log.Text(), write.doneLine);
            EXPECT_EQ(ReadAll(good).size(), write.fileSize);
        }
        const std::string bad = dir.File("no-such-folder/out");
        ScopedLogCapture log;
        const FileResult failed = write.write(bad);
        EXPECT_FALSE(failed);
        EXPECT_EQ(failed.Path(), bad);
        EXPECT_EQ(failed.Reason(), "No such file or directory") << "the system's reason reaches the caller";
        const std::string failure = write.bitmap ? "EasyBMP Error: Cannot open file " + bad + " for output.\n"
                                                 : "Could not write " + bad + ": No such file or directory\n";
        EXPECT_EQ(log.TextOf(LogSeverity::Failure), failure);
        // The whole log equals the failure text, which rules out a success line beside it.
        EXPECT_EQ(log.Text(), failure);
    }
}

// The folder does not exist, so both writes fail. The tables must still match those that
// UpdateTable builds in fresh objects from the same palette and opacity.
TEST(TableWrite, GenerateRebuildsTheTableEvenWhenTheFileCannotBeWritten)
{
    const CPalette palette = NumberedPalette();
    CFade fade;
    CGhost ghost;
    ScopedLogCapture log;
    EXPECT_FALSE(fade.Generate("/no/such/folder/f.dat", palette));
    EXPECT_FALSE(ghost.Generate("/no/such/folder/g.dat", palette, 40));
    CFade expectedFade;
    expectedFade.UpdateTable(palette);
    CGhost expectedGhost;
    expectedGhost.UpdateTable(palette, 40);
    EXPECT_TRUE(SameTable(expectedFade.table, fade.table, 256));
    EXPECT_TRUE(SameTable(expectedGhost.table, ghost.table, 256));
}

TEST(TableWrite, GeneratedFileHoldsTheTableInMemory)
{
    TempDir dir;
    const CPalette palette = NumberedPalette();
    CGhost ghost;
    ScopedLogCapture log;
    ASSERT_TRUE(ghost.Generate(dir.File("g.dat"), palette, 25));
    EXPECT_EQ(ReadAll(dir.File("g.dat")), std::vector<std::uint8_t>(ghost.table.begin(), ghost.table.end()));
}

TEST(TableBitmap, PixelXYIsTheColourOfByteWidthTimesYPlusX)
{
    // 5 x 3 makes padded rows and a picture that is not square.
    TempDir dir;
    // The bytes 100 to 114 take different colours, so a misplaced pixel is noticed. A row of 5
    // pixels is 15 bytes padded to 16, and a missed padding byte would shift the later rows. Pixel
    // (2, 1) is byte 100 + 5 + 2 = 107.
    std::vector<std::uint8_t> bytes(15);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(100 + i);
    const CPalette palette = NumberedPalette();
    ASSERT_TRUE(ExportTableBitmap(dir.File("t.bmp"), bytes, 5, 3, palette.entries));
    const BmpView bitmap(dir.File("t.bmp"));
    ASSERT_EQ(bitmap.width, 5);
    ASSERT_EQ(bitmap.height, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(bitmap.Pixel(x, y), palette.entries[100 + 5 * y + x]) << x << ", " << y;
}

TEST(TableBitmap, ExportsHaveTheTablesShape)
{
    TempDir dir;
    const CPalette palette = NumberedPalette();
    CCliff cliff;
    // This is the last byte, offset 8191. Together with the second byte, set next, it shows a
    // wrong row length or a flipped axis.
    cliff.table[128 * 63 + 127] = 200;
    cliff.table[1] = 7;
    ScopedLogCapture log;
    ASSERT_TRUE(cliff.Export(dir.File("c.bmp"), palette.entries));
    const BmpView bitmap(dir.File("c.bmp"));
    EXPECT_EQ(bitmap.width, 128);
    EXPECT_EQ(bitmap.height, 64);
    EXPECT_EQ(bitmap.Pixel(127, 63), palette.entries[200]);
    EXPECT_EQ(bitmap.Pixel(1, 0), palette.entries[7]);
    EXPECT_EQ(bitmap.Pixel(0, 0), palette.entries[0]);

    CFade fade;
    // Offset 1289, which 256-byte rows place at row 5, column 9.
    fade.table[256 * 5 + 9] = 77;
    ASSERT_TRUE(fade.Export(dir.File("f.bmp"), palette.entries));
    const BmpView fadeBitmap(dir.File("f.bmp"));
    EXPECT_EQ(fadeBitmap.width, 256);
    EXPECT_EQ(fadeBitmap.height, 64);
    EXPECT_EQ(fadeBitmap.Pixel(9, 5), palette.entries[77]);
}

} // namespace
