/*
 * Drives a whole window through user actions and checks what its undo stack makes of them. Answers
 * to dialogs are queued in prompts first, then a button, editor, shortcut or drop sets off the
 * action, and snapshots of the window from before and after are compared. In the table-driven
 * tests the rows share one window and run in order, so a row can build on what earlier rows
 * loaded, and reordering them can break it. The tests cover single steps, long runs of steps,
 * actions that must push nothing, and undo combined with saving and opening projects.
 */
#include "support/reduction_pictures.h"
#include "ui/document/window_project.h"
#include "ui/window_state_probe.h"

#include "ui/tabs/palette_editor.h"
#include "ui/tabs/palette_tab.h"
#include "ui/widgets/palette_grid.h"

#include <QDoubleSpinBox>
#include <QShortcut>
#include <QToolButton>
#include <QUndoStack>

#include <functional>
#include <set>

namespace {

class UndoTest : public WindowTest {
protected:
    // Takes a fresh snapshot at each call. Two of them are compared with DifferenceFrom, which the
    // tests expect to be an empty string when nothing differs and which otherwise serves as the
    // failure text.
    WindowState Now() { return StateOf(Window()); }

    // Queues the file answer before the click, because the dialog is asked for while the click is
    // being handled.
    void OpenFrom(const char* button, const std::string& file)
    {
        prompts.AnswerFile(QFile(file));
        Click(button);
    }

    // Compares the whole key sequence, so Ctrl+Z does not match Ctrl+Shift+Z. A missing shortcut
    // is recorded as a failure but does not stop the test, so callers must check for null before
    // they use the result.
    QShortcut* ShortcutFor(const QKeySequence& keys)
    {
        for (QShortcut* shortcut : Window().findChildren<QShortcut*>())
            if (shortcut->key() == keys)
                return shortcut;
        ADD_FAILURE() << "no shortcut " << keys.toString().toStdString();
        return nullptr;
    }

    void WriteFiles() { WriteWorkFiles(folder); }
};

// Walks one window through a table of actions. Each row is done, undone and redone, and is left
// redone, so the next row starts on top of it; at the end the whole stack is unwound in one go.
TEST_F(UndoTest, EveryKindOfStepIsUndoneAndRedoneByteForByteAndTheViewsFollow)
{
    WriteFiles();
    MainForm& window = Open();
    // The step text is checked against the tooltips, so it must match the name the window gives
    // the step exactly. The lambdas capture window and the fixture by reference and therefore may
    // only run inside this test.
    const struct {
        const char* step;
        std::function<void()> act;
        std::function<void()> prepare = {}; // what is done before, as no step
    } rows[] = {
        {"Load Palette", [&] { OpenFrom("ctrlLoadPalette", "ramps.dat"); }},
        {"Set 37",
         [&] {
             prompts.AnswerColour(QColor(0xa0, 0xb0, 0xc0));
             window.tabPage4->editor->EditEntry(37);
         }},
        {"Gradient 16-31 in Lab", [&] { window.tabPage4->editor->actionGradientLab->trigger(); },
         [&] { window.tabPage4->ctrlPalettePic->Select(16, 31); }},
        {"Swap 0-7 with 8-15", [&] { window.tabPage4->editor->actionSwap->trigger(); },
         [&] {
             // The order matters: 8-15 is marked first and 0-7 is selected afterwards, so the swap
             // names the current selection first and the marked range second.
             window.tabPage4->ctrlPalettePic->Select(8, 15);
             window.tabPage4->editor->actionMarkForSwap->trigger();
             window.tabPage4->ctrlPalettePic->Select(0, 7);
         }},
        {"Regenerate Cliff", [&] { Click("ctrlCliffRegenerate"); }},
        {"Load Cliff", [&] { OpenFrom("ctrlCliffLoad", "cliff.dat"); }},
        {"Load Cliff Bitmap", [&] { OpenFrom("ctrlLoadCliffBitmap", "cliff.bmp"); }},
        {"Load Fade", [&] { OpenFrom("ctrlLoadFade", "fade.dat"); }},
        {"Load Ghost", [&] { OpenFrom("ctrlLoadGhost", "ghost.dat"); }},
        {"Update Preview", [&] { Click("ctrlGhostUpdatePreview"); },
         [&] { window.tabPage5->ctrlGhostOpacity->setValue(30); }},
        {"Load BigFade Bitmap", [&] { OpenFrom("ctrlLoadBigFadeBitmap", "bigfade.bmp"); }},
        {"Add to Palette", [&] { Click("ctrlBigFadeGeneratePal"); }},
        {"Load BigFade", [&] { OpenFrom("ctrlLoadBigFade", "bigfade.dat"); }},
        {"Load Sky Bitmap", [&] { OpenFrom("ctrlLoadSkyBitmap", "sky.bmp"); }},
        {"Add to Palette", [&] { Click("ctrlSkyGeneratePal"); }},
        {"Load Sky", [&] { OpenFrom("ctrlLoadSky", "sky.dat"); }},
        {"Pick Effect Colour",
         [&] {
             prompts.AnswerColour(QColor(1, 2, 3));
             emit window.tabPage1->AlphaPicture[2]->clicked();
         }},
        {"Load RGB", [&] { OpenFrom("ctrlAlphaLoadRGB", "colours.rgb"); }},
        {"Drop other.dat", [&] { WindowTest::Drop(QFile("other.dat")); }, [&] { ShowPage("tabPage4"); }},
        {"Drop sky.bmp", [&] { WindowTest::Drop(QFile("sky.bmp")); }, [&] { ShowPage("tabPage3"); }},
    };
    // Every page laid out once, so that the pictures compare at their sizes.
    for (const char* page : {"tabPage2", "tabPage7", "tabPage3", "tabPage1", "tabPage5", "tabPage6", "tabPage4"})
        ShowPage(page);
    // Taken only after the pages have been laid out, since the final comparison needs pictures at
    // their laid-out sizes on both sides.
    const WindowState start = Now();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        if (row.prepare)
            row.prepare();
        // Taken after prepare, so a selection, track bar or page change made there belongs to the
        // state that undo has to give back.
        const WindowState before = Now();
        const int steps = window.undoStack->count();
        row.act();
        // The previous row ended redone, so nothing is waiting to be redone and a push adds
        // exactly one: the third row goes from 2 to 3. Had that row been left undone, the push
        // would discard its step and the count would not grow.
        ASSERT_EQ(window.undoStack->count(), steps + 1) << "one step";
        EXPECT_EQ(window.ctrlUndo->toolTip(), QStringLiteral("Undo ") + row.step);
        const WindowState after = Now();
        // Without a visible change the undo and redo comparisons below would pass even if undo did
        // nothing.
        ASSERT_NE(after.DifferenceFrom(before), "");

        window.ctrlUndo->click();
        EXPECT_EQ(Now().DifferenceFrom(before), "");
        EXPECT_TRUE(window.ctrlRedo->isEnabled());
        EXPECT_EQ(window.ctrlRedo->toolTip(), QStringLiteral("Redo ") + row.step);
        window.ctrlRedo->click();
        EXPECT_EQ(Now().DifferenceFrom(after), "");
        EXPECT_FALSE(window.ctrlRedo->isEnabled());
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(prompts.Boxes().empty()) << prompts.Boxes().front().toStdString();
    while (window.undoStack->canUndo())
        window.ctrlUndo->click();
    // Two leftovers of the rows are not undone and are evened out here: the shown tab is copied
    // into the expected state, while the grid's selection is cleared in the window itself.
    WindowState expected = start;
    expected.selections[0] = window.tabControl1->currentIndex(); // the tab shown is no step
    window.tabPage4->ctrlPalettePic->ClearSelection();           // nor the grid's selection
    EXPECT_EQ(Now().DifferenceFrom(expected), "") << "every step undone gives back the start";
}

// Two loads are undone one after the other, and the tooltips must follow the top of the stack on
// both sides: the undone Load Fade moves from the undo button to the redo button, then Load
// Palette does the same.
TEST_F(UndoTest, TheButtonsSayWhatTheyWouldDoAndWaitForAStep)
{
    WriteFiles();
    MainForm& window = Open();
    EXPECT_FALSE(window.ctrlUndo->isEnabled()) << "the load step is no step";
    EXPECT_FALSE(window.ctrlRedo->isEnabled());
    EXPECT_EQ(window.ctrlUndo->toolTip(), QStringLiteral("Nothing to undo"));
    EXPECT_EQ(window.ctrlRedo->toolTip(), QStringLiteral("Nothing to redo"));
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    OpenFrom("ctrlLoadFade", "fade.dat");
    EXPECT_TRUE(window.ctrlUndo->isEnabled());
    EXPECT_EQ(window.ctrlUndo->toolTip(), QStringLiteral("Undo Load Fade"));
    window.ctrlUndo->click();
    EXPECT_EQ(window.ctrlUndo->toolTip(), QStringLiteral("Undo Load Palette"));
    EXPECT_EQ(window.ctrlRedo->toolTip(), QStringLiteral("Redo Load Fade"));
    window.ctrlUndo->click();
    EXPECT_FALSE(window.ctrlUndo->isEnabled());
    EXPECT_EQ(window.ctrlRedo->toolTip(), QStringLiteral("Redo Load Palette"));
    // The focus chain is a ring, so starting after the window and stopping on return to it visits
    // each widget once.
    std::set<QWidget*> chain;
    for (QWidget* at = window.nextInFocusChain(); at != &window; at = at->nextInFocusChain())
        chain.insert(at);
    for (QToolButton* button : {window.ctrlUndo, window.ctrlRedo, window.ctrlProject, window.ctrlShowLog}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->parentWidget(), window.tabControl1->cornerWidget());
        // A focus policy is a set of flags, so the bit is tested instead of comparing for
        // equality; a policy that also accepts clicks passes too.
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << "reachable by keyboard";
        EXPECT_TRUE(chain.count(button));
    }
}

// The stack must still be empty after each row, so a row that pushed a step by mistake would also
// fail the rows after it.
TEST_F(UndoTest, CancelledRefusedAndIdleActionsAreNoSteps)
{
    WriteFiles();
    MainForm& window = Open();
    const struct {
        const char* name;
        std::function<void()> act;
        // How many message boxes the row must show: a cancelled dialog stays silent, while a
        // refusal tells the user once.
        int boxes;
    } rows[] = {
        {"a cancelled dialog",
         [&] {
             // An empty optional plays the user who closes the dialog without choosing.
             prompts.AnswerFile(std::nullopt);
             Click("ctrlLoadPalette");
         },
         0},
        {"Add to Palette with nothing imported", [&] { Click("ctrlBigFadeGeneratePal"); }, 1},
        {"Add to Palette with no sky", [&] { Click("ctrlSkyGeneratePal"); }, 1},
        {"a cancelled colour",
         [&] {
             prompts.AnswerColour(std::nullopt);
             emit window.tabPage1->AlphaPicture[0]->clicked();
         },
         0},
        {"a picture too small for the cliff", [&] { OpenFrom("ctrlLoadCliffBitmap", "small.bmp"); }, 1},
        {"Update Preview of an up-to-date table", [&] { Click("ctrlGhostUpdatePreview"); }, 0},
        {"a refused drop",
         [&] {
             // The page shown decides what a drop means: the same sky.bmp is accepted as a step on
             // tabPage3 in the first test and refused here.
             ShowPage("tabPage7");
             WindowTest::Drop(QFile("sky.bmp"));
         },
         1},
        {"writing a file", [&] { OpenFrom("ctrlGenerateFade", "output-files/fade0-x.dat"); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Boxes are counted per row, so the calls of earlier rows have to go first.
        prompts.calls.clear();
        row.act();
        EXPECT_EQ(window.undoStack->count(), 0);
        EXPECT_FALSE(window.ctrlUndo->isEnabled());
        EXPECT_EQ(prompts.Boxes().size(), std::size_t(row.boxes));
    }
}

// Picks a hundred different colours on one swatch and takes them back one at a time. The assertion
// on the count would catch picks merged into one step as well as a stack limit below 100.
TEST_F(UndoTest, AHundredStepsAreKeptAndUndoneInTurn)
{
    MainForm& window = Open();
    const auto start = alpha_table_colours;
    Swatch* swatch = window.tabPage1->AlphaPicture[0];
    for (int i = 0; i < 100; ++i) {
        // Red rises while green falls, so no two picks are the same and each undo can be told from
        // its neighbours.
        prompts.AnswerColour(QColor(i, 255 - i, 7));
        emit swatch->clicked();
    }
    ASSERT_EQ(window.undoStack->count(), 100);
    // The swatch shows pick 99 at first, so the first undo must bring back pick 98, which is (98,
    // 157, 7). The loop makes 99 undos down to pick 0, and the one after it removes that pick too.
    for (int i = 98; i >= 0; --i) {
        window.ctrlUndo->click();
        ASSERT_EQ(swatch->Colour(), QColor(i, 255 - i, 7)) << i;
        // The swatch is only the display; the table behind it has to go back along with it.
        ASSERT_EQ(alpha_table_colours[0], i);
    }
    window.ctrlUndo->click();
    EXPECT_EQ(alpha_table_colours, start);
    EXPECT_FALSE(window.undoStack->canUndo());
}

// The shortcuts' signals are emitted directly, so no key event or focus is involved. That they
// work from anywhere in the window is covered by checking their context.
TEST_F(UndoTest, CtrlZUndoesAndCtrlShiftZAndCtrlYRedoAnywhereInTheWindow)
{
    WriteFiles();
    Open();
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    const PaletteEntries loaded = g_Palette.entries;
    QShortcut* undo = ShortcutFor(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->context(), Qt::WindowShortcut);
    // Each round undoes the load and redoes it with the other key sequence, so it ends where the
    // next one has to start.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        emit undo->activated();
        EXPECT_NE(g_Palette.entries, loaded);
        QShortcut* redo = ShortcutFor(keys);
        ASSERT_NE(redo, nullptr);
        EXPECT_EQ(redo->context(), Qt::WindowShortcut);
        emit redo->activated();
        EXPECT_EQ(g_Palette.entries, loaded);
    }
}

// Each step, undone, redone, and redone again after undoing past it, gives
// back the whole state it made, marks the project changed exactly while the
// state differs from what was saved, and a save of it opens as it was shown.
TEST_F(UndoTest, EverySequenceOfStepsComesBackWholeAndSavesAsShown)
{
    WriteFiles();
    // The reduce rows load these two and accept the offer that comes up, unlike bigfade.bmp, which
    // is imported without one.
    WriteBitmapFile(File("photo-bigfade.bmp"), PhotoLike(kBigFadeWidth, kBigFadeHeight));
    WriteBitmapFile(File("photo-sky.bmp"), PhotoLike(kSkySide, kSkySide));
    MainForm& window = Open();
    // ASSERT_TRUE leaves only this lambda, so after a failed save the test is marked failed but
    // the row goes on.
    const auto saveAs = [&](const char* name) {
        prompts.AnswerFile(QFile(name));
        ASSERT_TRUE(window.project->SaveAs());
    };
    // The answer to the save question is queued only when there are unsaved changes. The row that
    // opens job.hueloom comes straight from a save and gets no such question; the reopening at the
    // end of each row does.
    const auto openProject = [&](const char* name) {
        if (window.project->HasUnsavedChanges())
            prompts.AnswerSaveQuestion(UnsavedChoice::Discard);
        prompts.AnswerFile(QFile(name));
        window.project->OpenChosen();
    };
    // Queues the yes to the offer ahead of the load that brings it up.
    const auto reduce = [&](const char* button, const char* file) {
        prompts.AnswerOffer(true);
        OpenFrom(button, file);
    };
    const struct {
        const char* name;
        std::function<void()> prepare; // steps before, kept by a save
        std::function<void()> step;
        bool opens = false; // the step opens a project, which is saved as it opens
    } rows[] = {
        {"import", [&] { OpenFrom("ctrlLoadPalette", "ramps.dat"); },
         [&] { OpenFrom("ctrlLoadBigFadeBitmap", "bigfade.bmp"); }},
        {"reduce BigFade", [] {}, [&] { reduce("ctrlLoadBigFadeBitmap", "photo-bigfade.bmp"); }},
        {"reduce sky", [] {}, [&] { reduce("ctrlLoadSkyBitmap", "photo-sky.bmp"); }},
        {"add the reduced colours", [&] { reduce("ctrlLoadBigFadeBitmap", "photo-bigfade.bmp"); },
         [&] { Click("ctrlBigFadeGeneratePal"); }},
        {"load over a reduced picture", [&] { reduce("ctrlLoadSkyBitmap", "photo-sky.bmp"); },
         [&] { OpenFrom("ctrlLoadSky", "sky.dat"); }},
        {"load a palette", [] {}, [&] { OpenFrom("ctrlLoadPalette", "other.dat"); }},
        {"regenerate a stale cliff", [&] { OpenFrom("ctrlLoadPalette", "ramps.dat"); },
         [&] { Click("ctrlCliffRegenerate"); }},
        {"reduce with dithering", [&] { Window().findChild<QDoubleSpinBox*>("ctrlBigFadeDither")->setValue(0.6); },
         [&] { reduce("ctrlLoadBigFadeBitmap", "photo-bigfade.bmp"); }},
        {"add after loading another palette",
         [&] {
             // The sky is reduced under one palette and then another is loaded, so the step has to
             // add the colours to a palette other than the one present at the reduction.
             reduce("ctrlLoadSkyBitmap", "photo-sky.bmp");
             OpenFrom("ctrlLoadPalette", "other.dat");
         },
         [&] { Click("ctrlSkyGeneratePal"); }},
        {"edit an added colour",
         [&] {
             OpenFrom("ctrlLoadBigFadeBitmap", "bigfade.bmp");
             Click("ctrlBigFadeGeneratePal");
             // This answer is queued in prepare but used by the step: it waits through the save in
             // between, which asks only for a file, until EditEntry(150) asks for a colour.
             prompts.AnswerColour(QColor(0x12, 0x34, 0x56));
         },
         [&] { window.tabPage4->editor->EditEntry(150); }},
        {"rebuild the ghost at another opacity", [&] { window.tabPage5->ctrlGhostOpacity->setValue(35); },
         [&] { Click("ctrlGhostUpdatePreview"); }},
        {"a stale ghost kept", [&] { Click("ctrlGhostUpdatePreview"); },
         [&] { OpenFrom("ctrlLoadPalette", "ramps.dat"); }},
        {"load a cliff bitmap", [] {}, [&] { OpenFrom("ctrlLoadCliffBitmap", "cliff.bmp"); }},
        {"import over a reduced picture", [&] { reduce("ctrlLoadBigFadeBitmap", "photo-bigfade.bmp"); },
         [&] { OpenFrom("ctrlLoadBigFadeBitmap", "bigfade.bmp"); }},
        {"open a project",
         [&] {
             // The two loads after saving job.hueloom move the window away from it, so that
             // opening it really changes the state.
             reduce("ctrlLoadBigFadeBitmap", "photo-bigfade.bmp");
             saveAs("job.hueloom");
             OpenFrom("ctrlLoadPalette", "other.dat");
             OpenFrom("ctrlLoadBigFade", "bigfade.dat");
         },
         [&] { openProject("job.hueloom"); }, true},
    };
    for (const char* page : {"tabPage2", "tabPage7", "tabPage3", "tabPage1", "tabPage5", "tabPage6", "tabPage4"})
        ShowPage(page);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.prepare();
        // Saving here makes the state before the step the saved one, which is why undoing the step
        // must clear the unsaved mark again.
        saveAs("before.hueloom");
        const WindowState before = Now();
        row.step();
        const WindowState after = Now();
        ASSERT_NE(after.DifferenceFrom(before), "");
        // The two flags must be opposite: an ordinary step leaves unsaved changes, whereas a step
        // that opens a project leaves none.
        EXPECT_NE(window.project->HasUnsavedChanges(), row.opens);
        // Rows with an empty prepare have no earlier step of their own and rely on those left by
        // the rows before. The first row just reaches 2, with one load in prepare and one import
        // as its step.
        ASSERT_GE(window.undoStack->index(), 2) << "a step before this one to undo past";

        window.undoStack->undo();
        EXPECT_EQ(Now().DifferenceFrom(before), "") << "undo";
        EXPECT_FALSE(window.project->HasUnsavedChanges()) << "undone back to what was saved";
        window.undoStack->redo();
        EXPECT_EQ(Now().DifferenceFrom(after), "") << "redo";
        EXPECT_NE(window.project->HasUnsavedChanges(), row.opens);
        // Goes back past the step before this one as well, then forward over both, so the state
        // after has to be rebuilt by two redos in a row.
        window.undoStack->undo();
        window.undoStack->undo();
        window.undoStack->redo();
        window.undoStack->redo();
        EXPECT_EQ(Now().DifferenceFrom(after), "") << "undo, undo, redo, redo";

        saveAs("after.hueloom");
        // Both loads change the window before the file is opened. Otherwise the comparison could
        // pass without anything having been read from it.
        OpenFrom("ctrlLoadPalette", "other.dat");
        OpenFrom("ctrlLoadBigFade", "bigfade.dat");
        openProject("after.hueloom");
        EXPECT_EQ(Now().DifferenceFrom(after), "") << "saved, then opened";
        EXPECT_FALSE(window.project->HasUnsavedChanges());
    }
    // The calls are not cleared between rows here, so this one pass covers the whole test. Only
    // errors count; other kinds of prompt are expected along the way.
    for (const FakePrompts::Call& call : prompts.calls)
        EXPECT_NE(call.kind, FakePrompts::Kind::Error) << call.text.toStdString();
}

} // namespace
