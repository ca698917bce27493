/*
 * Tests the main window from its start state and layout through loading and saving palettes,
 * generating all files, the About window and the log pane. A test first writes the files it needs
 * into its own folder, then calls Open, which runs the load step on them. It then works controls
 * by their object names and checks widgets, the global tables, the files written and the calls
 * recorded by prompts. Answers to dialogs must be queued before the click that asks for them.
 * Expected tables are computed afresh from the same palette, not stored as bytes.
 */
#include "ui/window_fixture.h"

#include "base/version.h"
#include "ui/widgets/link_label.h"
#include "ui/widgets/log_pane.h"
#include "ui/widgets/picture_box.h"
#include "ui/windows/about_form.h"
#include "ui/windows/global_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A palette whose entry i is (i, 255 - i, i / 2): every entry distinct.
CPalette RampPalette()
{
    // Entry 17, for example, is (17, 238, 8). Distinct entries make a shifted or swapped entry
    // show up in a comparison.
    CPalette palette;
    for (int i = 0; i < 256; ++i)
        palette.entries[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)};
    return palette;
}

void WritePalette(const std::string& path, const CPalette& palette)
{
    // A fatal assertion is allowed only in a function returning void, so this wrapper has no
    // result to give.
    ASSERT_TRUE(WritePaletteFile(palette, path));
}

QRgb Rgb(const RGB& colour)
{
    // qRgb sets alpha to 255, which matches what QImage::pixel returns for an opaque pixel.
    return qRgb(colour.r, colour.g, colour.b);
}

using MainFormTest = WindowTest;

TEST_F(MainFormTest, TabsInTheirOrderAndTheTitleAfterTheLoadStep)
{
    MainForm& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hueloom - ") + QString::fromLatin1(kHueloomVersion));
    // The numbers in the object names do not follow the tab order. Other tests select tabs by
    // position in this list, such as 5 for Ghost and 7 for About.
    const char* pages[] = {"tabPage4", "tabPage2", "tabPage7", "tabPage3",
                           "tabPage1", "tabPage5", "tabPage6", "tabPage8"};
    const char* texts[] = {"Palette", "BigFade", "Fade", "Sky", "Alpha", "Ghost", "Cliff", "About"};
    // Stops here on a wrong count, since widget(i) returns null beyond the last tab and the loop
    // dereferences it.
    ASSERT_EQ(window.tabControl1->count(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(window.tabControl1->widget(i)->objectName(), QString::fromLatin1(pages[i]));
        EXPECT_EQ(window.tabControl1->tabText(i), QString::fromLatin1(texts[i]));
    }
    EXPECT_EQ(window.tabControl1->currentIndex(), 0);
    QApplication::processEvents(); // the splitter lays out the log pane shown at start
    EXPECT_EQ(window.tabControl1->size(), QSize(784, 561));
    EXPECT_EQ(window.tabControl1->minimumSize(), QSize(784, 561)) << "the tabs' design size is also their smallest";
    EXPECT_EQ(window.minimumWidth(), 784);
}

TEST_F(MainFormTest, ControlsStartWithTheirTextsRangesAndValues)
{
    Open();
    const struct {
        const char* name;
        const char* text;
    } texts[] = {
        {"ctrlLoadPalette", "Load Palette"},
        {"ctrlGeneratePalette", "Generate Palette"},
        {"button1", "Export Palette"},
        {"ctrlGenerateBigFade", "Generate BigFade"},
        {"ctrlGenerateFade", "Generate Fade"},
        {"ctrlGenerateSky", "Generate Sky"},
        {"ctrlGenerateAlphaGlobalPalette", "Generate Alpha"},
        {"ctrlGenerateGhost", "Generate Ghost"},
        {"ctrlGenerateCliff", "Generate Cliff"},
        {"ctrlGenerateAll", "Generate everything"},
        {"ctrlLoadBigFade", "Load BigFade"},
        {"ctrlLoadBigFadeBitmap", "Load BigFade Bitmap"},
        {"ctrlBigFadeGeneratePal", "Add to Palette"},
        {"ctrlBigFadeExport", "Export"},
        {"ctrlLoadFade", "Load Fade"},
        {"ctrlExportFade", "Export Fade"},
        {"ctrlLoadSky", "Load Sky"},
        {"ctrlLoadSkyBitmap", "Load Sky Bitmap"},
        {"ctrlSkyGeneratePal", "Add to Palette"},
        {"ctrlExportSky", "Export Sky"},
        {"ctrlAlphaSaveRGB", "Save RGB"},
        {"ctrlAlphaLoadRGB", "Load RGB"},
        {"ctrlCreateAlphaDat", "Generate Alpha"},
        {"ctrlCreateAlphaDatAll", "Generate Alpha ALL"},
        {"ctrlCreateAlphaBitmap", "Export Alpha"},
        {"ctrlCreateAlphaBitmapAll", "Export Alpha ALL"},
        {"ctrlLoadGhost", "Load Ghost"},
        {"ctrlExportGhost", "Export Ghost"},
        {"ctrlGhostUpdatePreview", "Update Preview"},
        {"ctrlCliffRegenerate", "Regenerate Cliff"},
        {"ctrlCliffLoad", "Load Cliff"},
        {"ctrlLoadCliffBitmap", "Load Cliff Bitmap"},
        {"ctrlCliffExport", "Export Cliff"},
    };
    for (const auto& row : texts) {
        SCOPED_TRACE(row.name);
        if (auto* button = Find<QAbstractButton>(row.name)) {
            // An ampersand in a button's text marks its access key, so it is removed before
            // comparing; keyboard_test.cpp checks the keys themselves.
            EXPECT_EQ(QString(button->text()).remove(QLatin1Char('&')), QString::fromLatin1(row.text))
                << "the text, with its access key";
        }
    }
    const struct {
        const char* name;
        const char* text;
    } labels[] = {
        {"label3", "=> index (a-z, 0-9)"},          {"label2", "Zoom"},
        {"ctrlColorsFoundText", "Colors Found: 0"}, {"ctrlColorsFoundSky", "Colors Found: 0"},
        {"ctrlGhostOpacityText", "Opacity: 66"},    {"label1", "Current Cliff generation algorithm is suboptimal."},
    };
    for (const auto& row : labels) {
        SCOPED_TRACE(row.name);
        if (auto* label = Find<QLabel>(row.name)) {
            EXPECT_EQ(label->text(), QString::fromLatin1(row.text));
        }
    }
    const struct {
        const char* name;
        int minimum, maximum, value;
    } sliders[] = {{"ctrlBigFadeZoom", 1, 5, 2}, {"ctrlGhostOpacity", 0, 100, 66}};
    for (const auto& row : sliders) {
        SCOPED_TRACE(row.name);
        if (auto* slider = Find<QSlider>(row.name)) {
            EXPECT_EQ(slider->minimum(), row.minimum);
            EXPECT_EQ(slider->maximum(), row.maximum);
            EXPECT_EQ(slider->value(), row.value);
            EXPECT_EQ(slider->tickInterval(), 1) << "a tick at every step";
        }
    }
    for (const char* name :
         {"ctrlBigFadeShowBeachStart", "ctrlBigFadeShowWaterStart", "ctrlAlphaGenerateBitmapPreview"}) {
        SCOPED_TRACE(name);
        if (auto* box = Find<QCheckBox>(name)) {
            EXPECT_FALSE(box->isChecked());
        }
    }
    // The box starts empty, so Generate everything is refused until an index is typed.
    EXPECT_EQ(Find<QLineEdit>("ctrlGenerateEverything")->text(), QString());
    for (const char* name : {"ctrlAlphaInputPal", "ctrlAlphaInputAlpha"}) {
        SCOPED_TRACE(name);
        QComboBox* box = Find<QComboBox>(name);
        EXPECT_TRUE(box->isEditable());
        EXPECT_EQ(box->count(), 0) << "input-files holds no game files";
    }
}

TEST_F(MainFormTest, ControlsStandWhereTheDesignPutsThem)
{
    WritePalette(File("pal.dat"), RampPalette());
    Open();
    // The swatches stand 12 to a row, 62 pixels apart: number 12 is at 3 + 11 * 62 = 685, and
    // number 13 starts the next row at 3 + 57 = 60.
    const struct {
        const char* page;
        const char* name;
        QRect rect;
    } rows[] = {
        {"tabPage4", "ctrlLoadPalette", {8, 12, 488, 37}},   {"tabPage4", "ctrlGenerateAll", {8, 399, 488, 37}},
        {"tabPage7", "ctrlFadePic", {8, 127, 1024, 256}},    {"tabPage5", "ctrlGhostPic", {256, 10, 512, 512}},
        {"tabPage5", "ctrlGhostOpacity", {8, 158, 239, 45}}, {"tabPage6", "ctrlCliffPic", {243, 18, 512, 256}},
        {"tabPage3", "ctrlSkyPic", {256, 11, 512, 512}},     {"tabPage2", "ctrlBigFadePalettePic", {20, 9, 256, 256}},
        {"tabPage1", "AlphaPicture1", {3, 3, 56, 51}},       {"tabPage1", "AlphaPicture12", {685, 3, 56, 51}},
        {"tabPage1", "AlphaPicture13", {3, 60, 56, 51}},     {"tabPage1", "ctrlAlphaSaveRGB", {251, 60, 70, 48}},
        {"tabPage1", "ctrlAlphaLoadRGB", {327, 60, 70, 48}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The page is shown before measuring, because Qt may leave the layout of a hidden page
        // undone.
        ShowPage(row.page);
        if (auto* widget = Find<QWidget>(row.name)) {
            EXPECT_EQ(widget->geometry(), row.rect) << "within its page or panel";
        }
    }
}

TEST_F(MainFormTest, TheIndexBoxStandsRightOfItsLabel)
{
    Open();
    const QRect label = Find<QWidget>("label3")->geometry();
    const QRect box = Find<QWidget>("ctrlGenerateEverything")->geometry();
    EXPECT_EQ(label.topLeft(), QPoint(503, 408));
    EXPECT_EQ(box.size(), QSize(100, 20));
    EXPECT_EQ(box.y(), 405);
    // The label is as wide as its text in the current font, so only a lower bound holds for x,
    // while the size and y are fixed.
    EXPECT_GE(box.x(), 600) << "where the design puts it, or further right in a wider font";
    // QRect::right is the last column inside the rectangle, so a greater left edge means that not
    // one pixel overlaps.
    EXPECT_GT(box.left(), label.right()) << "the label sized to its text is never covered";
}

TEST_F(MainFormTest, WideningStretchesAndMovesTheAnchoredControls)
{
    WritePalette(File("pal.dat"), RampPalette());
    MainForm& window = Open();
    QWidget* page = ShowPage("tabPage2");
    QWidget* button = Find<QWidget>("ctrlLoadBigFade");
    QWidget* panel = Find<QWidget>("flowLayoutPanel3");
    const QRect before = button->geometry();
    const QSize pageBefore = page->size();
    window.resize(window.width() + 100, window.height() + 50);
    // Lets the pending resize and layout events run; the geometry read before that could still be
    // the old one.
    QApplication::processEvents();
    // The numbers below assume that the page takes up the whole growth of the window, so the test
    // stops if it does not.
    ASSERT_EQ(page->size(), pageBefore + QSize(100, 50));
    // The button keeps its distance to the left, right and bottom edges: it moves down by 50 and
    // grows by 100 in width, and its height stays.
    EXPECT_EQ(button->geometry(), before.translated(0, 50).adjusted(0, 0, 100, 0));
    // right() is x + width - 1, so width - 4 leaves three free columns: on a page 876 wide the
    // panel ends at column 872.
    EXPECT_EQ(panel->geometry().right(), page->width() - 4) << "the preview panel keeps to the right edge";
    EXPECT_EQ(panel->height(), page->height() - 6);
    // The picture takes up the page's extra width beyond 776: on a page 876 wide it becomes 256 +
    // 100 = 356.
    QWidget* palettePage = ShowPage("tabPage4");
    EXPECT_EQ(Find<QWidget>("ctrlPalettePic")->width(), 256 + palettePage->width() - 776)
        << "the palette preview stretches";
}

TEST_F(MainFormTest, LoadStepWithoutPalDatReportsThePathAndBuildsBlackTables)
{
    Open();
    // GetCurrentDir ends in a separator, so the file name is joined to it directly.
    EXPECT_NE(log.Text().find("Failed to load the color palette, ensure the following file exists:\n    " +
                              GetCurrentDir() + "pal.dat\n"),
              std::string::npos)
        << log.Text();
    // A default palette is black throughout, so a fade computed from it is what the window should
    // hold when no file was read.
    CPalette black;
    CFade fade;
    fade.UpdateTable(black);
    EXPECT_EQ(g_Fade.table, fade.table);
    // A missing pal.dat is reported in the log alone; a box here would stand in the way of each
    // start without the file.
    EXPECT_TRUE(prompts.calls.empty()) << "no box at start";
}

TEST_F(MainFormTest, LoadStepBuildsTheTablesFromPalDatWithGhostAt66)
{
    const CPalette palette = RampPalette();
    WritePalette(File("pal.dat"), palette);
    Open();
    EXPECT_EQ(g_Palette.entries, palette.entries);
    // Separate objects, so the window's global tables are compared with results they had no part
    // in.
    CFade fade;
    CGhost ghost;
    CCliff cliff;
    fade.UpdateTable(palette);
    // The load step has to use the opacity at which the slider starts; another value here would
    // make the preview disagree with its label.
    ghost.UpdateTable(palette, 66);
    cliff.Generate(palette);
    EXPECT_EQ(g_Fade.table, fade.table);
    EXPECT_EQ(g_Ghost.table, ghost.table);
    EXPECT_EQ(g_Cliff.table, cliff.table);
}

TEST_F(MainFormTest, AShortPalDatFillsOnlyTheEntriesItHolds)
{
    // An entry takes four bytes in the file, so 768 bytes fill 768 / 4 = 192 entries, 0 to 191.
    // Reading three bytes per entry would fill all 256, which the check of entry 192 rules out.
    WriteAll(File("pal.dat"), std::vector<std::uint8_t>(768, 9));
    Open();
    EXPECT_EQ(g_Palette.entries[191], (RGB{9, 9, 9}));
    EXPECT_EQ(g_Palette.entries[192], (RGB{0, 0, 0}));
}

TEST_F(MainFormTest, TheGridShowsEntry17AsTheSecondCellOfTheSecondRow)
{
    WritePalette(File("pal.dat"), RampPalette());
    Open();
    // grab paints the widget into an image, so the test sees the pixels really drawn and not the
    // palette behind them.
    const QImage grid = Find<PictureBox>("ctrlPalettePic")->grab().toImage();
    ASSERT_EQ(grid.height(), 256);
    // A box 356 wide, for example, has a margin of (356 - 256) / 2 = 50 on the left.
    const int margin = (grid.width() - 256) / 2; // the box stretches with the page; the grid stays centred
    EXPECT_EQ(grid.pixel(margin - 1, 100), qRgb(255, 255, 255));
    // The first entry, the last of the first row, one inside the second row and the last of all
    // catch swapped rows and columns as well as wrong ends.
    for (int entry : {0, 15, 17, 255}) {
        SCOPED_TRACE(entry);
        // Entry 17 is in column 17 % 16 = 1 and row 17 / 16 = 1, so its cell starts at margin +
        // 16, 16.
        const int left = margin + 16 * (entry % 16), top = 16 * (entry / 16);
        // Opposite corners show that the cell fills its 16 by 16 pixels with no grid line; the
        // third point lies inside it.
        for (QPoint at : {QPoint(left, top), QPoint(left + 15, top + 15), QPoint(left + 8, top + 3)})
            EXPECT_EQ(grid.pixel(at), Rgb(g_Palette.entries[entry])) << at.x() << ", " << at.y();
    }
}

TEST_F(MainFormTest, LoadPaletteRebuildsTheFadeButNotTheGhostOrTheCliff)
{
    Open();
    // These are copies, not references, so they keep the tables as they were before the click.
    const auto ghostBefore = g_Ghost.table;
    const auto cliffBefore = g_Cliff.table;
    const CPalette palette = RampPalette();
    WritePalette(File("other.dat"), palette);
    prompts.AnswerFile(QFile("other.dat"));
    Click("ctrlLoadPalette");
    // One call means that the file dialog was opened and no error or warning box followed it.
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].request.title, QStringLiteral("Open Palette"));
    EXPECT_EQ(prompts.calls[0].request.filter,
              QStringLiteral("Palette|*.dat *.pal *.act *.hex *.txt *.raw *.vga *.png *.bmp *.gif *.gpl"));
    EXPECT_EQ(prompts.calls[0].request.folder, QString::fromStdString(GetCurrentDir()));
    EXPECT_EQ(g_Palette.entries, palette.entries);
    CFade fade;
    fade.UpdateTable(palette);
    EXPECT_EQ(g_Fade.table, fade.table);
    // The palette has changed, but the ghost and the cliff still show the one from the start until
    // they are rebuilt by their own buttons.
    EXPECT_EQ(g_Ghost.table, ghostBefore);
    EXPECT_EQ(g_Cliff.table, cliffBefore);
}

TEST_F(MainFormTest, GeneratePaletteWritesTheFileAndCancelWritesNothing)
{
    WritePalette(File("pal.dat"), RampPalette());
    Open();
    // Drops what the load step logged, so that the exact comparisons below see only the lines of
    // the click.
    log.Clear();
    prompts.AnswerFile(std::nullopt);
    Click("ctrlGeneratePalette");
    EXPECT_EQ(log.Text(), "");
    // is_empty throws if the folder is absent, so this also relies on output-files existing once
    // the window is open.
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files"));

    prompts.AnswerFile(QFile("output-files/pal0-7.dat"));
    Click("ctrlGeneratePalette");
    // The reference points into the calls vector, so it holds only until another prompt is
    // recorded.
    const FileDialogRequest& request = prompts.calls.back().request;
    EXPECT_EQ(request.title, QStringLiteral("Save Palette"));
    EXPECT_EQ(request.filter, QStringLiteral("Data|*.dat"));
    EXPECT_EQ(request.folder, QString::fromStdString(GetCurrentDir() + "output-files/"));
    // The proposed name is just the fixed beginning, and the user completes it, as in pal0-7.dat.
    EXPECT_EQ(request.proposedName, QStringLiteral("pal0-"));
    EXPECT_EQ(log.Text(), "Generated Palette.\n");
    // The expected file goes to a folder of its own, so it cannot mix with what the window writes.
    TempDir expected;
    WritePalette(expected.File("pal"), RampPalette());
    EXPECT_EQ(ReadAll(File("output-files/pal0-7.dat")), ReadAll(expected.File("pal")));
}

TEST_F(MainFormTest, GeneratePaletteThatCannotWriteSaysSo)
{
    Open();
    log.Clear();
    // The folder in this path does not exist, so opening the file for writing fails.
    prompts.AnswerFile(QFile("missing-folder/pal0-1.dat"));
    Click("ctrlGeneratePalette");
    // rfind with position 0 can match only at the start, so this asks whether the log begins with
    // these words.
    EXPECT_EQ(log.Text().rfind("Could not write ", 0), 0u) << log.Text();
    EXPECT_EQ(log.Text().find("Generated Palette."), std::string::npos);
}

TEST_F(MainFormTest, GenerateEverythingRefusesAMissingOrUnsafeIndex)
{
    Open();
    // The index becomes part of the file names, where "../a" would bring in a path separator. An
    // empty index gets a message of its own.
    const struct {
        const char* index;
        const char* box;
    } rows[] = {
        {"", "error: No index specified!"},
        {"../a", "error: Invalid index! Use only letters, digits, - and _."},
        {"a b", "error: Invalid index! Use only letters, digits, - and _."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        // Boxes lists the calls since the last clear, so each row must start from none.
        prompts.calls.clear();
        Find<QLineEdit>("ctrlGenerateEverything")->setText(QString::fromLatin1(row.index));
        Click("ctrlGenerateAll");
        EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QString::fromLatin1(row.box)}) << "only the error box";
    }
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files"));
}

TEST_F(MainFormTest, GenerateEverythingWithoutBitmapsWarnsTwiceAndWritesFiveFiles)
{
    WritePalette(File("pal.dat"), RampPalette());
    MainForm& window = Open();
    // Moving the slider does not rebuild the ghost table, so the shown table and the chosen
    // opacity now differ, and generating asks before it goes on.
    Find<QSlider>("ctrlGhostOpacity")->setValue(30);
    Find<QLineEdit>("ctrlGenerateEverything")->setText(QStringLiteral("12"));
    prompts.AnswerQuestion(true); // the table shown is still of opacity 66
    Click("ctrlGenerateAll");
    // Boxes leaves out questions, so the one answered above is not in this list.
    EXPECT_EQ(prompts.Boxes(), (std::vector<QString>{QStringLiteral("warning: No BigFade bitmap loaded! Skipping.."),
                                                     QStringLiteral("warning: No Sky bitmap loaded! Skipping..")}));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path() / "output-files"))
        names.push_back(entry.path().filename().string());
    // Directory entries come in no fixed order, so the names are sorted before they are compared
    // with a sorted list.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"al0-12.dat", "cliff0-12.dat", "fade0-12.dat", "ghost0-12.dat",
                                               "pal0-12.dat"}));
    CGhost ghost;
    // Built at 30 and not at the starting 66, so a file written from the old table would not
    // match.
    ghost.UpdateTable(RampPalette(), 30);
    EXPECT_EQ(ReadAll(File("output-files/ghost0-12.dat")),
              std::vector<std::uint8_t>(ghost.table.begin(), ghost.table.end()))
        << "the ghost is written at the track bar's opacity";
    EXPECT_EQ(window.tabControl1->currentIndex(), 0);
}

TEST_F(MainFormTest, TheAboutTabOpensOneWindowAndLeavesThePaletteTabShowing)
{
    MainForm& window = Open();
    // Starts from the Ghost tab, so that ending at index 0 shows a return to Palette and not to
    // the tab used before.
    window.tabControl1->setCurrentIndex(5);
    window.tabControl1->setCurrentIndex(7);
    EXPECT_EQ(window.tabControl1->currentIndex(), 0);
    AboutForm* about = GlobalForms::AboutWindow;
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about->VersionLabel->text(),
              QString::fromLatin1(kHueloomVersion) + QStringLiteral(" @ ") + QString::fromLatin1(BuildStamp()));

    window.tabControl1->setCurrentIndex(7);
    EXPECT_EQ(GlobalForms::AboutWindow, about) << "no second window";
    // The search finds no AboutForm below the main window, so the sum is 0 + 1.
    EXPECT_EQ(window.findChildren<AboutForm*>().size() + 1, 1u) << "the About window is not the main window's child";
    int aboutWindows = 0;
    // A window without a parent is found only among the top-level widgets; each successful cast
    // adds one to the count.
    for (QWidget* top : QApplication::topLevelWidgets())
        aboutWindows += qobject_cast<AboutForm*>(top) != nullptr;
    EXPECT_EQ(aboutWindows, 1);

    about->close();
    // The closed window is deleted by a posted event. Only after that event may the global pointer
    // be null, and a null pointer is what lets the next visit create a new window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GlobalForms::AboutWindow, nullptr);
    window.tabControl1->setCurrentIndex(7);
    ASSERT_NE(GlobalForms::AboutWindow, nullptr) << "a new one after the first closed";
    EXPECT_EQ(window.tabControl1->currentIndex(), 0);
}

TEST_F(MainFormTest, TheAboutTextHasEightParagraphsAndTheLinksOpenTheirPages)
{
    MainForm& window = Open();
    window.tabControl1->setCurrentIndex(7);
    AboutForm* about = GlobalForms::AboutWindow;
    ASSERT_NE(about, nullptr);
    const QString text = about->ctrlAboutText->toPlainText();
    // The text ends with an empty line too, so splitting eight paragraphs gives a ninth, empty
    // piece.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 9) << "eight paragraphs, each followed by an empty line";
    EXPECT_TRUE(paragraphs[8].isEmpty());
    const char* starts[] = {"Hueloom is", "[(Color) Palette]", "[BigFade]", "[Fade]",
                            "[Sky]",      "[Alpha]",           "[Ghost]",   "[Cliff]"};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(paragraphs[i].startsWith(QString::fromLatin1(starts[i]))) << paragraphs[i].toStdString();
    EXPECT_TRUE(paragraphs[3].endsWith(QStringLiteral("current color palette")))
        << "the Fade paragraph has no full stop";
    // 294912 is 256 * 1152, the pixel count of the BigFade bitmap used in the command line test.
    EXPECT_TRUE(paragraphs[2].contains(QStringLiteral("294912 bytes")));

    // Raising the signals directly tests what the links are connected to, without needing a mouse
    // position on the label.
    emit about->linkLabelTok->clicked();
    emit about->linkLabelBmp->clicked();
    about->ctrlAboutQt->click();
    // The three calls are recorded in the order of the triggers, so each index below belongs to
    // one of them.
    ASSERT_EQ(prompts.calls.size(), 3u);
    EXPECT_EQ(prompts.calls[0].page, ProjectPage());
    EXPECT_EQ(prompts.calls[1].page, QUrl(QStringLiteral("https://www.qt.io/")));
    EXPECT_EQ(prompts.calls[2].kind, FakePrompts::Kind::AboutQt);
}

TEST_F(MainFormTest, AFailureLineBringsTheLogIntoView)
{
    // With a full pal.dat the load step has nothing to report, so the log pane starts hidden.
    WritePalette(File("pal.dat"), RampPalette());
    MainForm& window = Open();
    EXPECT_FALSE(window.ctrlLog->isVisible()) << "a clean start keeps the log out of the way";
    LogPrintf("Generated Fade\n");
    // The severity decides, not the words.
    LogPrintf("Could not write is only a name here\n");
    EXPECT_FALSE(window.ctrlLog->isVisible());
    LogFailure("Could not write %s: %s\n", "x.dat", "No space left on device");
    EXPECT_TRUE(window.ctrlLog->isVisible());
    // The button's checked state has to follow when the pane opens by itself, or the next click on
    // it would not close the pane.
    EXPECT_TRUE(window.ctrlShowLog->isChecked());
    EXPECT_TRUE(
        window.ctrlLog->toPlainText().endsWith(QStringLiteral("Could not write x.dat: No space left on device")));
    EXPECT_GE(window.tabControl1->height(), 561) << "the log never shrinks the tabs";
    // Hides the pane again, so that the warning below has to bring it back by itself.
    window.ctrlShowLog->click();
    EXPECT_FALSE(window.ctrlLog->isVisible());
    LogWarning("Warning: pal.dat is 768 bytes long, expected 1024.\n");
    EXPECT_TRUE(window.ctrlLog->isVisible()) << "a warning comes into view too";
}

TEST_F(MainFormTest, AMissingPalDatShowsTheLogAtStart)
{
    // No pal.dat is written, so the load step logs a failure before the test can look; the pane
    // must show it although the line came during the start.
    MainForm& window = Open();
    EXPECT_TRUE(window.ctrlLog->isVisible());
    EXPECT_TRUE(window.ctrlLog->toPlainText().contains(QStringLiteral("Failed to load the color palette")));
}

} // namespace
