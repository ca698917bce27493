/*
 * Checks that a project file carries the window's state: what is saved comes back, and a refused
 * or cancelled opening changes nothing. The usual path is to make some work through the buttons,
 * save it, take a WindowState, scramble the window with files of a second folder, open the project
 * and compare the states; an empty difference means equal. Titles, undo steps and the questions
 * about unsaved work are checked along the way. Answers to prompts are queued before the action
 * that asks for them, and the list of prompt calls is cleared where a test counts them.
 */
#include "app/project.h"
#include "base/version.h"
#include "support/reduction_pictures.h"
#include "ui/document/window_project.h"
#include "ui/widgets/log_pane.h"
#include "ui/widgets/theme.h"
#include "ui/window_state_probe.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Both folders get the same set of work files, so Scramble can load other files without touching
// the ones a saved project refers to.
class ProjectWindowTest : public WindowTest {
protected:
    ProjectWindowTest()
    {
        WriteWorkFiles(folder);
        WriteWorkFiles(scramble);
    }

    WindowState Now() { return StateOf(Window()); }

    void OpenFrom(const char* button, const std::string& file)
    {
        prompts.AnswerFile(QFile(file));
        Click(button);
    }

    void SaveAs(const std::string& file)
    {
        prompts.AnswerFile(QFile(file));
        Window().project->SaveAs();
    }

    // Opens file over the work shown, which is discarded when unsaved.
    void OpenProject(const std::string& file)
    {
        // The question about unsaved work comes before the file dialog, and only when there is
        // unsaved work, so its answer is queued on that condition.
        if (Window().project->HasUnsavedChanges())
            prompts.AnswerSaveQuestion(UnsavedChoice::Discard);
        prompts.AnswerFile(QFile(file));
        Window().project->OpenChosen();
    }

    // Every part of the state changed to something else, with files of
    // another folder.
    void Scramble()
    {
        // Tables go in crosswise, ghost.dat as the fade and fade.dat as the ghost and the cliff,
        // so they differ from what the tests load with the proper buttons. The opacity 99, tile 15
        // and tab 2 likewise avoid the 40, 3 and 5 that the round trip saves.
        MainForm& window = Window();
        const auto from = [this](const char* button, const char* name) {
            prompts.AnswerFile(QString::fromStdString(scramble.File(name)));
            Click(button);
        };
        from("ctrlLoadPalette", "other.dat");
        from("ctrlLoadBigFadeBitmap", "bigfade.bmp");
        from("ctrlLoadSkyBitmap", "sky.bmp");
        from("ctrlLoadFade", "ghost.dat");
        from("ctrlCliffLoad", "fade.dat");
        from("ctrlLoadGhost", "fade.dat");
        from("ctrlAlphaLoadRGB", "bigfade.dat");
        window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("scrambled"));
        window.tabPage5->ctrlGhostOpacity->setValue(99);
        window.tabPage1->ctrlAlphaRGBList->setCurrentRow(15);
        window.tabControl1->setCurrentIndex(2);
    }

    // Visited before states are compared, so that a page's first showing cannot be the difference.
    // The last one, tabPage4, stays selected; the test of bad projects counts on finding "tab": 0
    // in the file it then saves.
    void ShowEveryPage()
    {
        for (const char* page : {"tabPage2", "tabPage7", "tabPage3", "tabPage1", "tabPage5", "tabPage6", "tabPage4"})
            ShowPage(page);
    }

    // Title() is the bare program and version; Title("mymod", true) adds " - mymod *". Without a
    // project name, unsaved has no effect.
    QString Title(const char* project = nullptr, bool unsaved = false) const
    {
        QString title = QStringLiteral("Hueloom - ") + QString::fromLatin1(kHueloomVersion);
        if (project)
            title += QStringLiteral(" - ") + QString::fromLatin1(project) + (unsaved ? QStringLiteral(" *") : "");
        return title;
    }

    TempDir scramble;
};

TEST_F(ProjectWindowTest, SaveThenOpenRestoresEveryPartOfTheState)
{
    MainForm& window = Open();
    ShowEveryPage();
    // The rows run on one window, each on top of the state the last one restored, so their order
    // matters: the row with a ghost of an older palette needs the row before it to have made the
    // ghost with other.dat, and then loads ramps.dat over it.
    const struct {
        const char* part;
        std::function<void()> make;
    } rows[] = {
        {"the palette", [&] { OpenFrom("ctrlLoadPalette", "ramps.dat"); }},
        {"the BigFade picture, its colours added",
         [&] {
             OpenFrom("ctrlLoadBigFadeBitmap", "bigfade.bmp");
             Click("ctrlBigFadeGeneratePal");
         }},
        {"the sky picture, its colours added",
         [&] {
             OpenFrom("ctrlLoadSkyBitmap", "sky.bmp");
             Click("ctrlSkyGeneratePal");
         }},
        {"the cliff of the palette", [&] { Click("ctrlCliffRegenerate"); }},
        {"a loaded cliff table", [&] { OpenFrom("ctrlCliffLoad", "cliff.dat"); }},
        {"a cliff of an older palette",
         [&] {
             Click("ctrlCliffRegenerate");
             OpenFrom("ctrlLoadPalette", "other.dat");
         }},
        {"a loaded fade table", [&] { OpenFrom("ctrlLoadFade", "fade.dat"); }},
        {"a loaded ghost table", [&] { OpenFrom("ctrlLoadGhost", "ghost.dat"); }},
        {"the opacity, the table not updated", [&] { window.tabPage5->ctrlGhostOpacity->setValue(40); }},
        {"the ghost of the opacity", [&] { Click("ctrlGhostUpdatePreview"); }},
        {"a ghost of an older palette", [&] { OpenFrom("ctrlLoadPalette", "ramps.dat"); }},
        {"the effect colours", [&] { OpenFrom("ctrlAlphaLoadRGB", "colours.rgb"); }},
        {"a loaded BigFade table", [&] { OpenFrom("ctrlLoadBigFade", "bigfade.dat"); }},
        {"a loaded sky table", [&] { OpenFrom("ctrlLoadSky", "sky.dat"); }},
        {"a sky picture over a loaded table", [&] { OpenFrom("ctrlLoadSkyBitmap", "sky.bmp"); }},
        {"the index", [&] { window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("mod_1")); }},
        {"the tab and the colour tile",
         [&] {
             window.tabControl1->setCurrentIndex(5);
             window.tabPage1->ctrlAlphaRGBList->setCurrentRow(3);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.part);
        prompts.calls.clear();
        row.make();
        SaveAs("mymod.hueloom");
        const WindowState saved = Now();
        Scramble();
        // Without this check a Scramble that changed nothing would let the comparison after
        // opening pass for no reason.
        ASSERT_NE(Now().DifferenceFrom(saved), "");
        OpenProject("mymod.hueloom");
        EXPECT_EQ(Now().DifferenceFrom(saved), "");
        EXPECT_EQ(window.undoStack->undoText(), QStringLiteral("Open Project")) << "opening is one step";
        EXPECT_EQ(window.windowTitle(), Title("mymod"));
        EXPECT_TRUE(prompts.Boxes().empty()) << prompts.Boxes().front().toStdString();
    }
    // The files beside the project.
    for (const char* name : {"mymod-palette.dat", "mymod-colours.rgb", "mymod-cliff.dat"})
        EXPECT_TRUE(fs::is_regular_file(File(name))) << name;
    // Read without the window, to see the file itself. The palette file already holds any colours
    // added from a picture, so opening is told not to add them.
    const Outcome<Project> read = ReadProject(File("mymod.hueloom"));
    ASSERT_TRUE(read) << read.Message();
    EXPECT_FALSE(read.Value().addColours);
    EXPECT_EQ(read.Value().palette, "mymod-palette.dat");
    ASSERT_TRUE(read.Value().sky);
    EXPECT_EQ(read.Value().sky->file, "sky.bmp") << "a picture is named relative to the project";
}

TEST_F(ProjectWindowTest, OpenProjectIsOneStepThatUndoesToTheStateBefore)
{
    MainForm& window = Open();
    ShowEveryPage();
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    SaveAs("first.hueloom");
    Scramble();
    // Taken after Scramble: the state one Undo has to bring back is the work that opening
    // replaced, not the start of the window.
    const WindowState before = Now();
    OpenProject("first.hueloom");
    EXPECT_EQ(window.ctrlUndo->toolTip(), QStringLiteral("Undo Open Project"));
    window.ctrlUndo->click();
    WindowState expected = before;
    // Which tab and tile are selected is no part of a step.
    expected.selections[0] = window.tabControl1->currentIndex();
    expected.selections[1] = window.tabPage1->ctrlAlphaRGBList->currentRow();
    EXPECT_EQ(Now().DifferenceFrom(expected), "");
    EXPECT_EQ(window.tabPage4->ctrlGenerateEverything->text(), QStringLiteral("scrambled"));
}

// The mark has to follow a comparison with what was last saved, not a flag set by each edit:
// undoing, typing back and moving the slider back must clear it, and Save moves the point compared
// with.
TEST_F(ProjectWindowTest, TheTitleNamesTheProjectAndMarksUnsavedChanges)
{
    MainForm& window = Open();
    EXPECT_EQ(window.windowTitle(), Title()) << "no project: the title as always";
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    EXPECT_EQ(window.windowTitle(), Title("untitled", true)) << "work without a project is a document too";
    window.ctrlUndo->click();
    EXPECT_EQ(window.windowTitle(), Title()) << "undone back to the start";
    window.ctrlRedo->click();
    SaveAs("mymod.hueloom");
    EXPECT_EQ(window.windowTitle(), Title("mymod"));
    OpenFrom("ctrlLoadFade", "fade.dat");
    EXPECT_EQ(window.windowTitle(), Title("mymod", true));
    window.ctrlUndo->click();
    EXPECT_EQ(window.windowTitle(), Title("mymod")) << "undone back to what was saved";
    window.ctrlRedo->click();
    EXPECT_EQ(window.windowTitle(), Title("mymod", true));
    window.project->Save();
    EXPECT_EQ(window.windowTitle(), Title("mymod"));
    // Nothing is unsaved here, so OpenProject queues no answer. Opening adds an undo step, yet the
    // states on both sides of it equal the saved file and neither gets the mark.
    OpenProject("mymod.hueloom");
    window.ctrlUndo->click();
    EXPECT_EQ(window.windowTitle(), Title("mymod")) << "undone back from opening it again unchanged";
    window.ctrlRedo->click();
    EXPECT_EQ(window.windowTitle(), Title("mymod"));
    QTest::keyClicks(window.tabPage4->ctrlGenerateEverything, QStringLiteral("3"));
    EXPECT_EQ(window.windowTitle(), Title("mymod", true)) << "the index is saved too";
    QTest::keyClick(window.tabPage4->ctrlGenerateEverything, Qt::Key_Backspace);
    EXPECT_EQ(window.windowTitle(), Title("mymod")) << "typed back to what was saved";
    QTest::keyClicks(window.tabPage4->ctrlGenerateEverything, QStringLiteral("3"));
    window.project->Save();
    window.tabPage5->ctrlGhostOpacity->triggerAction(QSlider::SliderSingleStepAdd);
    EXPECT_EQ(window.windowTitle(), Title("mymod", true)) << "the opacity is saved too";
    window.tabPage5->ctrlGhostOpacity->triggerAction(QSlider::SliderSingleStepSub);
    EXPECT_EQ(window.windowTitle(), Title("mymod")) << "moved back to what was saved";
}

// One answer to the save question and what must follow from it. The field closes is the expected
// result of close(); saves tells whether the palette beside the project is written anew.
struct CloseRow {
    const char* name;
    UnsavedChoice answer;
    bool closes;
    bool saves;
};

class ClosePromptTest : public ProjectWindowTest, public testing::WithParamInterface<CloseRow> { };

TEST_P(ClosePromptTest, ClosingWithUnsavedChangesAsksToSaveDiscardOrCancel)
{
    const CloseRow& row = GetParam();
    MainForm& window = Open();
    SaveAs("close.hueloom");
    // The file's time is set back an hour, so that a save in the same tick of the file system's
    // clock still shows as a newer time.
    const auto written = fs::last_write_time(File("close-palette.dat")) - std::chrono::hours(1);
    fs::last_write_time(File("close-palette.dat"), written);
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    prompts.calls.clear();
    prompts.AnswerSaveQuestion(row.answer);
    EXPECT_EQ(window.close(), row.closes);
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].kind, FakePrompts::Kind::SaveQuestion);
    EXPECT_EQ(prompts.calls[0].text, QStringLiteral("close.hueloom has unsaved changes. Save them before closing?"));
    EXPECT_EQ(fs::last_write_time(File("close-palette.dat")) > written, row.saves);
    EXPECT_EQ(window.isVisible(), !row.closes);
}

// The row's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, ClosePromptTest,
                         testing::Values(CloseRow{"Save", UnsavedChoice::Save, true, true},
                                         CloseRow{"Discard", UnsavedChoice::Discard, true, false},
                                         CloseRow{"Cancel", UnsavedChoice::Cancel, false, false}),
                         [](const testing::TestParamInfo<CloseRow>& row) { return std::string(row.param.name); });

TEST_F(ProjectWindowTest, ClosingAsksNothingWithoutChanges)
{
    MainForm& window = Open();
    EXPECT_TRUE(window.close()) << "nothing done since the start";
    window.show();
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    SaveAs("quiet.hueloom");
    EXPECT_TRUE(window.close()) << "nothing unsaved";
    // Saving did ask for a file name, so the list is not empty and the kinds are checked one by
    // one.
    for (const FakePrompts::Call& call : prompts.calls)
        EXPECT_NE(call.kind, FakePrompts::Kind::SaveQuestion);
}

TEST_F(ProjectWindowTest, UntitledWorkIsADocumentThatClosingAndOpeningAskAbout)
{
    // Made without the window, so that there is a project to open while the window's own work
    // stays untitled.
    Project other;
    other.palette = "other.dat";
    ASSERT_TRUE(WriteProject(other, File("other.hueloom")));
    MainForm& window = Open();
    OpenFrom("ctrlLoadBigFadeBitmap", "bigfade.bmp");
    Click("ctrlBigFadeGeneratePal");
    EXPECT_EQ(window.windowTitle(), Title("untitled", true));
    const QString opening = QStringLiteral("Save them before opening another project?");
    // Each row is a way to leave the work. No file is queued for the Open Project row, because
    // Cancel has to end it before the file dialog.
    const struct {
        const char* name;
        std::function<void()> leave;
        QString question;
    } rows[] = {
        {"Open Project", [&] { window.project->OpenChosen(); }, opening},
        {"a recent project", [&] { window.project->Open(QFile("other.hueloom")); }, opening},
        {"a dropped project", [&] { Drop(QFile("other.hueloom")); }, opening},
        {"New Project", [&] { window.project->NewProject(); },
         QStringLiteral("Save them before starting a new project?")},
        {"closing", [&] { EXPECT_FALSE(window.close()); }, QStringLiteral("Save them before closing?")},
    };
    const PaletteEntries work = g_Palette.entries;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        prompts.calls.clear();
        prompts.AnswerSaveQuestion(UnsavedChoice::Cancel);
        row.leave();
        ASSERT_EQ(prompts.calls.size(), 1u) << "Cancel asks nothing more";
        EXPECT_EQ(prompts.calls[0].text, QStringLiteral("The untitled work has unsaved changes. ") + row.question);
        EXPECT_EQ(g_Palette.entries, work) << "the work stays";
    }
    // Cleared so that calls[0] is the question and calls[1] the file dialog. Untitled work has no
    // file to save to, so Save needs both answers.
    prompts.calls.clear();
    prompts.AnswerSaveQuestion(UnsavedChoice::Save);
    prompts.AnswerFile(QFile("saved.hueloom"));
    EXPECT_TRUE(window.close()) << "Save asks where, then closes";
    EXPECT_EQ(prompts.calls[1].kind, FakePrompts::Kind::Save);
    const Outcome<Project> read = ReadProject(File("saved.hueloom"));
    ASSERT_TRUE(read) << read.Message();
}

TEST_F(ProjectWindowTest, ABadProjectShowsOneMessageAndLeavesTheWindowAsItWas)
{
    MainForm& window = Open();
    ShowEveryPage();
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    SaveAs("good.hueloom");
    const std::string good = [this] {
        std::ifstream in(File("good.hueloom"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // Replaces the first occurrence of from in the good project, so "tab": 0 becomes "tab": 9. If
    // the saved text no longer held it, the row would open a good project instead of a bad one,
    // hence the expectation.
    const auto variant = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const struct {
        const char* name;
        std::string text;
        const char* named; // in the message
    } rows[] = {
        {"not JSON", "{", "bad.hueloom"},
        {"format 2", variant("\"format\": 1", "\"format\": 2"), "format"},
        {"a missing picture", variant("\"index\"", "\"bigfade\": \"gone.bmp\", \"index\""), "gone.bmp"},
        {"a picture the import refuses", variant("\"index\"", "\"sky\": \"small.bmp\", \"index\""), "small.bmp"},
        {"a tab out of range", variant("\"tab\": 0", "\"tab\": 9"), "window.tab"},
        {"an unknown window key", variant("\"tab\": 0", "\"tab\": 0, \"zoom\": 2"), "zoom"},
        {"a missing table", variant("\"tab\": 0", "\"tab\": 0, \"fade\": \"gone.dat\""), "gone.dat"},
        {"a short table", variant("\"tab\": 0", "\"tab\": 0, \"sky_table\": \"fade.dat\""), "window.sky_table"},
        {"nested 60,000 deep",
         variant("\"tab\": 0", "\"tab\": 0, \"notes\": " + std::string(60000, '[') + std::string(60000, ']')),
         "nested deeper than 64 levels"},
        {"a key given twice", variant("\"index\"", "\"opacity\": 10, \"index\""), "given twice"},
        {"a NUL inside a table's name", variant("\"tab\": 0", "\"tab\": 0, \"fade\": \"fade.dat\\u0000.x\""),
         "NUL character"},
        {"a backslash in a table's name", variant("\"tab\": 0", "\"tab\": 0, \"fade\": \"sub\\\\fade.dat\""),
         "use / between folders"},
        {"a huge unknown window key", variant("\"tab\": 0", "\"tab\": 0, \"" + std::string(100000, 'z') + "\": 1"),
         "zzz"},
    };
    // The scrambled window has unsaved work on top of good.hueloom. OpenProject answers Discard
    // for each row, and still a project that is refused must leave work, undo steps and title
    // alone.
    Scramble();
    const WindowState before = Now();
    const int steps = window.undoStack->count();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::ofstream(File("bad.hueloom"), std::ios::binary) << row.text;
        prompts.calls.clear();
        OpenProject("bad.hueloom");
        ASSERT_EQ(prompts.Boxes().size(), 1u);
        EXPECT_NE(prompts.Boxes()[0].indexOf(QString::fromLatin1(row.named)), -1) << prompts.Boxes()[0].toStdString();
        // The row with a key of 100,000 letters would flood the box if the message quoted it in
        // full.
        EXPECT_LT(prompts.Boxes()[0].size(), 1000) << "a bounded excerpt";
        EXPECT_EQ(Now().DifferenceFrom(before), "");
        EXPECT_EQ(window.undoStack->count(), steps);
        EXPECT_EQ(window.windowTitle(), Title("good", true));
    }
}

TEST_F(ProjectWindowTest, AProjectDroppedOnAnyTabOpensIt)
{
    MainForm& window = Open();
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    SaveAs("dropped.hueloom");
    const PaletteEntries saved = g_Palette.entries;
    // Loading other.dat puts unsaved work over the project each time, so the palette shows that
    // the drop took effect, and the drop has to ask first. The answer is therefore queued before
    // it.
    for (const char* page : {"tabPage4", "tabPage2", "tabPage7", "tabPage3", "tabPage1", "tabPage5", "tabPage6"}) {
        SCOPED_TRACE(page);
        OpenFrom("ctrlLoadPalette", "other.dat");
        prompts.AnswerSaveQuestion(UnsavedChoice::Discard);
        ShowPage(page);
        Drop(QFile("dropped.hueloom"));
        EXPECT_EQ(g_Palette.entries, saved);
        EXPECT_EQ(window.ctrlUndo->toolTip(), QStringLiteral("Undo Open Project"));
        EXPECT_EQ(window.windowTitle(), Title("dropped"));
    }
    EXPECT_TRUE(prompts.Boxes().empty());
}

TEST_F(ProjectWindowTest, TheLastFiveProjectsAreRememberedLatestFirst)
{
    MainForm& window = Open();
    // Six are saved and five kept: the list is f, e, d, c, b, with a pushed out. Opening c moves
    // it to the front and does not list it twice, which gives c, f, e, d, b.
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        SaveAs(std::string(name) + ".hueloom");
    OpenProject("c.hueloom");
    QStringList expected;
    for (const char* name : {"c", "f", "e", "d", "b"})
        expected << QFileInfo(QFile(std::string(name) + ".hueloom")).absoluteFilePath();
    EXPECT_EQ(window.project->Recent(), expected);
    QMenu* menu = window.ctrlProject->menu();
    ASSERT_NE(menu, nullptr);
    // The recent entries are brought up to date when the menu is about to show, so the signal is
    // sent without popping it up.
    emit menu->aboutToShow();
    QStringList shown;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            shown << action->text() + QLatin1Char('|') + action->shortcut().toString();
    QStringList wanted = {QStringLiteral("New Project|Ctrl+N"), QStringLiteral("Open Project…|Ctrl+O"),
                          QStringLiteral("Save Project|Ctrl+S"), QStringLiteral("Save Project As…|Ctrl+Shift+S"),
                          QStringLiteral("Close Project|Ctrl+W")};
    for (int n = 0; n < expected.size(); ++n)
        wanted << QStringLiteral("&%1 ").arg(n + 1) + QDir::toNativeSeparators(expected[n]) + QLatin1Char('|');
    wanted << QStringLiteral("Clear Recent Projects|") << QStringLiteral("Language|") << QStringLiteral("Theme|");
    EXPECT_EQ(shown, wanted);
}

// Reads in binary, so bytes are compared as they are on disk. A file that cannot be opened gives
// an empty string.
std::string TextOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(ProjectWindowTest, ASaveAsksBeforeReplacingFilesTheProjectDidNotWriteAndLogsWhatItWrote)
{
    MainForm& window = Open();
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    // As long as a real palette file, so that length alone cannot tell it from one the project
    // wrote.
    const std::string mine(kPaletteFileBytes, '\7');
    std::ofstream(File("C-palette.dat"), std::ios::binary) << mine;
    std::ofstream(File("C-colours.rgb"), std::ios::binary) << "my colours";

    // The file dialog comes first and the question after it, once the chosen name tells which
    // files would be replaced. The project file C.hueloom is not among them, as it does not exist
    // yet.
    prompts.AnswerQuestion(false);
    prompts.AnswerFile(QFile("C.hueloom"));
    EXPECT_FALSE(window.project->SaveAs());
    ASSERT_EQ(prompts.calls.back().kind, FakePrompts::Kind::Question);
    EXPECT_EQ(prompts.calls.back().text, QStringLiteral("Saving the project replaces files it did not write: "
                                                        "C-palette.dat, C-colours.rgb. Replace them?"));
    EXPECT_EQ(prompts.calls.back().action, QStringLiteral("Replace"));
    EXPECT_FALSE(fs::exists(File("C.hueloom"))) << "Cancel writes nothing";
    EXPECT_EQ(TextOf(File("C-palette.dat")), mine);
    EXPECT_EQ(window.windowTitle(), Title("untitled", true));

    prompts.AnswerQuestion(true);
    prompts.AnswerFile(QFile("C.hueloom"));
    EXPECT_TRUE(window.project->SaveAs());
    EXPECT_NE(TextOf(File("C-palette.dat")), mine);
    for (const char* name : {"C-palette.dat", "C-colours.rgb", "C.hueloom"})
        EXPECT_TRUE(window.ctrlLog->toPlainText().contains(QStringLiteral("Wrote ") + QFile(name))) << name;

    prompts.calls.clear();
    OpenFrom("ctrlLoadPalette", "other.dat");
    EXPECT_TRUE(window.project->Save()) << "the project's own files are replaced without a question";
    OpenProject("C.hueloom");
    // Save As onto the project's own file after reopening: the window has to know the files beside
    // it as the project's, although this time it learned of them by opening.
    prompts.AnswerFile(QFile("C.hueloom"));
    EXPECT_TRUE(window.project->SaveAs()) << "nor after it was opened again";
    for (const FakePrompts::Call& call : prompts.calls)
        EXPECT_NE(call.kind, FakePrompts::Kind::Question) << call.text.toStdString();
}

TEST_F(ProjectWindowTest, APictureWhoseFileIsGoneOrChangedIsKeptBesideTheProject)
{
    MainForm& window = Open();
    ShowEveryPage();
    const auto import = [&] { OpenFrom("ctrlLoadBigFadeBitmap", "bigfade.bmp"); };
    // A row's import brings a picture in, and its change then takes the file away or alters it
    // behind the window's back, so the second save can no longer refer to that file by name.
    const struct {
        const char* name;
        std::function<void()> import;
        std::function<void()> change;
    } rows[] = {
        {"gone", import, [&] { fs::remove(File("bigfade.bmp")); }},
        {"another picture", import,
         [&] {
             std::vector<std::uint32_t> colours = DistinctColours(112);
             // The colours in reverse order still make a readable picture of the same size, so
             // only its content tells that it is not the one loaded.
             std::reverse(colours.begin(), colours.end());
             WriteBitmapFile(File("bigfade.bmp"), *StripedImage(kBigFadeWidth, kBigFadeHeight, colours));
         }},
        {"the source of a reduction gone",
         [&] {
             WriteBitmapFile(File("photo.bmp"), PhotoLike(kBigFadeWidth, kBigFadeHeight));
             prompts.AnswerOffer(true);
             OpenFrom("ctrlLoadBigFadeBitmap", "photo.bmp");
         },
         [&] { fs::remove(File("photo.bmp")); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Puts back the bigfade.bmp that an earlier row removed or replaced.
        WriteWorkFiles(folder);
        row.import();
        SaveAs("job.hueloom");
        const WindowState saved = Now();
        row.change();
        prompts.calls.clear();
        // False in the first row, true in the later ones, where the copy made by an earlier row is
        // still there. Another picture has been imported and saved since, so the project does not
        // count that copy as its own and Save asks.
        const bool keptBefore = fs::exists(File("job-bigfade.bmp"));
        if (keptBefore)
            prompts.AnswerQuestion(true);
        EXPECT_TRUE(window.project->Save());
        EXPECT_TRUE(prompts.Boxes().empty()) << prompts.Boxes().front().toStdString();
        if (keptBefore) { // another picture may have been put there since
            EXPECT_TRUE(prompts.calls.front().text.contains(QStringLiteral("job-bigfade.bmp")));
        }
        EXPECT_TRUE(fs::is_regular_file(File("job-bigfade.bmp")));
        EXPECT_TRUE(
            window.ctrlLog->toPlainText().contains(QStringLiteral("kept beside the project as job-bigfade.bmp")));
        Scramble();
        OpenProject("job.hueloom");
        EXPECT_TRUE(prompts.Boxes().empty()) << prompts.Boxes().front().toStdString();
        EXPECT_EQ(Now().DifferenceFrom(saved), "") << "the project opens as it was saved";
    }
}

TEST_F(ProjectWindowTest, ReopeningCountsThePictureAsItIsNow)
{
    MainForm& window = Open();
    OpenFrom("ctrlLoadBigFadeBitmap", "bigfade.bmp");
    SaveAs("job.hueloom");
    // 256 colours and one pixel of another, (1, 2, 3), make 257, so the label below can only come
    // from counting the changed file.
    const std::shared_ptr<Image> more = StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColours(256));
    more->SetPixel(0, 1, MakeArgb(255, 1, 2, 3));
    WriteBitmapFile(File("bigfade.bmp"), *more);
    Scramble();
    OpenProject("job.hueloom");
    EXPECT_EQ(window.tabPage2->ctrlColorsFoundText->text(), QStringLiteral("Colors: 257"));
    EXPECT_EQ(window.tabPage2->ctrlColorsFoundText->palette().color(QPalette::WindowText), WarningTextColour());
}

TEST_F(ProjectWindowTest, TheWindowKeyKeepsStateNotLabelsAndAnOlderKeyOpensAsBefore)
{
    MainForm& window = Open();
    ShowEveryPage();
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    // Ghost and cliff are made with ramps.dat before other.dat replaces the palette; the other way
    // round neither would be stale.
    Click("ctrlGhostUpdatePreview");
    Click("ctrlCliffRegenerate");
    OpenFrom("ctrlLoadPalette", "other.dat"); // the ghost and the cliff are now stale
    SaveAs("small.hueloom");
    const WindowState saved = Now();
    const Outcome<Project> read = ReadProject(File("small.hueloom"));
    ASSERT_TRUE(read) << read.Message();
    const nlohmann::json& key = *read.Value().window;
    SCOPED_TRACE(key.dump());
    EXPECT_EQ(key.value("ghost_stale", false), true);
    EXPECT_EQ(key.value("cliff_stale", false), true);
    for (const char* gone :
         {"ghost_made_with", "cliff_made_with", "bigfade_count", "sky_count", "bigfade_staged", "sky_staged"})
        EXPECT_FALSE(key.contains(gone)) << gone;
    // A palette written as hex takes 256 * 3 * 2 = 1536 characters, so the limit would catch one
    // getting back into the key.
    EXPECT_LT(key.dump().size(), 200u) << key.dump();

    // The key as the first format wrote it: the palettes the tables were
    // made with, and the count labels' texts.
    std::string hex;
    for (const RGB& colour : RampEntries())
        for (const std::uint8_t byte : {colour.r, colour.g, colour.b})
            hex += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toStdString();
    nlohmann::json older = key;
    older.erase("ghost_stale");
    older.erase("cliff_stale");
    // These stand in place of the two flags: opening has to find out that the tables are stale by
    // comparing these colours with the palette now in use, other.dat.
    older["ghost_made_with"] = hex;
    older["cliff_made_with"] = hex;
    older["bigfade_count"] = nlohmann::json::array({"Colors: 57", "#ff0000"});
    Project project = read.Value();
    project.window = older;
    ASSERT_TRUE(WriteProject(project, File("older.hueloom")));
    Scramble();
    OpenProject("older.hueloom");
    EXPECT_TRUE(prompts.Boxes().empty()) << prompts.Boxes().front().toStdString();
    WindowState expected = saved;
    WindowState now = Now();
    // No picture is loaded in this test, so the 57 can only come from the older key, and the
    // #ff0000 beside it is shown as the window's warning colour.
    EXPECT_EQ(window.tabPage2->ctrlColorsFoundText->text(), QStringLiteral("Colors: 57"));
    EXPECT_EQ(window.tabPage2->ctrlColorsFoundText->palette().color(QPalette::WindowText), WarningTextColour());
    // Beside the older key's count, everything is as saved.
    now.texts.erase(std::remove_if(now.texts.begin(), now.texts.end(),
                                   [](const QString& text) { return text.startsWith(QStringLiteral("Colors")); }),
                    now.texts.end());
    expected.texts.erase(std::remove_if(expected.texts.begin(), expected.texts.end(),
                                        [](const QString& text) { return text.startsWith(QStringLiteral("Colors")); }),
                         expected.texts.end());
    EXPECT_EQ(now.DifferenceFrom(expected), "");
}

} // namespace
