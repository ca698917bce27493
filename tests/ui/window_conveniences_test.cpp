/*
 * Checks the comforts of the main window: a log pane that wraps, keys that change tabs, and
 * places, sizes and folders that come back in the next run. The next run is played by Reopen(),
 * which closes and destroys the window, resets the program's globals and opens a new one, so only
 * stored settings carry over. References to the earlier window are dead after that call; values
 * needed later are copied first.
 */
#include "ui/window_fixture.h"

#include "ui/tabs/ghost_tab.h"
#include "ui/tabs/palette_tab.h"
#include "ui/widgets/log_pane.h"
#include "ui/windows/global_forms.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <filesystem>

// What a user meets in passing: the log read from each line's start, and
// the keys that change tabs from any control.

namespace {

using WindowConveniencesTest = WindowTest;

TEST_F(WindowConveniencesTest, TheLogPaneWrapsLongLinesAndKeepsTheirSpaces)
{
    MainForm& window = Open();
    window.ctrlShowLog->setChecked(true);
    // The leading and doubled spaces would show any trimming, and the 400 letters without a break
    // force a wrap inside a word.
    const std::string words = "    two spaces  between words " + std::string(400, 'w') + " end";
    const std::string path = "/" + std::string(300, 'p') + "/pal.dat";
    LogPrintf("%s\n", words.c_str());
    LogFailure("%s\n", path.c_str());
    QApplication::processEvents();
    LogPane& pane = *window.ctrlLog;
    EXPECT_EQ(pane.horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways to";
    // Each logged line is one text block, however many rows it takes on screen. The text must
    // therefore come back unchanged while the layout counts more than one row.
    const QTextBlock last = pane.document()->lastBlock();
    const QTextBlock before = last.previous();
    EXPECT_EQ(before.text().toStdString(), words);
    EXPECT_EQ(last.text().toStdString(), path);
    EXPECT_GT(before.layout()->lineCount(), 1);
    EXPECT_GT(last.layout()->lineCount(), 1) << "a name without spaces wraps anywhere";
}

TEST_F(WindowConveniencesTest, CtrlPgDnPgUpAndCtrlTabChangeTabsFromAnyControlPassingAbout)
{
    MainForm& window = Open();
    window.activateWindow();
    // Focus exists only in an active window; without this wait focusWidget() below could be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSlider* slider = window.tabPage5->ctrlGhostOpacity;
    window.tabControl1->setCurrentWidget(window.tabPage5);
    slider->setFocus();
    const int ghost = window.tabControl1->currentIndex();
    // About is the last page, at index count - 1, so the last real page is one before it.
    const int last = window.tabControl1->count() - 2; // the Cliff tab; About is no page
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int tab; // after the key
    } rows[] = {
        {"Ctrl+PgDn from the slider", Qt::Key_PageDown, Qt::ControlModifier, ghost + 1},
        {"Ctrl+PgDn past About", Qt::Key_PageDown, Qt::ControlModifier, 0},
        {"Ctrl+PgUp back past About", Qt::Key_PageUp, Qt::ControlModifier, last},
        {"Ctrl+Tab past About", Qt::Key_Tab, Qt::ControlModifier, 0},
        {"Ctrl+Tab on", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    // The rows form a chain, each starting on the tab the one before left: Ghost, Cliff, 0, Cliff,
    // 0, 1, 0. Reordering them changes the expected tabs.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Changing pages can move the focus, so it is looked up again for each key.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, row.key, row.modifiers);
        EXPECT_EQ(window.tabControl1->currentIndex(), row.tab);
        EXPECT_EQ(GlobalForms::AboutWindow, nullptr) << "passing About opens nothing";
    }
    // A slider normally moves on Page Up and Page Down, so an unchanged value shows that the
    // window took the keys first.
    EXPECT_EQ(slider->value(), 66) << "the slider took none of the keys";
}

} // namespace

namespace {

TEST_F(WindowConveniencesTest, ThePlaceTheSizeAndTheLogPaneAreKeptBetweenRuns)
{
    ASSERT_TRUE(WritePaletteFile(CPalette(), File("pal.dat"))); // no failure brings the pane up by itself
    MainForm& first = Open();
    ASSERT_TRUE(first.ctrlLog->isHidden());
    first.move(120, 40);
    first.resize(900, 600);
    first.ctrlShowLog->setChecked(true);
    const QList<int> sizes = first.ctrlSplitter->sizes();
    first.ctrlSplitter->setSizes({sizes[0] + sizes[1] - 90, 90});
    // Taken after the pane is shown, because showing it may change the height from the 600 set
    // above.
    const QSize withPane = first.size();

    MainForm& second = Reopen();
    EXPECT_EQ(second.pos(), QPoint(120, 40));
    EXPECT_EQ(second.width(), 900);
    EXPECT_FALSE(second.ctrlLog->isHidden()) << "the pane shows as it did";
    EXPECT_TRUE(second.ctrlShowLog->isChecked());
    EXPECT_EQ(second.ctrlLog->height(), 90);
    EXPECT_EQ(second.size(), withPane);

    // Hiding the pane gives back its 90 pixels and the splitter handle too: a height of 700 with a
    // handle of 5 would become 605.
    const int handle = second.ctrlSplitter->handleWidth();
    second.ctrlShowLog->setChecked(false);
    MainForm& third = Reopen();
    EXPECT_TRUE(third.ctrlLog->isHidden());
    EXPECT_EQ(third.size(), QSize(900, withPane.height() - handle - 90)) << "the pane's height given back";
}

TEST_F(WindowConveniencesTest, EachFileDialogOpensWhereItWasLastUsedWhileThatFolderIsThere)
{
    std::filesystem::create_directory(folder.path() / "art");
    ASSERT_TRUE(WritePaletteFile(CPalette(), File("art/mod.dat")));
    Open();
    // Reads the folder the latest dialog was asked to start in, so a dialog must have been opened
    // before it is called.
    const auto lastFolder = [this] { return prompts.calls.back().request.folder; };
    prompts.AnswerFile(QFile("art/mod.dat"));
    Click("ctrlLoadPalette");
    // No file means the dialog is cancelled, but its request is still recorded and can be checked.
    prompts.AnswerFile(std::nullopt);
    Click("ctrlGeneratePalette");
    EXPECT_EQ(lastFolder(), QFile("output-files/")) << "another dialog keeps its own folder";

    Reopen();
    prompts.AnswerFile(std::nullopt);
    Click("ctrlLoadPalette");
    EXPECT_EQ(lastFolder(), QFile("art/")) << "kept between runs";

    std::filesystem::remove_all(folder.path() / "art");
    prompts.AnswerFile(std::nullopt);
    Click("ctrlLoadPalette");
    // Both paths are cleaned first, so a trailing slash makes no difference.
    EXPECT_EQ(QDir::cleanPath(lastFolder()), QDir::cleanPath(QString::fromStdString(GetCurrentDir())))
        << "a folder that is gone gives way to the window's own";
}

} // namespace
