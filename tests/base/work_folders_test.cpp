/*
 * Checks where the input and output folders are placed, how they are created, and what is logged
 * when one cannot be. Each folder test works in a temporary directory made current first, since
 * without an open project the folders go under the current directory. Naming a project moves them
 * beside its file, and that choice outlives the call, so tests that name one end by naming an
 * empty project again. Creation reports trouble through the log, so an empty captured log stands
 * for success. The last test checks only the form of the build stamp.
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
    // A file inside shows that an existing folder is kept as it is, not emptied or made anew.
    WriteAll(dir.File("input-files/pal0-1.dat"), {1, 2, 3});
    ScopedCurrentDir cwd(dir.path());
    CreateWorkFolders();
    EXPECT_EQ(ReadAll(dir.File("input-files/pal0-1.dat")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(WorkFolders, AFileInThePlaceOfAWorkFolderIsReportedAndStartupGoesOn)
{
    TempDir dir;
    WriteAll(dir.File("input-files"), {1});
    ScopedCurrentDir cwd(dir.path());
    ScopedLogCapture log;
    CreateWorkFolders();
    // The current directory's text already ends with a separator, so the folder's name is joined
    // to it directly.
    EXPECT_EQ(log.Text(),
              "Could not create the folder " + GetCurrentDir() + "input-files: a file of that name is in the way\n");
    // The failure over the first folder must not keep the second from being made.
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
    // Looked up through the fs::path, not its narrow text, so a folder that landed under a
    // misspelled name would not be found.
    EXPECT_TRUE(fs::is_directory(folder / "input-files"));
    EXPECT_TRUE(fs::is_directory(folder / "output-files"));
}

// With a project open the work folders are those beside its file, wherever
// the program was started; with none, under the current directory.
TEST(WorkFolders, LieBesideTheOpenProjectAndBackUnderTheCurrentDirectory)
{
    TempDir dir;
    ScopedCurrentDir cwd(dir.path());
    const std::string sep = PathSeparator();
    // Taken after the change of directory, because the expected parents below are built from it.
    const std::string here = GetCurrentDir();
    // Neither the job folder nor the project file is created, so the rows rest on the text of the
    // name alone. Parent and path end with a separator, while the shown form has none and stays
    // relative when the project's name is.
    const struct {
        const char* name;
        std::string project;
        std::string parent; // WorkFoldersParent()
        std::string shown;  // WorkFolderShown(kOutputFolder)
    } rows[] = {
        {"no project", "", here, "output-files"},
        {"a project named without a folder", "mod.hueloom", here, "output-files"},
        {"a project in a folder", "job" + sep + "mod.hueloom", "job" + sep, "job" + sep + "output-files"},
        {"a project named by its whole path", here + "job" + sep + "mod.hueloom", here + "job" + sep,
         here + "job" + sep + "output-files"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PlaceWorkFoldersBeside(row.project);
        EXPECT_EQ(WorkFoldersParent(), row.parent);
        EXPECT_EQ(WorkFolderPath(kOutputFolder), row.parent + "output-files" + sep);
        EXPECT_EQ(WorkFolderPath(kInputFolder), row.parent + "input-files" + sep);
        EXPECT_EQ(WorkFolderShown(kOutputFolder), row.shown);
    }
    // The expectations above do not return on failure, so this reset is reached and later tests in
    // the same process start under the current directory again.
    PlaceWorkFoldersBeside("");
}

TEST(WorkFolders, AreCreatedBesideTheProjectNotInTheCurrentDirectory)
{
    TempDir dir;
    fs::create_directory(dir.path() / "job");
    fs::create_directory(dir.path() / "other");
    ScopedCurrentDir cwd(dir.path() / "other");
    ScopedLogCapture log;
    // Current directory and project folder differ on purpose: only then can the two places be told
    // apart.
    PlaceWorkFoldersBeside(NarrowPath(dir.path() / "job" / "mod.hueloom"));
    CreateWorkFolders();
    PlaceWorkFoldersBeside("");
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(fs::is_directory(dir.path() / "job" / "input-files"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "job" / "output-files"));
    // Nothing may be left where the program was started.
    EXPECT_TRUE(fs::is_empty(dir.path() / "other"));
}

TEST(Platform, BuildStampHasTheCompilersDateAndTimeForm)
{
    // The compiler's date pads a day below 10 with a space, so the 5th is written as a space and a
    // 5; hence the space in the first class of the day.
    EXPECT_TRUE(std::regex_match(
        BuildStamp(), std::regex(R"((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123]\d \d{4} \d\d:\d\d:\d\d)")))
        << BuildStamp();
}

} // namespace
