/*
 * Runs the main window against a project kept in job/, one level below the current directory, so
 * that a work folder taken from the wrong base shows up as a different path. Tests open the window
 * with or without that project, then look at WorkFolderPath, at the folder a file dialog is
 * offered, or at the files the generate button leaves on disk. The current directory, g_Palette
 * and the work folder rule are shared by the whole process, so paths are compared after each
 * change of project.
 */
#include "ui/window_fixture.h"

#include "base/work_folders.h"
#include "ui/document/window_project.h"
#include "ui/tabs/palette_tab.h"

#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include <filesystem>
#include <fstream>

// With a project open the work folders are those beside its file, as
// `hueloom-cli build` takes them, wherever the window was started; without
// one they are under the current directory.

namespace {

namespace fs = std::filesystem;

class WorkFoldersWindowTest : public WindowTest {
protected:
    // job/mod.hueloom with its own palette, for index 3; the current
    // directory has no pal.dat.
    WorkFoldersWindowTest()
    {
        fs::create_directory(folder.path() / "job");
        // Red equals the index, so no two entries match and a shifted or foreign palette cannot
        // compare equal: entry 200 is {200, 100, 55}.
        for (int i = 0; i < 256; ++i)
            palette_.entries[std::size_t(i)] = {std::uint8_t(i), std::uint8_t(i / 2), std::uint8_t(255 - i)};
        EXPECT_TRUE(WritePaletteFile(palette_, File("job/pal.dat")));
        // The temporary stream closes at the end of the statement, so the project is complete on
        // disk before a test opens it. Index 3 is what later gives the name pal0-3.dat.
        std::ofstream(File("job/mod.hueloom")) << R"({"format": 1, "palette": "pal.dat", "index": "3"})";
    }

    QString Project() const { return QFile("job/mod.hueloom"); }

    CPalette palette_;
};

TEST_F(WorkFoldersWindowTest, AProjectNamedAtTheStartSuppliesThePaletteAndItsWorkFolders)
{
    MainForm& window = Open(Project());
    EXPECT_EQ(log.TextOf(LogSeverity::Failure), "") << "the folder's missing pal.dat is no failure";
    EXPECT_EQ(g_Palette.entries, palette_.entries);
    EXPECT_TRUE(fs::is_directory(folder.path() / "job" / "input-files"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "job" / "output-files"));
    EXPECT_FALSE(window.undoStack->canUndo()) << "the project is the start";

    // Queued before the click, because the dialog is answered while the click runs. No file means
    // a cancelled dialog, yet its request is still recorded.
    prompts.AnswerFile(std::nullopt);
    Click("ctrlGeneratePalette");
    ASSERT_FALSE(prompts.calls.empty());
    EXPECT_EQ(prompts.calls.back().request.folder, QFile("job/output-files/"));

    Click("ctrlGenerateAll");
    EXPECT_FALSE(fs::is_empty(folder.path() / "job" / "output-files"));
    // is_empty throws for a missing folder, so this also needs output-files to exist under the
    // current directory.
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files")) << "nothing beside the current directory";
    EXPECT_NE(log.Text().find("Wrote 5 files to " + File("job/output-files") + ": pal0-3.dat"), std::string::npos)
        << log.Text();
}

TEST_F(WorkFoldersWindowTest, AnOutputFolderRemovedSinceTheStartIsMadeAgainByGenerateEverything)
{
    Open(Project());
    // Must follow Open, which creates the folder.
    fs::remove_all(folder.path() / "job" / "output-files");
    Click("ctrlGenerateAll");
    EXPECT_EQ(log.TextOf(LogSeverity::Failure), "");
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "job" / "output-files" / "pal0-3.dat"));
}

TEST_F(WorkFoldersWindowTest, ARefusedStartProjectLeavesTheFolderRule)
{
    std::ofstream(File("job/bad.hueloom")) << "{";
    Open(QFile("job/bad.hueloom"));
    ASSERT_EQ(prompts.Boxes().size(), 1u);
    EXPECT_TRUE(prompts.Boxes()[0].startsWith(QStringLiteral("error: "))) << prompts.Boxes()[0].toStdString();
    EXPECT_NE(log.TextOf(LogSeverity::Failure).find("Failed to load the color palette"), std::string::npos)
        << "the current directory's pal.dat is read, and missing";
    EXPECT_EQ(WorkFolderPath(kOutputFolder), GetCurrentDir() + "output-files" + PathSeparator());
}

TEST_F(WorkFoldersWindowTest, TheWorkFoldersFollowTheProjectThroughOpenUndoAndRedo)
{
    MainForm& window = Open();
    const std::string here = GetCurrentDir() + "output-files" + PathSeparator();
    const std::string job = File("job/output-files") + PathSeparator();
    EXPECT_EQ(WorkFolderPath(kOutputFolder), here);
    window.project->Open(Project());
    EXPECT_EQ(WorkFolderPath(kOutputFolder), job);
    window.undoStack->undo();
    EXPECT_EQ(WorkFolderPath(kOutputFolder), here);
    window.undoStack->redo();
    EXPECT_EQ(WorkFolderPath(kOutputFolder), job);
}

TEST_F(WorkFoldersWindowTest, SaveAsInAThirdFolderTakesTheWorkFoldersThere)
{
    MainForm& window = Open(Project());
    fs::create_directory(folder.path() / "third dir");
    prompts.AnswerFile(QFile("third dir/copy.hueloom"));
    window.project->SaveAs();
    EXPECT_EQ(WorkFolderPath(kOutputFolder), File("third dir/output-files") + PathSeparator());
    // With the old folder gone, output wrongly sent there would have to create it again, which the
    // exists check below would catch.
    fs::remove_all(folder.path() / "job" / "output-files");
    Click("ctrlGenerateAll");
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "third dir" / "output-files" / "pal0-3.dat"));
    EXPECT_FALSE(fs::exists(folder.path() / "job" / "output-files")) << "nothing beside the first project";
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files")) << "nothing beside the current directory";
}

#ifndef _WIN32 // links as POSIX systems make them
TEST_F(WorkFoldersWindowTest, TheQuestionOfALinkNamesTheProjectsOutputFolder)
{
    Open(Project());
    // A link's relative target is resolved from the link's own folder, so this one leads to
    // job/pal.dat. It bears the name generated for index 3, which puts it in the way of the
    // output.
    fs::create_symlink("../pal.dat", folder.path() / "job" / "output-files" / "pal0-3.dat");
    prompts.AnswerQuestion(false);
    Click("ctrlGenerateAll");
    ASSERT_FALSE(prompts.calls.empty());
    EXPECT_TRUE(prompts.calls.back().text.contains(QStringLiteral("files of their own inside ") +
                                                   QString::fromStdString(File("job/output-files")) + ","))
        << prompts.calls.back().text.toStdString();
}
#endif

} // namespace
