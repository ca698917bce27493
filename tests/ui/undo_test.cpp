/*
 * Works the main window through its buttons, shortcuts and drops, and checks that undo and redo
 * bring back the program's data and what the window shows of it. A snapshot copies the global
 * tables and palettes together with texts and pictures from the widgets, and two snapshots are
 * compared part by part. The tests take one before and one after an action, then undo and redo and
 * compare again. Input files must be written and dialog answers queued before the action that uses
 * them.
 */
#include "ui/alpha_tab.h"
#include "ui/bigfade_tab.h"
#include "ui/bitmap_tab_test_support.h"
#include "ui/cliff_tab.h"
#include "ui/ghost_tab.h"
#include "ui/palette_tab.h"
#include "ui/picture_box.h"
#include "ui/sky_tab.h"
#include "ui/summary_label.h"
#include "ui/swatch.h"

#include <QListWidget>
#include <QShortcut>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Fills a table with a slow ramp, cut to a byte: with step 3, index 7 gives 3 and index 600 gives
// 1800 / 7 = 257, which wraps to 1. Each table gets a step of its own, so one loaded into the
// wrong place would not compare equal.
std::vector<std::uint8_t> Pattern(std::size_t size, int step)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(i * step / 7);
    return bytes;
}

// Copies the table, so the snapshot stays as it was when the program changes its own. A vector
// also lets tables of different sizes share one field type.
template <std::size_t N> std::vector<std::uint8_t> BytesOf(const std::array<std::uint8_t, N>& table)
{
    return {table.begin(), table.end()};
}

// Everything a step may change, read from the program's state, and what the
// window shows of it.
struct Everything {
    PaletteEntries palette, bigFadeStaging, skyStaging;
    std::vector<std::uint8_t> fade, ghost, cliff, bigFade, sky;
    std::uint8_t bigFadeLoaded, skyLoaded;
    // Only the addresses of the imported pictures are kept and compared: undo has to bring back
    // the very same object, not an equal copy. The snapshot does not own them and never looks
    // inside.
    const Image* bigFadeBitmap;
    const Image* skyBitmap;
    std::vector<RGB> bigFadeColors;
    std::optional<std::vector<std::uint32_t>> skyColors;
    std::array<std::uint8_t, kAlphaColourBytes> colours;
    std::vector<QString> texts;         // labels, summaries, tiles, swatches
    std::map<QString, QImage> pictures; // by the box's name

    // The first part in which the two differ, or nothing.
    std::string DifferenceFrom(const Everything& o) const
    {
        // The order decides which part is named when several differ: a step that changes the
        // palette, and with it texts and pictures, is reported as "palette". Program data comes
        // before what the window shows, so the cause is named rather than its effect.
        const std::pair<const char*, bool> parts[] = {
            {"palette", palette == o.palette},
            {"BigFade staging", bigFadeStaging == o.bigFadeStaging},
            {"sky staging", skyStaging == o.skyStaging},
            {"fade", fade == o.fade},
            {"ghost", ghost == o.ghost},
            {"cliff", cliff == o.cliff},
            {"BigFade", bigFade == o.bigFade && bigFadeLoaded == o.bigFadeLoaded},
            {"sky", sky == o.sky && skyLoaded == o.skyLoaded},
            {"BigFade import", bigFadeBitmap == o.bigFadeBitmap && bigFadeColors == o.bigFadeColors},
            {"sky import", skyBitmap == o.skyBitmap && skyColors == o.skyColors},
            {"effect colours", colours == o.colours},
            {"texts", texts == o.texts},
            {"pictures", pictures == o.pictures},
        };
        for (const auto& [name, same] : parts)
            if (!same)
                return name;
        // An empty name means equal, which is why the tests compare the result with "".
        return {};
    }
};

class UndoTest : public WindowTest {
protected:
    // Reads the globals and the widgets at this moment. Texts are compared by their place in the
    // list, so they have to be gathered in the same order at every call.
    Everything Now()
    {
        MainForm& window = Window();
        // The values are matched to the fields by position, so this list must follow the order of
        // declaration in Everything. The two empty braces at the end are the texts and pictures,
        // filled in below.
        Everything now{g_Palette.entries,
                       g_BigFadePalette.entries,
                       g_SkyPalette.entries,
                       BytesOf(g_Fade.table),
                       BytesOf(g_Ghost.table),
                       BytesOf(g_Cliff.table),
                       BytesOf(g_BigFade.table),
                       BytesOf(g_Sky.table),
                       g_BigFade.loaded,
                       g_Sky.loaded,
                       g_BigFadeBitmap.get(),
                       g_SkyBitmap.get(),
                       g_BigFadeColors,
                       g_SkyColors,
                       alpha_table_colours,
                       {},
                       {}};
        for (SummaryLabel* summary : window.findChildren<SummaryLabel*>()) {
            // A summary has to be brought up to date first; its text could otherwise still belong
            // to the state before.
            EXPECT_TRUE(SummaryRefreshed(summary));
            now.texts.push_back(summary->objectName() + QLatin1Char(':') + summary->text());
        }
        // The colour is added to the text, so a count that only turns red or back again also shows
        // as a difference.
        for (QLabel* label : {window.tabPage2->ctrlColorsFoundText, window.tabPage3->ctrlColorsFoundSky})
            now.texts.push_back(label->text() + label->palette().color(QPalette::WindowText).name());
        // isHidden tells whether the marker itself was hidden, not whether its tab is in front, so
        // the reading does not depend on the page showing.
        for (QLabel* marker : {window.tabPage5->ctrlGhostStale, window.tabPage6->ctrlCliffStale})
            now.texts.push_back(marker->isHidden() ? QStringLiteral("hidden") : marker->text());
        now.texts.push_back(window.tabPage5->ctrlGhostOpacityText->text());
        for (int k = 0; k < window.tabPage1->ctrlAlphaRGBList->count(); ++k)
            now.texts.push_back(window.tabPage1->ctrlAlphaRGBList->item(k)->text());
        for (Swatch* swatch : window.tabPage1->AlphaPicture)
            now.texts.push_back(swatch->Colour().name());
        // grab() draws a box also when its page is not in front, at the size it has now. The
        // pictures are filed by object name, so the boxes need names that differ.
        for (PictureBox* box : window.findChildren<PictureBox*>())
            now.pictures[box->objectName()] = box->grab().toImage();
        return now;
    }

    // The answer must be queued first, as the click asks for the file at once.
    void OpenFrom(const char* button, const std::string& file)
    {
        prompts.AnswerFile(QFile(file));
        Click(button);
    }

    // Returns the first shortcut with these keys. A missing one is reported here and gives null,
    // so callers assert on the result before using it.
    QShortcut* ShortcutFor(const QKeySequence& keys)
    {
        for (QShortcut* shortcut : Window().findChildren<QShortcut*>())
            if (shortcut->key() == keys)
                return shortcut;
        ADD_FAILURE() << "no shortcut " << keys.toString().toStdString();
        return nullptr;
    }

    // Returns nothing because googletest's ASSERT macros need a void function; a failing one
    // leaves this function and not the test that called it.
    void WriteFiles()
    {
        CPalette ramps;
        ramps.entries = RampEntries();
        ASSERT_TRUE(WritePaletteFile(ramps, File("ramps.dat")));
        CPalette other;
        // Gives a palette unlike the ramps: entry 0 is 255, 0, 0 and entry 30 is 225, 10, 30.
        for (int i = 0; i < kPaletteEntries; ++i)
            other.entries[i] = {std::uint8_t(255 - i), std::uint8_t(i / 3), std::uint8_t(i)};
        ASSERT_TRUE(WritePaletteFile(other, File("other.dat")));
        WriteAll(File("fade.dat"), Pattern(kFadeBytes, 3));
        WriteAll(File("ghost.dat"), Pattern(kGhostBytes, 5));
        WriteAll(File("cliff.dat"), Pattern(kCliffBytes, 11));
        WriteAll(File("bigfade.dat"), Pattern(kBigFadeBytes, 13));
        WriteAll(File("sky.dat"), Pattern(kSkyBytes, 17));
        WriteAll(File("colours.rgb"), Pattern(kAlphaColourBytes, 90));
        // The BigFade and sky pictures are accepted with these colour counts, so importing them
        // asks nothing. The one of 10 x 10 is there to be refused as a cliff.
        WriteBitmapFile(File("cliff.bmp"), *StripedImage(kCliffWidth, kCliffHeight, DistinctColors(40)));
        WriteBitmapFile(File("bigfade.bmp"), *StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColors(112)));
        WriteBitmapFile(File("small.bmp"), Image(10, 10));
        WriteBitmapFile(File("sky.bmp"), *StripedImage(kSkySide, kSkySide, DistinctColors(16)));
    }
};

TEST_F(UndoTest, EveryKindOfStepIsUndoneAndRedoneByteForByteAndTheViewsFollow)
{
    WriteFiles();
    MainForm& window = Open();
    // Each row builds on those before it, as every step is left applied: the BigFade and the sky
    // are imported before their colours are added to the palette. The step's name is also the text
    // expected in the tooltips. Update Preview needs its opacity moved first, since on an
    // up-to-date table it makes no step.
    const struct {
        const char* step;
        std::function<void()> act;
        std::function<void()> prepare = {}; // what is done before, as no step
    } rows[] = {
        {"Load Palette", [&] { OpenFrom("ctrlLoadPalette", "ramps.dat"); }},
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
             // Queued before the signal, which opens the colour dialog.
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
    // Taken only after every page has been shown, or the pictures would differ in size and not in
    // content.
    const Everything start = Now();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        if (row.prepare)
            row.prepare();
        // Read after the preparation, so what that changed is not put down to the step.
        const Everything before = Now();
        const int steps = window.undoStack->count();
        row.act();
        ASSERT_EQ(window.undoStack->count(), steps + 1) << "one step";
        EXPECT_EQ(window.ctrlUndo->toolTip(), QStringLiteral("Undo ") + row.step);
        const Everything after = Now();
        // Without this a step that did nothing would pass all the comparisons below.
        ASSERT_NE(after.DifferenceFrom(before), "");

        window.ctrlUndo->click();
        EXPECT_EQ(Now().DifferenceFrom(before), "");
        EXPECT_TRUE(window.ctrlRedo->isEnabled());
        EXPECT_EQ(window.ctrlRedo->toolTip(), QStringLiteral("Redo ") + row.step);
        // The redo leaves the step applied for the next row. It also has to use up what there is
        // to redo, so the button goes grey again.
        window.ctrlRedo->click();
        EXPECT_EQ(Now().DifferenceFrom(after), "");
        EXPECT_FALSE(window.ctrlRedo->isEnabled());
    }
    // No step may have raised a message box. The message after it is only put together on failure,
    // when there is a first box to quote.
    EXPECT_TRUE(prompts.Boxes().empty()) << prompts.Boxes().front().toStdString();
    // The steps were undone singly above; here they go in one run, so one that relies on the state
    // left by its neighbour would show.
    while (window.undoStack->canUndo())
        window.ctrlUndo->click();
    EXPECT_EQ(Now().DifferenceFrom(start), "") << "every step undone gives back the start";
}

TEST_F(UndoTest, TheButtonsSayWhatTheyWouldDoAndWaitForAStep)
{
    WriteFiles();
    MainForm& window = Open();
    EXPECT_FALSE(window.ctrlUndo->isEnabled()) << "the load step is no step";
    EXPECT_FALSE(window.ctrlRedo->isEnabled());
    EXPECT_EQ(window.ctrlUndo->toolTip(), QStringLiteral("Nothing to undo"));
    EXPECT_EQ(window.ctrlRedo->toolTip(), QStringLiteral("Nothing to redo"));
    // Two steps, so that the tooltips can be seen to move: undo names the newest step first and
    // then the one below it, while redo names the one undone last.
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
    // Sitting in the corner widget and on no page, the buttons can be reached from every tab.
    for (QToolButton* button : {window.ctrlUndo, window.ctrlRedo, window.ctrlShowLog})
        EXPECT_EQ(button->parentWidget(), window.tabControl1->cornerWidget()) << button->objectName().toStdString();
}

TEST_F(UndoTest, CancelledRefusedAndIdleActionsAreNoSteps)
{
    WriteFiles();
    MainForm& window = Open();
    // Each row names an action that must leave the undo stack empty, with the number of message
    // boxes it may raise: none where the user cancelled or nothing was to be done, one where the
    // program refuses.
    const struct {
        const char* name;
        std::function<void()> act;
        int boxes;
    } rows[] = {
        {"a cancelled dialog",
         [&] {
             // No file stands for a dialog that was cancelled.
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
             // The same file is taken as a step when dropped on tabPage3; on this page it is
             // refused with a message.
             ShowPage("tabPage7");
             WindowTest::Drop(QFile("sky.bmp"));
         },
         1},
        {"writing a file", [&] { OpenFrom("ctrlGenerateFade", "output-files/fade0-x.dat"); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The record of prompts is emptied for each row, so that the boxes counted are its own.
        prompts.calls.clear();
        row.act();
        // Nothing before this made a step either, so the count must be 0 and not merely unchanged.
        EXPECT_EQ(window.undoStack->count(), 0);
        EXPECT_FALSE(window.ctrlUndo->isEnabled());
        EXPECT_EQ(prompts.Boxes().size(), std::size_t(row.boxes));
    }
}

TEST_F(UndoTest, AHundredStepsAreKeptAndUndoneInTurn)
{
    MainForm& window = Open();
    // A copy of the table, not a reference, as the clicks below change the original.
    const auto start = alpha_table_colours;
    Swatch* swatch = window.tabPage1->AlphaPicture[0];
    for (int i = 0; i < 100; ++i) {
        // Every turn picks another colour, from (0, 255, 7) to (99, 156, 7), so each undo has a
        // result that can be told apart.
        prompts.AnswerColour(QColor(i, 255 - i, 7));
        emit swatch->clicked();
    }
    ASSERT_EQ(window.undoStack->count(), 100);
    // The last click set colour 99, so the first undo must show 98; that is where the count
    // starts. After 99 undos colour 0 is left, and the hundredth, below, gives back the start.
    for (int i = 98; i >= 0; --i) {
        window.ctrlUndo->click();
        ASSERT_EQ(swatch->Colour(), QColor(i, 255 - i, 7)) << i;
        // The first byte of the table is the red of the first swatch, which was picked as i, so
        // the data is checked as well as the display.
        ASSERT_EQ(alpha_table_colours[0], i);
    }
    window.ctrlUndo->click();
    EXPECT_EQ(alpha_table_colours, start);
    EXPECT_FALSE(window.undoStack->canUndo());
}

TEST_F(UndoTest, CtrlZUndoesAndCtrlShiftZAndCtrlYRedoAnywhereInTheWindow)
{
    WriteFiles();
    Open();
    OpenFrom("ctrlLoadPalette", "ramps.dat");
    const PaletteEntries loaded = g_Palette.entries;
    // The shortcut's signal is sent directly, with no key pressed, so the keyboard focus plays no
    // part. That it works anywhere in the window is covered by the check of its context.
    QShortcut* undo = ShortcutFor(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->context(), Qt::WindowShortcut);
    // Each turn begins and ends with the palette loaded, so both key combinations for redo are
    // tried from the same state.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        emit undo->activated();
        // Proves that the undo took hold; otherwise the comparison after the redo would hold even
        // if neither did anything.
        EXPECT_NE(g_Palette.entries, loaded);
        QShortcut* redo = ShortcutFor(keys);
        ASSERT_NE(redo, nullptr);
        EXPECT_EQ(redo->context(), Qt::WindowShortcut);
        emit redo->activated();
        EXPECT_EQ(g_Palette.entries, loaded);
    }
}

} // namespace
