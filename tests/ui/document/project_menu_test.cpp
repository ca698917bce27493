/*
 * Drives the window's project menu through its real actions, then checks the window, the global
 * palette and cliff, and the list of recent projects. The fixture writes two palettes before the
 * window opens; a test then opens the window, saves or loads to set the scene, queues the answers
 * the prompts will need and triggers a menu entry. Answers are queued first because the fake
 * prompts give them while the action runs. Palettes made with different steps tell which file was
 * loaded.
 */
#include "base/version.h"
#include "base/work_folders.h"
#include "ui/bitmap_tab_test_support.h"
#include "ui/document/window_project.h"
#include "ui/tabs/palette_tab.h"
#include "ui/window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <QUndoStack>

#include <filesystem>
#include <fstream>

// The project menu beyond Open and Save: the last projects numbered and
// cleared, one that is gone taken off, and New and Close Project, which ask
// about unsaved work first.

namespace {

namespace fs = std::filesystem;

// The step changes only blue: entry 2 is (2, 253, 2) for step 1 and (2, 253, 14) for step 7. The
// remainder keeps the product in a byte, as 255 * 7 = 1785 gives 249. Red equals the index, so no
// two entries are alike.
CPalette Ramp(int step)
{
    CPalette palette;
    for (int i = 0; i < 256; ++i)
        palette.entries[std::size_t(i)] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * step % 256)};
    return palette;
}

class ProjectMenuTest : public WindowTest {
protected:
    ProjectMenuTest()
    {
        EXPECT_TRUE(WritePaletteFile(Ramp(1), File("pal.dat")));
        EXPECT_TRUE(WritePaletteFile(Ramp(7), File("other.dat")));
    }

    // The menu as it is about to show: each entry's text, "-" for a line.
    std::vector<QAction*> MenuActions()
    {
        QMenu* menu = Window().ctrlProject->menu();
        // Emitted by hand, so the menu fills in its changing entries without being popped up on
        // the screen.
        emit menu->aboutToShow();
        std::vector<QAction*> actions;
        for (QAction* action : menu->actions())
            actions.push_back(action);
        return actions;
    }
    // The text has to match the action's raw text, with the access key's & and the doubled && in
    // names. The menu is brought up to date for each search, so the entry found reflects the
    // latest saves.
    QAction* Entry(const QString& text)
    {
        for (QAction* action : MenuActions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }
    void SaveAs(const std::string& name)
    {
        prompts.AnswerFile(QFile(name));
        Window().project->SaveAs();
    }
    void LoadOtherPalette()
    {
        prompts.AnswerFile(QFile("other.dat"));
        Click("ctrlLoadPalette");
    }
    QString Absolute(const std::string& name) const { return QFileInfo(QFile(name)).absoluteFilePath(); }
};

TEST_F(ProjectMenuTest, TheLastProjectsAreNumberedWithAccessKeysAndCanBeCleared)
{
    MainForm& window = Open();
    SaveAs("a.hueloom");
    SaveAs("b&c.hueloom");
    QStringList texts;
    for (QAction* action : MenuActions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text() + "|" + action->shortcut().toString());
    // The latest save comes first, so b&c is number 1. Its & is doubled since a single one in a
    // menu text marks an access key. Entries without a shortcut end in a bare |.
    const QStringList expected = {
        QStringLiteral("New Project|Ctrl+N"),
        QStringLiteral("Open Project…|Ctrl+O"),
        QStringLiteral("Save Project|Ctrl+S"),
        QStringLiteral("Save Project As…|Ctrl+Shift+S"),
        QStringLiteral("Close Project|Ctrl+W"),
        QStringLiteral("-"),
        QStringLiteral("&1 ") + QDir::toNativeSeparators(Absolute("b&c.hueloom")).replace("&", "&&") + "|",
        QStringLiteral("&2 ") + QDir::toNativeSeparators(Absolute("a.hueloom")) + "|",
        QStringLiteral("Clear Recent Projects|"),
    };
    ASSERT_GE(texts.size(), expected.size());
    EXPECT_EQ(texts.mid(0, expected.size()), expected) << "the window may add its own entries after these";

    Entry(QStringLiteral("Clear Recent Projects"))->trigger();
    EXPECT_TRUE(window.project->Recent().isEmpty());
    EXPECT_FALSE(Entry(QStringLiteral("Clear Recent Projects"))->isEnabled());
}

TEST_F(ProjectMenuTest, ARecentProjectThatIsGoneSaysSoAndLeavesTheList)
{
    MainForm& window = Open();
    SaveAs("a.hueloom");
    SaveAs("b.hueloom");
    fs::remove(File("a.hueloom"));
    LoadOtherPalette(); // unsaved work, which a missing file must not ask about
    // Emptied so that the count below covers the trigger alone; it counts questions as well as
    // boxes, which shows that nothing was asked.
    prompts.calls.clear();
    Entry(QStringLiteral("&2 ") + QDir::toNativeSeparators(Absolute("a.hueloom")))->trigger();
    ASSERT_EQ(prompts.calls.size(), 1u) << "one error box, no question";
    EXPECT_EQ(prompts.Boxes()[0], QStringLiteral("error: %1 is no longer there; it leaves the recent projects.")
                                      .arg(QDir::toNativeSeparators(Absolute("a.hueloom"))));
    EXPECT_EQ(window.project->Recent(), QStringList{Absolute("b.hueloom")});
    EXPECT_EQ(window.project->File(), Absolute("b.hueloom"));
}

TEST_F(ProjectMenuTest, ARecentProjectFoundMissingWhenOpenedByNameLeavesTheListToo)
{
    MainForm& window = Open();
    SaveAs("a.hueloom");
    SaveAs("b.hueloom");
    fs::remove(File("a.hueloom"));
    EXPECT_FALSE(window.project->Open(Absolute("a.hueloom")));
    ASSERT_EQ(prompts.Boxes().size(), 1u) << "the project's own refusal";
    EXPECT_EQ(window.project->Recent(), QStringList{Absolute("b.hueloom")});
}

TEST_F(ProjectMenuTest, NewProjectAsksAboutUnsavedWorkThenStartsAfreshAsOneStep)
{
    MainForm& window = Open();
    LoadOtherPalette();
    window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("4"));

    prompts.AnswerSaveQuestion(UnsavedChoice::Cancel);
    Entry(QStringLiteral("New Project"))->trigger();
    EXPECT_EQ(g_Palette.entries, Ramp(7).entries) << "Cancel keeps the work";

    prompts.AnswerSaveQuestion(UnsavedChoice::Discard);
    log.Clear();
    Entry(QStringLiteral("New Project"))->trigger();
    EXPECT_EQ(g_Palette.entries, Ramp(1).entries) << "the current directory's pal.dat, as at the start";
    // A cliff generated here from the same palette is the yardstick: New Project has to leave the
    // table that belongs to the new palette.
    EXPECT_EQ(g_Cliff.table, [] {
        CCliff cliff;
        cliff.Generate(Ramp(1));
        return cliff.table;
    }());
    EXPECT_EQ(window.tabPage4->ctrlGenerateEverything->text(), QString());
    EXPECT_EQ(window.project->File(), QString());
    EXPECT_FALSE(window.project->HasUnsavedChanges());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hueloom - %1").arg(kHueloomVersion));
    EXPECT_FALSE(Entry(QStringLiteral("Close Project"))->isEnabled()) << "no project to close";

    window.undoStack->undo();
    EXPECT_EQ(g_Palette.entries, Ramp(7).entries) << "Undo gives back the work let go";
    EXPECT_TRUE(window.project->HasUnsavedChanges());
}

TEST_F(ProjectMenuTest, CloseProjectLeavesTheProjectAndItsWorkFolders)
{
    fs::create_directory(folder.path() / "job");
    ASSERT_TRUE(WritePaletteFile(Ramp(3), File("job/pal.dat")));
    // A picture is read anew each time the project opens.
    WriteBitmapFile(File("job/big.bmp"), *StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColours(40)));
    // The names pal.dat and big.bmp stand for the files beside the project, in job, not for those
    // of the current directory. The palette there is Ramp(3), unlike either palette of the
    // fixture.
    std::ofstream(File("job/mod.hueloom"))
        << R"({"format": 1, "palette": "pal.dat", "bigfade": "big.bmp", "add_colours": false, "index": "3"})";
    MainForm& window = Open(QFile("job/mod.hueloom"));
    ASSERT_EQ(window.project->File(), Absolute("job/mod.hueloom"));
    ASSERT_EQ(WorkFolderPath(kOutputFolder), File("job/output-files") + PathSeparator());
    // Opened a second time, the project holds a newly read picture. Undo returns to the first one,
    // and that must count as unchanged although it is another reading of the file.
    ASSERT_TRUE(window.project->Open(Absolute("job/mod.hueloom")));
    window.undoStack->undo();
    EXPECT_FALSE(window.project->HasUnsavedChanges()) << "back to the project as the start opened it";

    LoadOtherPalette();
    prompts.AnswerSaveQuestion(UnsavedChoice::Cancel);
    Entry(QStringLiteral("Close Project"))->trigger();
    EXPECT_EQ(prompts.calls.back().text,
              QStringLiteral("mod.hueloom has unsaved changes. Save them before closing the project?"));
    EXPECT_EQ(window.project->File(), Absolute("job/mod.hueloom")) << "Cancel keeps the project";
    // Takes back the palette load, so the next Close Project finds nothing unsaved.
    window.undoStack->undo();

    Entry(QStringLiteral("Close Project"))->trigger(); // nothing unsaved: no question
    EXPECT_EQ(window.project->File(), QString());
    // Ramp(1) is the current directory's pal.dat; Ramp(3) would mean the closed project's palette
    // had stayed.
    EXPECT_EQ(g_Palette.entries, Ramp(1).entries);
    EXPECT_EQ(WorkFolderPath(kOutputFolder), GetCurrentDir() + "output-files" + PathSeparator());
    EXPECT_FALSE(Entry(QStringLiteral("Close Project"))->isEnabled());
}

} // namespace
