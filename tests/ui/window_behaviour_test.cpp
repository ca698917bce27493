/*
 * Drives the main window through its own widgets and checks what the user gets back: prompts, log
 * lines, files, stale markers and window sizes. Open() builds and shows a MainForm on the
 * fixture's fake prompts; a test then clicks, types or drops and reads the outcome. Palettes and
 * tables are globals that the fixture resets before each test, so a test may write them directly
 * to set up a state. Answers must be queued before the click that asks for them, and the recorded
 * calls and log are cleared just before a step whose output is compared whole.
 */
#include "ui/window_fixture.h"

#include "tables/bigfade.h"
#include "ui/tabs/alpha_tab.h"
#include "ui/tabs/bigfade_tab.h"
#include "ui/tabs/cliff_tab.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/tabs/palette_tab.h"
#include "ui/tabs/table_analysis.h"
#include "ui/widgets/log_history.h"
#include "ui/widgets/log_pane.h"
#include "ui/widgets/summary_label.h"
#include "ui/windows/about_form.h"
#include "ui/windows/global_forms.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

using WindowBehaviourTest = WindowTest;

// Sends straight to the widget, so neither focus nor an active window is needed. The events carry
// no text, which is enough for Return and Escape but would type no character into a box.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    // The same pointer is used again here, so the press must not delete the widget at once. A
    // window that closes on the key has to leave its deletion to a deferred event.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

TEST_F(WindowBehaviourTest, ClosingTheWindowEndsTheProgramWithTheAboutWindowOpen)
{
    MainForm& window = Open();
    window.tabControl1->setCurrentIndex(7);
    ASSERT_NE(GlobalForms::AboutWindow, nullptr);
    bool ranOn = false;
    // The zero timer makes the close happen inside exec(). Closing before the loop runs would lose
    // the quit, and exec() would then wait for the watchdog.
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Without this a program kept alive by the About window would hang the test run. Exit code 1
    // and the flag make both expectations below fail instead.
    QObject::connect(&watchdog, &QTimer::timeout, [&ranOn] {
        ranOn = true;
        for (QWidget* top : QApplication::topLevelWidgets())
            top->close();
        QApplication::exit(1);
    });
    watchdog.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(ranOn) << "the program ran on after its window was closed";
    // The loop has ended, so nothing else would deliver the pending deletion, and the About
    // pointer is checked right after it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GlobalForms::AboutWindow, nullptr) << "the About window goes with the main window";
}

TEST_F(WindowBehaviourTest, EnterInTheAlphaBoxesAddsNothingToTheirLists)
{
    MainForm& window = Open();
    for (QComboBox* box : {window.tabPage1->ctrlAlphaInputPal, window.tabPage1->ctrlAlphaInputAlpha}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The fixture's input folder is empty, so an entry that appears later can only come from
        // the Return key. An editable QComboBox adds typed text to its list on Return by default.
        ASSERT_EQ(box->count(), 0);
        box->lineEdit()->setText(QStringLiteral("typed.dat"));
        PressKey(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(box->count(), 0) << "the list holds only what was found at start";
        EXPECT_EQ(box->currentText(), QStringLiteral("typed.dat")) << "the typed name stays for the single button";
    }
}

TEST_F(WindowBehaviourTest, GenerateEverythingLeavesEveryViewOfItsTablesTrue)
{
    MainForm& window = Open();
    GhostTab& ghost = *window.tabPage5;
    ASSERT_EQ(ghost.TableOpacity(), 66);
    // Moving the track bar changes only the wish: the table stays at 66 until something generates
    // it. The two numbers must differ here, or the check for 30 would prove nothing.
    ghost.ctrlGhostOpacity->setValue(30);
    window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("7"));
    prompts.calls.clear();
    prompts.AnswerQuestion(true); // the table shown is still of opacity 66
    Click("ctrlGenerateAll");
    EXPECT_EQ(ghost.TableOpacity(), 30) << "the inspector and the summary read the table at its opacity";
    // The summaries are refreshed later, not during the click, so their text is read only once
    // neither is pending. The helper keeps events running for up to 10 seconds.
    for (SummaryLabel* summary : {window.tabPage5->ctrlGhostQuality, window.tabPage1->ctrlAlphaQuality})
        ASSERT_TRUE(SummaryRefreshed(summary));
    // The expected line is computed from the global table as it is now, so a label still
    // describing the earlier table or opacity does not match.
    EXPECT_EQ(ghost.ctrlGhostQuality->text(), QualityLine(TableKind::Ghost, g_Ghost.table, 30));
    EXPECT_EQ(window.tabPage1->ctrlAlphaQuality->text(), QualityLine(TableKind::Alpha, g_Alpha.table, 0))
        << "the alpha table is the window palette's now";
    // Two empty strings would also compare equal above; this rules that out.
    EXPECT_FALSE(window.tabPage1->ctrlAlphaQuality->text().isEmpty());
}

TEST_F(WindowBehaviourTest, TheLogPaneSharesTheWindowsHeightAndGivesItBack)
{
    MainForm& window = Open(); // a missing pal.dat brings the pane into view
    const QRect screen = window.screen()->availableGeometry();
    // The limits below are meant for this screen size, so the test stops here on another one.
    ASSERT_EQ(screen.size(), QSize(1366, 768)) << "the test screen";
    ASSERT_TRUE(window.ctrlLog->isVisible());
    const auto check = [&](const char* when, bool paneShown) {
        SCOPED_TRACE(when);
        // Showing, hiding and resizing reach the layout through events; heights read before they
        // are handled could be the old ones.
        QApplication::processEvents();
        EXPECT_EQ(window.ctrlLog->isVisible(), paneShown);
        EXPECT_LE(window.frameGeometry().height(), screen.height()) << "never taller than the screen";
        EXPECT_GE(window.tabControl1->height(), 561) << "the tabs keep their design size";
        // With the pane shown the window may demand up to 640 pixels; without it no more than the
        // 561 of the tabs.
        EXPECT_LE(window.minimumHeight(), paneShown ? 640 : 561);
        if (!paneShown) {
            EXPECT_EQ(window.height(), 561) << "the pane's height is given back";
        }
    };
    check("shown at start", true);
    const int paneAtStart = window.ctrlLog->height();
    EXPECT_GE(paneAtStart, 100);
    window.ctrlShowLog->click();
    check("hidden", false);
    window.ctrlShowLog->click();
    check("shown again", true);
    EXPECT_EQ(window.ctrlLog->height(), paneAtStart) << "its size is remembered";
    const QList<int> sizes = window.ctrlSplitter->sizes();
    // Moves the splitter handle as a drag would. The sum has to stay the same, or the splitter
    // would share out the difference itself: 561 and 120 would become 601 and 80.
    window.ctrlSplitter->setSizes({sizes[0] + sizes[1] - 80, 80});
    window.ctrlShowLog->click();
    window.ctrlShowLog->click();
    check("dragged smaller, hidden and shown", true);
    EXPECT_EQ(window.ctrlLog->height(), 80);
}

TEST_F(WindowBehaviourTest, ThePaneShowsEveryLineSinceStart)
{
    // The order matters: first the history, then the two lines, then the window. The pane has to
    // show lines that were logged before it existed.
    LogHistory history;
    LogPrintf("Hueloom - banner\n");
    LogFailure("Could not create the folder %s: %s\n", "input-files", "Permission denied");
    MainForm& window = Open();
    const QString shown = window.ctrlLog->toPlainText();
    // Only the beginning is compared, because opening the window may log lines of its own after
    // these.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Hueloom - banner\nCould not create the folder input-files")))
        << shown.toStdString();
    EXPECT_TRUE(window.ctrlLog->isVisible());
    EXPECT_TRUE(window.ctrlShowLog->isChecked());
}

TEST_F(WindowBehaviourTest, ADroppedFolderIsNamedAsAFolderWithWhatTheTabTakes)
{
    // The folder carries a file's ending, so its name alone cannot give it away; the window has to
    // look at the disk.
    fs::create_directory(File("maps.dat"));
    MainForm& window = Open();
    const struct {
        const char* page;
        const char* takes;
    } rows[] = {
        {"tabPage4",
         "The Palette tab takes a palette file (.dat, .png, .gif, .bmp, .gpl, .pal, .act, .vga, .raw, .txt, .hex)."},
        {"tabPage2", "The BigFade tab takes a BigFade file (.dat) or a BigFade bitmap."},
        {"tabPage7", "The Fade tab takes a fade file (.dat)."},
        {"tabPage3", "The Sky tab takes a sky file (.dat) or a sky bitmap."},
        {"tabPage1", "The Alpha tab takes a colour preset (.rgb)."},
        {"tabPage5", "The Ghost tab takes a ghost file (.dat)."},
        {"tabPage6", "The Cliff tab takes a cliff file (.dat) or a cliff bitmap."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        // The page in view decides which sentence follows the folder's name, so it is chosen
        // before the drop.
        ShowPage(row.page);
        prompts.calls.clear();
        log.Clear();
        Drop(QFile("maps.dat"));
        // The message shows the path with the platform's separators, so the expected text is
        // converted the same way.
        const QString folderName = QDir::toNativeSeparators(QFile("maps.dat"));
        // Comparing the whole list also proves that one box came up and no second one.
        EXPECT_EQ(prompts.Boxes(),
                  std::vector<QString>{
                      QStringLiteral("error: %1 is a folder. %2").arg(folderName, QString::fromLatin1(row.takes))});
        EXPECT_EQ(log.Text(), "") << "nothing is loaded";
    }
    (void)window;
}

// A 256 x 1152 picture of 112 distinct colours, and the colour number n.
RGB PictureColour(int n)
{
    // For n from 0 to 111 no channel wraps: colour 0 is (10, 200, 0) and colour 111 is (121, 89,
    // 222). Red is at least 10, so none of them is black.
    return {std::uint8_t(10 + n), std::uint8_t(200 - n), std::uint8_t(n * 2 % 256)};
}

std::shared_ptr<const Image> BigFadePicture()
{
    auto image = std::make_shared<Image>(kBigFadeWidth, kBigFadeHeight);
    for (int y = 0; y < kBigFadeHeight; ++y)
        for (int x = 0; x < kBigFadeWidth; ++x) {
            // Counts pixels row by row: x = 112 in the first row starts again at colour 0, and the
            // second row starts at 256 % 112 = 32. One row is wide enough to hold every colour.
            const RGB colour = PictureColour((y * kBigFadeWidth + x) % kBigFadeColours);
            // Packs opaque alpha, red, green and blue from the top byte down; colour 0 becomes
            // 0xff0ac800.
            image->SetPixel(x, y, 0xff000000u | (colour.r << 16) | (colour.g << 8) | colour.b);
        }
    return image;
}

TEST_F(WindowBehaviourTest, GenerateBigFadeWarnsOfColoursMissingFromThePalette)
{
    MainForm& window = Open();
    const struct {
        const char* name;
        int held; // picture colours in entries 0-111
        const char* warning;
    } rows[] = {
        {"all there", 112, ""},
        {"12 missing", 100,
         "12 of the 112 colours of the BigFade bitmap are not in the palette: press Add to Palette first."},
        {"none there", 0,
         "112 of the 112 colours of the BigFade bitmap are not in the palette: press Add to Palette first."},
    };
    g_BigFadeBitmap = BigFadePicture();
    g_BigFadeColors.assign(111, RGB{}); // as after an accepted import
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Rewrites all 112 entries for each row, so no colour is left from the row before. With
        // 100 held, entries 0-99 get their picture colour and 100-111 a blank one, which leaves 12
        // missing.
        for (int n = 0; n < kBigFadeColours; ++n)
            g_Palette.entries[std::size_t(n)] = n < row.held ? PictureColour(n) : RGB{};
        prompts.calls.clear();
        log.Clear();
        prompts.AnswerFile(QFile("output-files/bigf0-1.dat"));
        window.tabPage4->ctrlGenerateBigFade->click();
        EXPECT_TRUE(fs::exists(File("output-files/bigf0-1.dat"))) << "written all the same";
        const std::string warning = row.warning;
        EXPECT_EQ(prompts.Boxes(), warning.empty() ? std::vector<QString>{}
                                                   : std::vector<QString>{QStringLiteral("warning: ") +
                                                                          QString::fromStdString(warning)});
        // The log carries the same sentence as the box, without the box's "warning: " and with a
        // line end.
        EXPECT_EQ(log.TextOf(LogSeverity::Warning), warning.empty() ? "" : warning + "\n");
    }
}

TEST_F(WindowBehaviourTest, EnterInTheIndexBoxRunsGenerateEverything)
{
    MainForm& window = Open();
    // The number typed here becomes part of the file names, hence pal0-9.dat below.
    window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("9"));
    prompts.calls.clear();
    PressKey(window.tabPage4->ctrlGenerateEverything, Qt::Key_Return);
    EXPECT_TRUE(fs::exists(File("output-files/pal0-9.dat")));
}

TEST_F(WindowBehaviourTest, GenerateEverythingAsksBeforeReplacingFiles)
{
    MainForm& window = Open();
    window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("4"));
    {
        // The temporary stream closes at the end of its statement, so the three bytes are on disk
        // before the click.
        std::ofstream(File("output-files/pal0-4.dat")) << "old";
    }
    {
        std::ofstream(File("output-files/cliff0-4.dat")) << "old";
    }
    const struct {
        const char* name;
        bool replace;
        // The size tells old from new: 3 is the text "old" left alone, 1024 is a written palette
        // of 256 entries of 4 bytes.
        std::uintmax_t paletteBytes;
    } rows[] = {{"cancelled", false, 3}, {"replaced", true, 1024}};
    // The cancelled row has to come first, while the old files are still there. The second row
    // again expects exactly two files in the question, so a cancelled run must not have written
    // any of the others.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        prompts.calls.clear();
        prompts.AnswerQuestion(row.replace);
        Click("ctrlGenerateAll");
        ASSERT_FALSE(prompts.calls.empty());
        EXPECT_EQ(prompts.calls.front().kind, FakePrompts::Kind::Question);
        EXPECT_EQ(
            prompts.calls.front().text,
            QStringLiteral("2 of these files are in output-files already: pal0-4.dat, cliff0-4.dat. Replace them?"));
        EXPECT_EQ(prompts.calls.front().action, QStringLiteral("Replace"));
        EXPECT_EQ(fs::file_size(File("output-files/pal0-4.dat")), row.paletteBytes);
    }
}

TEST_F(WindowBehaviourTest, TheStaleMarkersFollowThePaletteAndTheTrackBar)
{
    MainForm& window = Open();
    QLabel* cliff = window.tabPage6->ctrlCliffStale;
    QLabel* ghost = window.tabPage5->ctrlGhostStale;
    // Asks for the label's own hidden flag. isVisible() would be false for a marker on a page that
    // is not in front, whatever its state.
    const auto shown = [](QLabel* marker) { return !marker->isHidden(); };
    EXPECT_FALSE(shown(cliff));
    EXPECT_FALSE(shown(ghost));

    // Only the ghost table depends on the opacity, so the cliff marker has to stay hidden.
    window.tabPage5->ctrlGhostOpacity->setValue(40);
    EXPECT_TRUE(shown(ghost)) << "the track bar moved";
    EXPECT_EQ(ghost->text(), QStringLiteral("The table is of opacity 66, the track bar says 40. Update Preview "
                                            "brings it up to date."));
    EXPECT_FALSE(shown(cliff));
    window.tabPage5->ctrlGhostUpdatePreview->click();
    EXPECT_FALSE(shown(ghost));

    // Add to Palette changes the palette as any palette change does.
    g_BigFadeColors.assign(111, RGB{1, 2, 3});
    // The colour list and this entry are set by hand; no bitmap is imported in this test.
    g_BigFadePalette.entries[5] = RGB{1, 2, 3};
    window.tabPage2->ctrlBigFadeGeneratePal->click();
    EXPECT_TRUE(shown(cliff));
    EXPECT_EQ(cliff->text(), QStringLiteral("The palette has changed since this cliff table was made; Regenerate "
                                            "Cliff brings it up to date."));
    EXPECT_TRUE(shown(ghost));
    EXPECT_TRUE(ghost->text().startsWith(QStringLiteral("The palette has changed since this ghost table was made.")));

    window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("2"));
    log.Clear();
    prompts.calls.clear();
    prompts.AnswerQuestion(true);
    Click("ctrlGenerateAll");
    // Generate everything does not remake the cliff table but warns that it belongs to another
    // palette. That is why the cliff marker needs its own Regenerate click below, while the ghost
    // marker is already gone.
    EXPECT_NE(log.TextOf(LogSeverity::Warning).find("cliff0-2.dat: the cliff table was made for another palette"),
              std::string::npos);
    EXPECT_FALSE(shown(ghost)) << "Generate everything rebuilt the ghost";
    window.tabPage6->ctrlCliffRegenerate->click();
    EXPECT_FALSE(shown(cliff));
}

TEST_F(WindowBehaviourTest, APaletteFileOfTheWrongSizeSaysHowMuchItReplaced)
{
    {
        // At 4 bytes an entry, 768 bytes fill 768 / 4 = 192 entries, the number the warning has to
        // name.
        std::ofstream(File("short.dat"), std::ios::binary) << std::string(768, '\x10');
    }
    MainForm& window = Open();
    prompts.calls.clear();
    prompts.AnswerFile(QFile("short.dat"));
    window.tabPage4->ctrlLoadPalette->click();
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("warning: %1 is 768 bytes long, not 1024: it "
                                                                   "replaced 192 of the 256 palette entries and is "
                                                                   "not a game palette.")
                                                        .arg(QFile("short.dat"))});
    EXPECT_NE(log.TextOf(LogSeverity::Warning).find("768"), std::string::npos) << "the log keeps its line";
}

TEST_F(WindowBehaviourTest, TheAlphaAllButtonsSayWhatIsMissingAndRefreshListsAgain)
{
    MainForm& window = Open();
    AlphaTab& alpha = *window.tabPage1;
    const struct {
        QPushButton* button;
        const char* line;
    } rows[] = {
        {alpha.ctrlCreateAlphaDatAll, "No pal0-*.dat in input-files\n"},
        {alpha.ctrlCreateAlphaBitmapAll, "No al0-*.dat in input-files\n"},
    };
    // Both input patterns match nothing in the empty folder, so each button should log its one
    // line and no other warning.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        log.Clear();
        row.button->click();
        EXPECT_EQ(log.TextOf(LogSeverity::Warning), row.line);
    }

    {
        // The content is no real palette; the list goes by file name.
        std::ofstream(File("input-files/pal0-b.dat")) << "x";
    }
    alpha.ctrlAlphaRefresh->click();
    ASSERT_EQ(alpha.ctrlAlphaInputPal->count(), 1);
    {
        // This name sorts before the selected one. A selection kept by position could land on
        // pal0-a.dat, so the check below reads the text and not the index.
        std::ofstream(File("input-files/pal0-a.dat")) << "x";
    }
    alpha.ctrlAlphaRefresh->click();
    EXPECT_EQ(alpha.ctrlAlphaInputPal->count(), 2);
    EXPECT_EQ(alpha.ctrlAlphaInputPal->currentText(), QStringLiteral("pal0-b.dat"))
        << "the selection stays on its name";
}

TEST_F(WindowBehaviourTest, EscAndCloseEndTheAboutWindowAndCtrlQQuits)
{
    MainForm& window = Open();
    const struct {
        const char* name;
        std::function<void(AboutForm&)> close;
    } rows[] = {
        {"Esc", [](AboutForm& about) { PressKey(&about, Qt::Key_Escape); }},
        {"Close", [](AboutForm& about) { about.ctrlAboutClose->click(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Selecting a page that is already current does nothing, so the second row relies on the
        // tabs having left page 7 after the About window opened.
        window.tabControl1->setCurrentIndex(7);
        ASSERT_NE(GlobalForms::AboutWindow, nullptr);
        row.close(*GlobalForms::AboutWindow);
        // Closing only schedules the deletion; it is carried out here, before the global pointer
        // is expected to be null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(GlobalForms::AboutWindow, nullptr);
    }
    QShortcut* quit = nullptr;
    // The shortcut is found by its key, and the last match wins if there were several.
    for (QShortcut* shortcut : window.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::Key_Q))
            quit = shortcut;
    ASSERT_NE(quit, nullptr) << "Ctrl+Q";
    EXPECT_EQ(quit->context(), Qt::WindowShortcut);
    // Raises the signal directly, so the window need not be active. Key and context are checked
    // separately above, since this step passes both by.
    emit quit->activated();
    // The object can still be asked after closing because the fixture owns it.
    EXPECT_FALSE(window.isVisible()) << "Ctrl+Q closes the window, which ends the program";
}

} // namespace
