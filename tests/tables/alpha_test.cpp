/*
 * Checks the alpha table's 65536 bytes against a slow reference that blends and searches for each
 * byte, and checks what Generate, Export and Load write, read and log. The table holds 16 colours
 * of 16 levels of 256 palette entries, so byte 4096 * k + 256 * j + p answers for entry p at level
 * j towards colour k. Two pieces of process-wide state are changed on the way and must not leak
 * into other tests: the global alpha_table_colours, and the current directory, under which the
 * input and output folders are found.
 */
#include "tables/alpha.h"

#include "base/log.h"
#include "base/platform.h"
#include "scoped_alpha_colours.h"
#include "support/temp_dir.h"
#include "table_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(AlphaColourTable, StartWithTheEightBuiltInColoursThenBlack)
{
    // Only the first 24 bytes, eight colours of three, are listed; aggregate initialisation sets
    // the rest to 0, which is the black expected after them.
    const std::array<std::uint8_t, kAlphaColourBytes> expected = {
        245, 49, 37, 247, 175, 0, 245, 223, 204, 0, 255, 0, 0, 0, 255, 251, 215, 51, 145, 105, 70, 175, 185, 255};
    EXPECT_EQ(alpha_table_colours, expected);
}

struct TargetCase {
    const char* name;
    RGB p, c;
    int level;
    RGB expected;
};

TEST(AlphaTargets, RoundDown)
{
    // Each channel is p + floor((c - p) * level / 16). From 100 towards 0 at level 1 the step is
    // -6.25, which floors to -7 and gives 93; cutting towards zero would give 94. Rising steps
    // lose their fraction too: 245 * 8 / 16 is 122.5 and gives 122.
    const TargetCase cases[] = {
        {"100 towards 0 at level 1 gives 93, not 94", {100, 100, 100}, {0, 0, 0}, 1, {93, 93, 93}},
        {"255 towards 0 at level 15", {255, 255, 255}, {0, 0, 0}, 15, {15, 15, 15}},
        {"0 towards 255 at level 15", {0, 0, 0}, {255, 255, 255}, 15, {239, 239, 239}},
        {"level 0 is the colour itself", {12, 34, 56}, {255, 0, 255}, 0, {12, 34, 56}},
        {"black towards colour #1 at level 8", {0, 0, 0}, {245, 49, 37}, 8, {122, 24, 18}},
        {"an effect colour equal to the colour stays", {9, 8, 7}, {9, 8, 7}, 11, {9, 8, 7}},
    };
    for (const TargetCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AlphaTarget(row.p, row.c, row.level), row.expected);
    }
}

// The reference table, with a full palette search for each byte. The loops must stay nested in
// this order, since push_back alone decides which index a byte gets.
std::vector<std::uint8_t> PlainAlpha(const CPalette& palette)
{
    std::vector<std::uint8_t> table;
    for (int k = 0; k < 16; ++k) {
        const std::uint8_t* c = &alpha_table_colours[3 * k];
        for (int j = 0; j < 16; ++j) {
            for (const RGB& p : palette.entries) {
                // Dividing by 16.0 keeps the fraction for std::floor; integer division would cut a
                // falling channel towards zero and could leave it one too high.
                const auto blend = [&](int from, int to) { return from + int(std::floor((to - from) * j / 16.0)); };
                table.push_back(
                    FindColor(palette.Bytes(), blend(p.r, c[0]), blend(p.g, c[1]), blend(p.b, c[2]), 0, 255));
            }
        }
    }
    return table;
}

class AlphaOnReferencePalettes : public testing::TestWithParam<const char*> { };

TEST_P(AlphaOnReferencePalettes, EqualsThePlainSearch)
{
    const CPalette palette = ReferencePalette(GetParam());
    // The colours are global and the test of the built-in colours reads them, so the change below
    // must end with this test.
    ScopedAlphaColours restore;
    alpha_table_colours[3 * 12] = 90; // make a late block differ from the black ones
    CAlpha alpha;
    alpha.UpdateTable(palette);
    EXPECT_TRUE(SameTable(PlainAlpha(palette), alpha.table, 256));

    std::array<std::uint8_t, kAlphaBlockBytes> block{};
    // Colour 12 is now (90, 0, 0), so a block generated alone for that colour must equal the
    // thirteenth block of the full table.
    generate_alpha_table(palette, block.data(), 90, 0, 0);
    EXPECT_TRUE(SameTable(std::span(alpha.table).subspan(12 * kAlphaBlockBytes, kAlphaBlockBytes), block, 256));
}

INSTANTIATE_TEST_SUITE_P(Palettes, AlphaOnReferencePalettes, testing::ValuesIn(kReferencePaletteNames));

TEST(AlphaTable, SeventeenthColourNeverCounts)
{
    ScopedAlphaColours restore;
    const CPalette palette = NumberedPalette();
    CAlpha before, after;
    before.UpdateTable(palette);
    // Bytes 48 to 50 belong to colour 16 counted from 0, just past the last byte the table uses, 3
    // * 15 + 2 = 47.
    alpha_table_colours[48] = alpha_table_colours[49] = alpha_table_colours[50] = 200;
    after.UpdateTable(palette);
    EXPECT_TRUE(SameTable(before.table, after.table, 256));
}

// A folder with output-files, made the current directory.
class AlphaFiles : public testing::Test {
protected:
    AlphaFiles() : cwd_(dir_.path())
    {
        fs::create_directory(dir_.path() / "input-files");
        fs::create_directory(dir_.path() / "output-files");
    }

    // Nothing is put between GetCurrentDir() and the folder name, so the directory it returns has
    // to end in a separator.
    std::string Output(const std::string& name) const
    {
        return GetCurrentDir() + "output-files" + PathSeparator() + name;
    }

    // The order of these members matters: cwd_ is built from dir_, and being destroyed first it is
    // gone before the folder is.
    TempDir dir_;
    ScopedCurrentDir cwd_;
    const CPalette palette_ = NumberedPalette();
};

struct GenerateCase {
    const char* name;
    bool createBitmap;
    bool tableBlocked;     // a folder stands where the table goes
    bool bitmapBlocked;    // a folder stands where the bitmap goes
    const char* firstLine; // what the log starts with
};

TEST_F(AlphaFiles, GenerateSaysDoneOnlyWhenEveryFileWasWritten)
{
    const GenerateCase cases[] = {
        {"table only", false, false, false, "Alpha::Generate done\n"},
        {"table and bitmap", true, false, false, "Alpha::Generate done\n"},
        {"table fails, bitmap still written", true, true, false, "Could not write "},
        {"bitmap fails", true, false, true, "EasyBMP Error: "},
        {"table fails, no bitmap asked", false, true, false, "Could not write "},
    };
    for (const GenerateCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string table = Output("al0-a.dat");
        // All rows use the same name, so the file or folder an earlier row left has to go first;
        // remove_all accepts a path that does not exist.
        fs::remove_all(table);
        fs::remove_all(table + ".bmp");
        // A folder cannot be opened as a file for writing, so it forces the write to fail.
        if (row.tableBlocked)
            fs::create_directory(table);
        if (row.bitmapBlocked)
            fs::create_directory(table + ".bmp");

        CAlpha alpha;
        ScopedLogCapture log;
        const bool done = !row.tableBlocked && !row.bitmapBlocked;
        EXPECT_EQ(alpha.Generate("al0-a.dat", palette_, row.createBitmap).Ok(), done);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // starts-with check.
        EXPECT_EQ(log.Text().rfind(row.firstLine, 0), 0u) << log.Text();
        EXPECT_EQ(log.Text().find("Alpha::Generate done") != std::string::npos, done) << log.Text();

        CAlpha expected;
        expected.UpdateTable(palette_);
        EXPECT_TRUE(SameTable(expected.table, alpha.table, 256)) << "the table is rebuilt in any case";
        // The table file has to be complete even in the row where the bitmap fails.
        if (!row.tableBlocked) {
            EXPECT_EQ(ReadAll(table), std::vector<std::uint8_t>(alpha.table.begin(), alpha.table.end()));
        }
        EXPECT_EQ(fs::is_regular_file(table + ".bmp"), row.createBitmap && !row.bitmapBlocked);
    }
}

TEST_F(AlphaFiles, BitmapShowsEachByteInTheGeneratingPalettesColour)
{
    const std::string path = dir_.File("elsewhere.dat");
    CAlpha alpha;
    ScopedLogCapture log;
    ASSERT_TRUE(alpha.GenerateDialogPath(path, palette_, true));
    EXPECT_EQ(log.Text(), "Alpha::Generate done\n");
    EXPECT_EQ(ReadAll(path).size(), kAlphaBytes);
    const BmpView bitmap(path + ".bmp");
    ASSERT_EQ(bitmap.width, 256);
    ASSERT_EQ(bitmap.height, 256);
    // The column is the palette entry and the row is 16 * colour + level: (3, 17) shows byte 4355,
    // which is entry 3 at level 1 towards colour 1.
    for (const auto& [x, y] : {std::pair{0, 0}, {255, 0}, {3, 17}, {200, 255}})
        EXPECT_EQ(bitmap.Pixel(x, y), palette_.entries[alpha.table[256 * y + x]]) << x << ", " << y;
    // The dialog path is used as it is given, without the output folder that Generate puts before
    // a name.
    EXPECT_FALSE(fs::exists(Output("elsewhere.dat")));
}

TEST_F(AlphaFiles, ExportWritesTheBitmapBesideTheTablesName)
{
    CAlpha alpha;
    // The value wraps at 256: the last byte, 65535 / 7 = 9362, is stored as 146, so the last pixel
    // must show entry 146.
    for (std::size_t i = 0; i < kAlphaBytes; ++i)
        alpha.table[i] = std::uint8_t(i / 7);
    ScopedLogCapture log;
    ASSERT_TRUE(alpha.Export("al0-a.dat", palette_.entries));
    EXPECT_EQ(log.Text(), "Alpha::Export done\n");
    const BmpView bitmap(Output("al0-a.dat.bmp"));
    ASSERT_EQ(bitmap.width, 256);
    EXPECT_EQ(bitmap.Pixel(255, 255), palette_.entries[alpha.table[kAlphaBytes - 1]]);

    log.Clear();
    // Without its folder the bitmap cannot be opened, and the writer's line must then stand alone,
    // with no "done" after it.
    fs::remove_all(dir_.path() / "output-files");
    EXPECT_FALSE(alpha.Export("al0-a.dat", palette_.entries));
    EXPECT_EQ(log.Text(), "EasyBMP Error: Cannot open file " + Output("al0-a.dat.bmp") + " for output.\n");
}

struct LoadCase {
    const char* name;
    std::size_t fileSize;
    bool warned;
};

TEST_F(AlphaFiles, LoadReadsFromTheInputFolderAndNamesWrongSizes)
{
    const LoadCase cases[] = {
        {"exact", kAlphaBytes, false},
        {"short file keeps the tail", 100, true},
        {"long file uses the first 65536 bytes", kAlphaBytes + 10, true},
        {"empty file changes nothing", 0, true},
    };
    for (const LoadCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string path = GetCurrentDir() + "input-files" + PathSeparator() + "al0-a.dat";
        WriteAll(path, std::vector<std::uint8_t>(row.fileSize, 0x11));
        CAlpha alpha;
        alpha.table.fill(0xAA);
        ScopedLogCapture log;
        // A wrong size is only worth a warning: Load still returns true, even for an empty file.
        ASSERT_TRUE(alpha.Load("al0-a.dat"));
        // For 100 bytes the first 100 become 0x11 and the other 65436 keep 0xAA; for 65546 the cap
        // at the table size leaves no 0xAA at all.
        const std::size_t covered = std::min(row.fileSize, kAlphaBytes);
        std::vector<std::uint8_t> expected(covered, 0x11);
        expected.resize(kAlphaBytes, 0xAA);
        EXPECT_TRUE(SameTable(expected, alpha.table, 256));
        const std::string warning =
            "Warning: " + path + " is " + std::to_string(row.fileSize) + " bytes long, expected 65536.\n";
        EXPECT_EQ(log.Text(), row.warned ? warning : "");
    }
}

TEST_F(AlphaFiles, LoadOfAMissingFileNamesJustThatName)
{
    CAlpha alpha;
    alpha.table.fill(0x5A);
    ScopedLogCapture log;
    EXPECT_FALSE(alpha.Load("al0-none.dat"));
    // The message repeats the name as passed in, without the input folder that Load looks in.
    EXPECT_EQ(log.Text(), "Failed to load the alpha table, ensure the following file exists:\n    al0-none.dat\n");
    EXPECT_EQ(alpha.table[0], 0x5A);
}

} // namespace
