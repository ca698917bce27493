/*
 * Checks that CreateWorkFolders makes input-files and output-files in the current directory, and
 * that the build stamp has its expected form. The folder tests enter a temporary directory, run
 * the function there and then look at the disk, the log or both.
 */
#include "base/work_folders.h"

#include "base/log.h"
#include "base/platform.h"
#include "base/version.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

TEST(WorkFolders, CreatesBothWorkFoldersInAnEmptyDirectory)
{
    TempDir dir;
    // Declared after dir, so it is destroyed first; Windows, for one, does not remove a directory
    // that is some process's current one.
    ScopedCurrentDir cwd(dir.path());
    ScopedLogCapture log;
    CreateWorkFolders();
    EXPECT_TRUE(fs::is_directory(dir.path() / "input-files"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "output-files"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "input-files"));
    EXPECT_EQ(log.Text(), "");
}

TEST(WorkFolders, LeavesExistingWorkFoldersAndTheirFiles)
{
    TempDir dir;
    fs::create_directory(dir.path() / "input-files");
    fs::create_directory(dir.path() / "output-files");
    // The file shows that an existing folder is kept with its contents rather than made anew.
    WriteAll(dir.File("input-files/pal0-1.dat"), {1, 2, 3});
    ScopedCurrentDir cwd(dir.path());
    CreateWorkFolders();
    EXPECT_EQ(ReadAll(dir.File("input-files/pal0-1.dat")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(WorkFolders, AFileInThePlaceOfAWorkFolderIsReportedAndStartupGoesOn)
{
    TempDir dir;
    // A plain file takes the name, so no folder of that name can be created beside it.
    WriteAll(dir.File("input-files"), {1});
    ScopedCurrentDir cwd(dir.path());
    ScopedLogCapture log;
    CreateWorkFolders();
    // GetCurrentDir ends with a separator, so the folder name follows it directly.
    EXPECT_EQ(log.Text(),
              "Could not create the folder " + GetCurrentDir() + "input-files: a file of that name is in the way\n");
    EXPECT_TRUE(fs::is_directory(dir.path() / "output-files"));
}

// On Windows the current directory's narrow text is in the system's code
// page; the folders must still land inside it.
TEST(WorkFolders, AreMadeInAFolderNamedBeyondAscii)
{
    TempDir dir;
    const fs::path folder = dir.path() / kNameBeyondAscii;
    HUELOOM_SKIP_UNLESS_NARROW_TEXT_CAN_NAME(folder);
    fs::create_directory(folder);
    ScopedCurrentDir cwd(folder);
    ScopedLogCapture log;
    CreateWorkFolders();
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(fs::is_directory(folder / "input-files"));
    EXPECT_TRUE(fs::is_directory(folder / "output-files"));
}

TEST(Platform, BuildStampHasTheCompilersDateAndTimeForm)
{
    // The day takes two places, padded with a space below 10, as __DATE__ writes it: "Jan  5", not
    // "Jan 05".
    EXPECT_TRUE(std::regex_match(
        BuildStamp(), std::regex(R"((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123]\d \d{4} \d\d:\d\d:\d\d)")))
        << BuildStamp();
}

} // namespace
