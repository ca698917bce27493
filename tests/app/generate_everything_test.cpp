/*
 * Runs the generation of a whole file set into temporary folders and checks the names, bytes,
 * warnings and log lines that come out. The tables and pictures are read from globals, which the
 * fixture sets to known values before a test; index, folder and options travel in the request. A
 * refused request yields a message and touches nothing, while a write that fails midway still
 * yields a value, with allWritten false and the failures listed. The later tests cover what may
 * already stand at an output's place: links, folders and the inputs themselves.
 */
#include "app/generate_everything.h"

#include "app/globals.h"
#include "base/log.h"
#include "support/refusal_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sorted because directory iteration has no defined order; expected lists must therefore be
// alphabetical, not in the order of writing.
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
    void SetUp() override
    {
        // The globals are shared by all tests in the program, so pictures left by another one
        // would change the warnings and the files written.
        g_BigFadeBitmap.reset();
        g_SkyBitmap.reset();
        // Red equals the index, so no two entries are alike: entry 100 is (100, 155, 50).
        for (int i = 0; i < 256; ++i)
            g_Palette.entries[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)};
        // A constant that no rebuilding is expected to yield, so the written cliff file shows
        // whether the table was taken as it stands.
        g_Cliff.table.fill(7);
    }

    // Generates at opacity 40 and appends the warnings passed to the callback. The list is not
    // cleared between calls, so a test that calls this repeatedly sees the warnings of all its
    // runs.
    Outcome<EverythingWritten> Run(const std::string& index)
    {
        return GenerateEverything({index, folder.path().string(), 40},
                                  [this](const std::string& w) { warnings.push_back(w); });
    }

    TempDir folder;
    std::vector<std::string> warnings;
    ScopedLogCapture log;
};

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
        EXPECT_EQ(RefusalText(Run(row.index)), row.message);
    }
    // Checked after the loop, so one stray warning, file or log line from any of the rows fails
    // the test.
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(GenerateEverythingTest, WithoutBitmapsWarnsBigFadeFirstAndWritesFiveFiles)
{
    const Outcome<EverythingWritten> written = Run("a");
    ASSERT_TRUE(written) << written.Message();
    const EverythingWritten& outcome = written.Value();
    EXPECT_TRUE(outcome.allWritten);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"No BigFade bitmap loaded! Skipping..", "No Sky bitmap loaded! Skipping.."}));
    // The names are in sorted order here; the log below shows the order of the steps: palette,
    // alpha, fade, ghost, cliff.
    EXPECT_EQ(FileNames(folder.path()),
              (std::vector<std::string>{"al0-a.dat", "cliff0-a.dat", "fade0-a.dat", "ghost0-a.dat", "pal0-a.dat"}));
    EXPECT_EQ(log.Text(),
              "Generated Palette.\nAlpha::Generate done\nGenerated Fade\nGenerated Ghost\nGenerated Cliff\n");
}

TEST_F(GenerateEverythingTest, WritesTheTablesAsTheirOwnGeneratorsDo)
{
    // The index mixes letters, digits, a hyphen and an underscore, the kinds of character the
    // refusal message allows, and must reach the file names unchanged.
    ASSERT_TRUE(Run("a-12_B").Value().allWritten);
    TempDir expected;
    CFade fade;
    CGhost ghost;
    ASSERT_TRUE(fade.Generate(expected.File("fade"), g_Palette));
    // The opacity has to match the 40 that Run passes, or the two ghost files would differ.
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
    // Two different constants, so swapped or rebuilt tables would show in the files. SetUp does
    // not restore these globals; a test that depends on their contents has to fill them itself.
    g_Fade.table.fill(11);
    g_Ghost.table.fill(22);
    // The fourth value of the request, true, asks for the tables to be used as they are. The log
    // lines must still be the same as after a fresh build.
    const EverythingWritten outcome =
        GenerateEverything({"a", folder.path().string(), 40, true}, [](const std::string&) {}).Value();
    EXPECT_TRUE(outcome.allWritten);
    EXPECT_EQ(ReadAll(folder.File("fade0-a.dat")), std::vector<std::uint8_t>(kFadeBytes, 11));
    EXPECT_EQ(ReadAll(folder.File("ghost0-a.dat")), std::vector<std::uint8_t>(kGhostBytes, 22));
    EXPECT_EQ(log.Text(),
              "Generated Palette.\nAlpha::Generate done\nGenerated Fade\nGenerated Ghost\nGenerated Cliff\n");
}

TEST_F(GenerateEverythingTest, PicturesWhoseColoursWereAddedAreNotCountedAgain)
{
    // One colour no entry holds.
    const auto picture = [](int width, int height) {
        auto image = std::make_shared<Image>(width, height);
        // The colour is (1, 1, 1). The only entry with red 1 is entry 1, which is (1, 254, 0), so
        // the palette cannot hold it.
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
        // The tables flag is spelled out as false only to reach the fifth value, coloursAdded. The
        // callback drops the warnings; they are read from the outcome instead.
        const Outcome<EverythingWritten> written =
            GenerateEverything({"a", folder.path().string(), 40, false, row.coloursAdded}, [](const std::string&) {});
        ASSERT_TRUE(written) << written.Message();
        const EverythingWritten& outcome = written.Value();
        EXPECT_TRUE(outcome.allWritten);
        EXPECT_EQ(outcome.warnings.size(), row.warnings);
    }
    g_BigFadeBitmap.reset();
    g_SkyBitmap.reset();
}

TEST_F(GenerateEverythingTest, AFailedWriteReplacesNoFileOfTheSet)
{
    // An older palette file whose bytes, all 9, must survive although the new palette would fit
    // under the limit.
    WriteAll(folder.File("pal0-a.dat"), std::vector<std::uint8_t>(1024, 9));
    HUELOOM_SKIP_WITHOUT_FILE_SIZE_LIMIT();
    // Declared outside the block so that the limit is lifted before the results are examined.
    EverythingWritten outcome;
    {
        // The palette takes 1024 bytes, while the alpha table has 16 blocks of 4096, that is 65536
        // bytes, and so exceeds 20000.
        ScopedFileSizeLimit limit(20000); // room for the palette, not the alpha table after it
        outcome = Run("a").Value();
    }
    EXPECT_FALSE(outcome.allWritten);
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0].Path(), folder.File("al0-a.dat"));
    // The palette step comes before the failing one, yet it is not reported as written: the set is
    // put in place as a whole or not at all.
    EXPECT_TRUE(outcome.files.empty());
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"pal0-a.dat"}) << "no temporary file stays";
    EXPECT_EQ(ReadAll(folder.File("pal0-a.dat")), std::vector<std::uint8_t>(1024, 9));
    EXPECT_EQ(log.TextOf(LogSeverity::Info), "") << "no step's line for a file not in place";
    EXPECT_NE(log.TextOf(LogSeverity::Failure).find("Could not write " + folder.File("al0-a.dat")), std::string::npos);
}

#ifndef _WIN32 // links as POSIX systems make them

// Whatever stands where a file goes and is no regular file of its own is
// refused before anything is written, unless links are to be followed.
TEST_F(GenerateEverythingTest, WritesOnlyRegularFilesInsideItsFolder)
{
    struct Row {
        const char* name;
        // Puts the obstacle into the output folder before generation; the second folder holds the
        // file that must not be reached through it.
        std::function<void(const fs::path& folder, const fs::path& outside)> arrange;
        const char* refusalEnd; // the end of "PATH is ..."; empty: written
        // The folder row sets this to true and is still refused: following links does not allow a
        // folder where a file goes.
        bool followLinks;
    } rows[] = {
        {"a symbolic link",
         [](const fs::path& in, const fs::path& out) { fs::create_symlink(out / "victim", in / "pal0-a.dat"); },
         " is a symbolic link to ", false},
        {"a dangling link",
         [](const fs::path& in, const fs::path& out) { fs::create_symlink(out / "autostart", in / "fade0-a.dat"); },
         " is a symbolic link to ", false},
        {"a hard link",
         [](const fs::path& in, const fs::path& out) { fs::create_hard_link(out / "victim", in / "al0-a.dat"); },
         " is a file with 1 other name (a hard link)", false},
        {"a folder", [](const fs::path& in, const fs::path&) { fs::create_directory(in / "cliff0-a.dat"); },
         " is a folder", true},
        {"a followed link",
         [](const fs::path& in, const fs::path& out) { fs::create_symlink(out / "victim", in / "pal0-a.dat"); }, "",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder for each row, so a victim replaced or linked by one row cannot affect the
        // next, nor the count of other names in the hard link message.
        TempDir outside;
        WriteAll(outside.File("victim"), std::vector<std::uint8_t>(10, 1));
        const fs::path in = folder.path() / row.name;
        fs::create_directory(in);
        row.arrange(in, outside.path());
        EverythingRequest request{"a", in.string(), 40};
        request.followLinks = row.followLinks;
        const Outcome<EverythingWritten> outcome = GenerateEverything(request, [](const std::string&) {});
        if (*row.refusalEnd) {
            EXPECT_NE(RefusalText(outcome).find(row.refusalEnd), std::string::npos) << RefusalText(outcome);
            EXPECT_EQ(ReadAll(outside.File("victim")), std::vector<std::uint8_t>(10, 1));
            // Matters for the dangling link: writing through it would create the missing target.
            EXPECT_FALSE(fs::exists(outside.path() / "autostart"));
            // No row places anything under this name, so its presence would mean that generation
            // had started writing.
            EXPECT_FALSE(fs::exists(in / "ghost0-a.dat")) << "nothing is written";
        } else {
            ASSERT_TRUE(outcome) << outcome.Message();
            EXPECT_TRUE(outcome.Value().allWritten);
            // The victim had 10 bytes; 1024 is the size of the palette file written through the
            // link.
            EXPECT_EQ(ReadAll(outside.File("victim")).size(), 1024u) << "the link's target is replaced";
        }
    }
}

TEST_F(GenerateEverythingTest, AFolderThatIsALinkIsTakenOnlyWhenChosen)
{
    TempDir elsewhere;
    const fs::path link = folder.path() / "output-files";
    fs::create_directory_symlink(elsewhere.path(), link);
    // The refused case must run first: once the chosen one has written the palette, the file would
    // exist and the check for false would fail.
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen" : "from a project");
        // With a trailing slash, POSIX path lookup goes through the link to the folder behind it,
        // so the link has to be noticed despite this spelling.
        EverythingRequest request{"a", link.string() + "/", 40};
        request.folderChosen = chosen;
        const Outcome<EverythingWritten> outcome = GenerateEverything(request, [](const std::string&) {});
        EXPECT_EQ(outcome.Ok(), chosen) << RefusalText(outcome);
        EXPECT_EQ(fs::exists(elsewhere.path() / "pal0-a.dat"), chosen);
    }
}

TEST_F(GenerateEverythingTest, AnInputAtThePlaceOfAnOutputIsNeverReplaced)
{
    WriteAll(folder.File("pal0-a.dat"), std::vector<std::uint8_t>(1024, 3));
    // The relative target is resolved from the link's own folder, so the input mod.hueloom is
    // really the output pal0-a.dat under another name. Comparing path strings would not reveal it.
    fs::create_symlink("pal0-a.dat", folder.path() / "mod.hueloom");
    EverythingRequest request{"a", folder.path().string(), 40};
    // Links are allowed here, so the refusal must come from the input being an output and not from
    // the link as such.
    request.followLinks = true;
    request.inputs = {(folder.path() / "mod.hueloom").string()};
    const Outcome<EverythingWritten> outcome = GenerateEverything(request, [](const std::string&) {});
    EXPECT_EQ(RefusalText(outcome), folder.File("pal0-a.dat") + " is also one of the files the set is made from (" +
                                        (folder.path() / "mod.hueloom").string() + ")");
    EXPECT_EQ(ReadAll(folder.File("pal0-a.dat")), std::vector<std::uint8_t>(1024, 3));
}

#endif

} // namespace
