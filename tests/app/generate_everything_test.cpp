/*
 * Checks GenerateEverything, which writes a set of data files named after an index, working from
 * the global palette, tables and bitmaps. Those globals outlive a test, so the fixture puts the
 * ones it relies on into a known state first. Run then passes an index and a temporary folder and
 * collects the warnings, and the tests compare the outcome, the files and the captured log.
 */
#include "app/generate_everything.h"

#include "app/globals.h"
#include "base/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> FileNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GenerateEverythingTest : public testing::Test {
protected:
    // Without bitmaps a run gives its two "Skipping.." warnings. The palette has 256 different
    // colours, and the cliff table gets a constant that can be recognised in the written file.
    void SetUp() override
    {
        g_BigFadeBitmap.reset();
        g_SkyBitmap.reset();
        for (int i = 0; i < 256; ++i)
            g_Palette.entries[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)};
        g_Cliff.table.fill(7);
    }

    // The 40 goes into the ghost table, so a test that builds the same table for comparison must
    // use 40 too. Warnings add up over several runs in one test.
    EverythingOutcome Run(const std::string& index)
    {
        return GenerateEverything({index, folder.path().string(), 40},
                                  [this](const std::string& w) { warnings.push_back(w); });
    }

    TempDir folder;
    std::vector<std::string> warnings;
    ScopedLogCapture log;
};

// The index becomes part of file names such as pal0-a.dat, so it is checked before anything else
// happens. Even the missing bitmaps give no warning when the index is refused.
TEST_F(GenerateEverythingTest, RefusedIndexesWriteNothingAndWarnOfNothing)
{
    const struct {
        const char* name;
        std::string index;
        const char* message;
    } rows[] = {
        {"empty", "", "No index specified!"},
        {"separator", "a/b", "Invalid index! Use only letters, digits, - and _."},
        {"backslash", "a\\b", "Invalid index! Use only letters, digits, - and _."},
        {"parent", "..", "Invalid index! Use only letters, digits, - and _."},
        {"space", "1 2", "Invalid index! Use only letters, digits, - and _."},
        {"non-ASCII", "\xc3\xa9", "Invalid index! Use only letters, digits, - and _."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Run(row.index).refusal, row.message);
    }
    // Nothing is cleared between the rows, so these checks after the loop cover every refused
    // index at once.
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_EQ(log.Text(), "");
}

// A missing bitmap is a warning and not a failure: allWritten stays true. The names are compared
// in sorted order, while the log shows the order of the steps, from the palette to the cliff
// table.
TEST_F(GenerateEverythingTest, WithoutBitmapsWarnsBigFadeFirstAndWritesFiveFiles)
{
    const EverythingOutcome outcome = Run("a");
    EXPECT_EQ(outcome.refusal, "");
    EXPECT_TRUE(outcome.allWritten);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"No BigFade bitmap loaded! Skipping..", "No Sky bitmap loaded! Skipping.."}));
    EXPECT_EQ(FileNames(folder.path()),
              (std::vector<std::string>{"al0-a.dat", "cliff0-a.dat", "fade0-a.dat", "ghost0-a.dat", "pal0-a.dat"}));
    EXPECT_EQ(log.Text(),
              "Generated Palette.\nAlpha::Generate done\nGenerated Fade\nGenerated Ghost\nGenerated Cliff\n");
}

// The index has small and capital letters, digits, a dash and an underscore, so every kind of
// character that is allowed gets through. The reference files go to a second folder and are
// compared byte for byte.
TEST_F(GenerateEverythingTest, WritesTheTablesAsTheirOwnGeneratorsDo)
{
    ASSERT_TRUE(Run("a-12_B").allWritten);
    TempDir expected;
    CFade fade;
    CGhost ghost;
    ASSERT_TRUE(fade.Generate(expected.File("fade"), g_Palette));
    ASSERT_TRUE(ghost.Generate(expected.File("ghost"), g_Palette, 40));
    ASSERT_TRUE(WritePaletteFile(g_Palette, expected.File("pal")));
    EXPECT_EQ(ReadAll(folder.File("fade0-a-12_B.dat")), ReadAll(expected.File("fade")));
    EXPECT_EQ(ReadAll(folder.File("ghost0-a-12_B.dat")), ReadAll(expected.File("ghost")));
    EXPECT_EQ(ReadAll(folder.File("pal0-a-12_B.dat")), ReadAll(expected.File("pal")));
    EXPECT_EQ(ReadAll(folder.File("cliff0-a-12_B.dat")), std::vector<std::uint8_t>(8192, 7))
        << "the cliff table is written as it stands, not rebuilt";
}

TEST_F(GenerateEverythingTest, TablesAlreadyBuiltAreWrittenAsTheyStandWithTheSameLines)
{
    // A constant fill stands in for tables built earlier; if the run rebuilt them, the files would
    // no longer hold just 11 and 22.
    g_Fade.table.fill(11);
    g_Ghost.table.fill(22);
    // The fourth value tells the run to write the fade and ghost tables it finds. The log still
    // says "Generated" for both.
    const EverythingOutcome outcome =
        GenerateEverything({"a", folder.path().string(), 40, true}, [](const std::string&) {});
    EXPECT_TRUE(outcome.allWritten);
    EXPECT_EQ(ReadAll(folder.File("fade0-a.dat")), std::vector<std::uint8_t>(kFadeBytes, 11));
    EXPECT_EQ(ReadAll(folder.File("ghost0-a.dat")), std::vector<std::uint8_t>(kGhostBytes, 22));
    EXPECT_EQ(log.Text(),
              "Generated Palette.\nAlpha::Generate done\nGenerated Fade\nGenerated Ghost\nGenerated Cliff\n");
}

// The colour (1, 1, 1) is off the fixture's palette, where red 1 occurs only in entry 1, which is
// (1, 254, 0). The two pictures give two warnings when their colours are counted, and none when
// the last value says they were already added.
TEST_F(GenerateEverythingTest, PicturesWhoseColoursWereAddedAreNotCountedAgain)
{
    // One colour no entry holds.
    const auto picture = [](int width, int height) {
        auto image = std::make_shared<Image>(width, height);
        std::fill(image->Pixels().begin(), image->Pixels().end(), MakeArgb(255, 1, 1, 1));
        return image;
    };
    g_BigFadeBitmap = picture(256, 1152);
    g_SkyBitmap = picture(512, 512);
    const struct {
        const char* name;
        bool coloursAdded;
        std::size_t warnings;
    } rows[] = {{"counted", false, 2}, {"added", true, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const EverythingOutcome outcome =
            GenerateEverything({"a", folder.path().string(), 40, false, row.coloursAdded}, [](const std::string&) {});
        EXPECT_TRUE(outcome.allWritten);
        EXPECT_EQ(outcome.warnings.size(), row.warnings);
    }
    // The globals hold shared pointers that would otherwise keep both pictures after this test.
    g_BigFadeBitmap.reset();
    g_SkyBitmap.reset();
}

// The palette is the first step and the cliff table the last, so finding the cliff file shows that
// the run went on to its end.
TEST_F(GenerateEverythingTest, AFailedWriteIsReportedAndTheOtherStepsRun)
{
    fs::create_directory(folder.path() / "pal0-a.dat"); // a folder in the way
    EXPECT_FALSE(Run("a").allWritten);
    EXPECT_NE(log.Text().find("Could not write"), std::string::npos) << log.Text();
    EXPECT_TRUE(fs::exists(folder.path() / "cliff0-a.dat"));
}

} // namespace
