/*
 * Checks that the window can be worked without a mouse: the Tab order of the pages, keys that open
 * the colour picker, access keys, accessible names and closing the report window. FocusChain
 * collects what Tab would reach on a page, and the tests for order and for accessible names both
 * build on it. Key presses are sent straight to a widget, so their effect can be checked on the
 * next line. Most tests go through the scripted prompts, while the report test uses the real
 * QtPrompts.
 */
#include "ui/window_fixture.h"

#include "ui/prompts/qt_prompts.h"
#include "ui/tabs/alpha_tab.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/swatch.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <map>

namespace {

using KeyboardTest = WindowTest;

// The controls Tab reaches on page, in the order it reaches them.
std::vector<std::string> FocusChain(QWidget* page)
{
    // Qt links the widgets of a window in a ring, so the walk starts at page and ends when it
    // comes back to it. The limit of 500 steps ends the loop even if page is never met again.
    std::vector<std::string> chain;
    QWidget* at = page;
    for (int step = 0; step < 500; ++step) {
        at = at->nextInFocusChain();
        if (at == page)
            break;
        // The ring also holds widgets that Tab skips, and those outside page, so each one is
        // filtered here. The mask accepts StrongFocus, which contains the TabFocus bit, but not
        // ClickFocus. A widget with a focus proxy hands its focus on, so it is left out.
        if (page->isAncestorOf(at) && (at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(page) && at->isEnabled() &&
            !at->focusProxy())
            chain.push_back(at->objectName().toStdString());
    }
    return chain;
}

QString AccessibleName(QWidget* widget)
{
    // Qt may return no interface for a widget; the empty name given then fails the callers' checks
    // just as a missing name does.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(KeyboardTest, EveryTabsFocusChainFollowsWhatTheEyeReads)
{
    MainForm& window = Open();
    // Holds the expected object names in Tab order, so a control added to one of these pages must
    // be entered at its place. The About page has no row: selecting it opens a window and returns
    // to the Palette tab.
    const std::map<std::string, std::vector<std::string>> chains = {
        {"tabPage4",
         {"ctrlLoadPalette",
          "ctrlGeneratePalette",
          "button1",
          "ctrlGenerateBigFade",
          "ctrlGenerateFade",
          "ctrlGenerateSky",
          "ctrlGenerateAlphaGlobalPalette",
          "ctrlGenerateGhost",
          "ctrlGenerateCliff",
          "ctrlGenerateAll",
          "ctrlGenerateEverything",
          "ctrlEditEntries",
          "ctrlExportPaletteAs",
          "ctrlMarkUnused",
          "ctrlTintPercent",
          "ctrlHueShift",
          "ctrlSaturationShift",
          "ctrlLightnessShift",
          "ctrlLoadAPalette",
          "ctrlStartFromSample",
          "ctrlQualityReport",
          "ctrlLookFromPalette",
          "ctrlConvertFromPalette"}},
        // The left column top to bottom, then the bitmap beside it.
        {"tabPage2",
         {"ctrlBigFadeZoom", "ctrlBigFadeShowBeachStart", "ctrlBigFadeShowWaterStart", "ctrlBigFadeDither",
          "ctrlLoadBigFade", "ctrlLoadBigFadeBitmap", "ctrlBigFadeGeneratePal", "ctrlBigFadeExport",
          "flowLayoutPanel3"}},
        {"tabPage7", {"ctrlLoadFade", "ctrlExportFade", "ctrlCompareFade", "ctrlLookFromFade"}},
        {"tabPage3", {"ctrlSkyDither", "ctrlLoadSky", "ctrlLoadSkyBitmap", "ctrlSkyGeneratePal", "ctrlExportSky"}},
        {"tabPage1",
         {"AlphaPicture1",
          "AlphaPicture2",
          "AlphaPicture3",
          "AlphaPicture4",
          "AlphaPicture5",
          "AlphaPicture6",
          "AlphaPicture7",
          "AlphaPicture8",
          "AlphaPicture9",
          "AlphaPicture10",
          "AlphaPicture11",
          "AlphaPicture12",
          "AlphaPicture13",
          "AlphaPicture14",
          "AlphaPicture15",
          "AlphaPicture16",
          "ctrlAlphaSaveRGB",
          "ctrlAlphaLoadRGB",
          "ctrlAlphaRGBList",
          "ctrlAlphaInputPal",
          "ctrlCreateAlphaDat",
          "ctrlCreateAlphaDatAll",
          "ctrlAlphaGenerateBitmapPreview",
          "ctrlAlphaInputAlpha",
          "ctrlCreateAlphaBitmap",
          "ctrlCreateAlphaBitmapAll",
          "ctrlAlphaRefresh",
          "ctrlLookFromAlpha"}},
        {"tabPage5",
         {"ctrlLoadGhost", "ctrlExportGhost", "ctrlGhostUpdatePreview", "ctrlGhostOpacity", "ctrlCompareGhost",
          "ctrlLookFromGhost"}},
        {"tabPage6",
         {"ctrlCliffRegenerate", "ctrlCliffLoad", "ctrlLoadCliffBitmap", "ctrlCliffExport", "ctrlCompareCliff"}},
    };
    // The map yields the pages by name, not in tab order, which does no harm because ShowPage
    // brings up each page before its chain is read.
    for (const auto& [page, chain] : chains) {
        SCOPED_TRACE(page);
        QWidget* shown = ShowPage(page.c_str());
        EXPECT_EQ(FocusChain(shown), chain);
    }
    (void)window;
}

// A colour can be reached through its swatch or through its list item, and both ways must open one
// picker and change the same colour.
TEST_F(KeyboardTest, SpaceOrEnterOnASwatchOrTheColourListOpensThePicker)
{
    MainForm& window = Open();
    AlphaTab& alpha = *window.tabPage1;
    const struct {
        const char* name;
        QWidget* target;
        int key;
    } rows[] = {
        {"swatch 3, Space", alpha.AlphaPicture[2], Qt::Key_Space},
        {"swatch 3, Enter", alpha.AlphaPicture[2], Qt::Key_Return},
        {"list item 3, Space", alpha.ctrlAlphaRGBList, Qt::Key_Space},
        {"list item 3, Enter", alpha.ctrlAlphaRGBList, Qt::Key_Return},
    };
    // A key pressed in the list acts on its current item, so row 2, the third colour, is selected
    // before the loop.
    alpha.ctrlAlphaRGBList->setCurrentRow(2);
    EXPECT_EQ(alpha.AlphaPicture[2]->focusPolicy(), Qt::StrongFocus);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Recorded calls pile up across rows; clearing them lets the count of 1 below stand for
        // this row alone.
        prompts.calls.clear();
        prompts.AnswerColour(QColor(1, 2, 3));
        QKeyEvent press(QEvent::KeyPress, row.key, Qt::NoModifier);
        // sendEvent delivers at once and needs no keyboard focus on the target. The event stays
        // owned by this scope.
        QApplication::sendEvent(row.target, &press);
        ASSERT_EQ(prompts.calls.size(), 1u);
        EXPECT_EQ(prompts.calls[0].kind, FakePrompts::Kind::Colour);
        // From the second row on the swatch already has this colour, so there it is the recorded
        // call that shows the key worked.
        EXPECT_EQ(alpha.AlphaPicture[2]->Colour(), QColor(1, 2, 3));
        EXPECT_EQ(alpha.ctrlAlphaRGBList->currentRow(), 2) << "the selection stays";
    }
    // Index 2 is shown as #3, and the name carries the new colour, so it has to follow each change
    // of the swatch.
    EXPECT_EQ(AccessibleName(alpha.AlphaPicture[2]), QStringLiteral("Effect colour #3: 1, 2, 3"));
}

TEST_F(KeyboardTest, EveryButtonHasAnAccessKeyOfItsOwnOnItsTab)
{
    MainForm& window = Open();
    // The bound i + 1 leaves out the last tab, About: with 8 tabs the loop visits 0 to 6.
    for (int i = 0; i + 1 < window.tabControl1->count(); ++i) {
        QWidget* page = window.tabControl1->widget(i);
        SCOPED_TRACE(page->objectName().toStdString());
        // The log button lies outside the tabs and can be pressed from each of them, so its key G
        // counts as taken on every page.
        std::map<QChar, QString> keys{{QChar('G'), QStringLiteral("the log button")}};
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty())
                continue;
            const QChar key = AccessKeyOf(button->text());
            EXPECT_FALSE(key.isNull()) << button->objectName().toStdString() << " has no access key";
            if (key.isNull())
                continue;
            // emplace leaves an existing entry alone and returns it, so on a clash at->second
            // names the button that had the key first.
            const auto [at, fresh] = keys.emplace(key, button->objectName());
            EXPECT_TRUE(fresh) << "Alt+" << QString(key).toStdString() << ": " << at->second.toStdString() << " and "
                               << button->objectName().toStdString();
        }
    }
    // Ties the G entered by hand above to the button's real text; if that key changes, both places
    // must.
    EXPECT_EQ(AccessKeyOf(window.ctrlShowLog->text()), QChar('G'));
}

TEST_F(KeyboardTest, EveryControlTabReachesHasAnAccessibleName)
{
    MainForm& window = Open();
    for (int i = 0; i + 1 < window.tabControl1->count(); ++i) {
        // The temporary byte array behind constData lives until ShowPage returns, which is long
        // enough for the call.
        QWidget* page = ShowPage(window.tabControl1->widget(i)->objectName().toLatin1().constData());
        SCOPED_TRACE(page->objectName().toStdString());
        for (const std::string& name : FocusChain(page)) {
            QWidget* control = page->findChild<QWidget*>(QString::fromStdString(name));
            ASSERT_NE(control, nullptr) << name;
            EXPECT_FALSE(AccessibleName(control).isEmpty()) << name << " has no accessible name";
        }
    }
}

TEST_F(KeyboardTest, EscAndCloseEndTheReportWindow)
{
    MainForm& window = Open();
    const struct {
        const char* name;
        bool escape; // else the Close button
    } rows[] = {{"Esc", true}, {"Close", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new object for each row, parented to the window, so that findChild on the window can
        // find the dialog it creates.
        QtPrompts desktop;
        desktop.SetParent(&window);
        desktop.ShowText(QStringLiteral("Quality Report"), QStringLiteral("line\n"));
        // ShowText has already returned while the dialog is still open, which lets the test look
        // at it and close it.
        QDialog* report = window.findChild<QDialog*>();
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->isVisible());
        if (row.escape) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(report, &press);
        } else {
            QPushButton* close = report->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
            ASSERT_NE(close, nullptr);
            close->click();
        }
        EXPECT_FALSE(report->isVisible());
        // Closing only hides the dialog at first; its deletion waits as a posted event. Delivering
        // that event here shows that the dialog is deleted, and keeps the second row from finding
        // the first row's dialog.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.findChild<QDialog*>(), nullptr) << "the window is gone";
    }
}

} // namespace
