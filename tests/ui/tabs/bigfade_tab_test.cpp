/*
 * Drives the BigFade page through its buttons, drops, slider and check boxes, then checks the
 * boxes shown, the log, the label, the drawn pixels and the program's globals. Two sources compete
 * for the preview: a picture in g_BigFadeBitmap and a table in g_BigFade. Import brings in a
 * picture and stages its colours in g_BigFadePalette; Add to Palette later copies them into
 * g_Palette. Loading a table drops the picture but keeps the staged colours. A test opens the
 * window first, and queues the file name in prompts before the click that asks for it.
 */
#include "ui/bitmap_tab_test_support.h"
#include "ui/tabs/bigfade_tab.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/theme.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Byte y*256 + x is (x + 3y) mod 256: neighbouring cells differ.
std::vector<std::uint8_t> DiagonalTable()
{
    // The cast to a byte does the mod 256. Byte 257 is x = 1, y = 1, so it holds 1 + 3 = 4, the
    // value the drop test looks up.
    std::vector<std::uint8_t> bytes(kBigFadeBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i % 256 + 3 * (i / 256));
    return bytes;
}

// The preview's cells for a source of one pixel per cell, with the marker
// rows striped white and magenta from the left.
QImage WithMarkers(QImage cells, bool beach, bool water)
{
    // Each marker has a fixed row, 150 for beach and 127 for water. A marker that is off becomes
    // row -1, which the inner loop's row >= 0 test skips, so nothing is painted outside the
    // picture.
    for (int row : {beach ? 150 : -1, water ? 127 : -1}) {
        for (int x = 0; row >= 0 && x < cells.width(); ++x)
            cells.setPixel(x, row, x % 2 == 0 ? qRgb(255, 255, 255) : qRgb(255, 0, 255));
    }
    return cells;
}

QImage CellsOfTable(const std::vector<std::uint8_t>& bytes, const PaletteEntries& palette)
{
    // One pixel per table cell, row by row: cell (x, y) is byte y * kBigFadeWidth + x, and that
    // byte picks the palette entry whose colour is drawn.
    QImage cells(kBigFadeWidth, kBigFadeHeight, QImage::Format_RGB32);
    for (int y = 0; y < kBigFadeHeight; ++y)
        for (int x = 0; x < kBigFadeWidth; ++x)
            cells.setPixel(x, y, Rgb(palette[bytes[std::size_t(y) * kBigFadeWidth + x]]));
    return cells;
}

// Everything an action on the BigFade tab may change.
struct BigFadeState {
    std::array<std::uint8_t, kBigFadeBytes> table;
    std::uint8_t loaded;
    // Compared by address, so a state differs when another picture is held, not when the pixels of
    // the same one change. It owns nothing: it is for comparing, not for reading pixels later.
    const Image* bitmap;
    std::vector<RGB> colours;
    PaletteEntries staging;
    PaletteEntries palette;
    QString label;
    bool operator==(const BigFadeState&) const = default;
};

class BigFadeTabTest : public BitmapTabTest<BigFadeState> {
protected:
    BigFadeTabTest()
        : BitmapTabTest({"tabPage2", "ctrlLoadBigFadeBitmap", "ctrlLoadBigFade", kBigFadeWidth, kBigFadeHeight,
                         g_BigFadeBitmap, g_BigFade.table, g_BigFade.loaded})
    {
    }
    BigFadeState Now() override
    {
        return {g_BigFade.table,          g_BigFade.loaded,  g_BigFadeBitmap.get(), g_BigFadeColors,
                g_BigFadePalette.entries, g_Palette.entries, CountLabel().text()};
    }
    BigFadeTab& Tab() { return *Window().tabPage2; }
    QLabel& CountLabel() { return *Tab().ctrlColorsFoundText; }
    QColor CountColour() { return CountLabel().palette().color(QPalette::WindowText); }
    QImage PaintPreview(double ratio)
    {
        // Calls the paint handler directly on an image of the widget's current size, so a device
        // ratio of 2 can be tried on any screen. The zoom must be set before the call, because it
        // decides that size.
        return PaintAt(Tab().ctrlBigFadeSrcBitmap->size(), ratio,
                       [this](QPainter& painter) { Tab().ctrlBigFadeSrcBitmap_Paint(painter); });
    }
};

// The rows run in order on one window, and each starts from what the last one left. That is how
// 140 can expect 112: the refused picture leaves the count of the one before. A picture with 100
// colours also gets an error box, yet its own count goes on the label.
TEST_F(BigFadeTabTest, TheCountLabelAfter112Then140Then100Colours)
{
    Open();
    const QColor before = CountColour();
    ASSERT_NE(before, WarningTextColour());
    const struct {
        int colours;
        const char* text;
        QColor colour;
        const char* box; // empty: none
    } rows[] = {
        {112, "Colors: 112", NormalTextColour(), ""},
        // OK in the refusal box keeps the picture held before, and its count.
        {140, "Colors: 112", NormalTextColour(),
         "error: Bitmap contains too many colors! Max. amount of colors is 112! Found: 140"},
        // Too few keeps the label's last colour.
        {100, "Colors: 100", NormalTextColour(), "error: Invalid bitmap! Expected 112 colors!"},
        {112, "Colors: 112", NormalTextColour(), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.colours);
        prompts.calls.clear();
        Import(BitmapFile("colours.bmp", row.colours));
        EXPECT_EQ(CountLabel().text(), QString::fromLatin1(row.text));
        EXPECT_EQ(CountColour(), row.colour);
        const std::vector<QString> boxes =
            *row.box ? std::vector<QString>{QString::fromLatin1(row.box)} : std::vector<QString>{};
        EXPECT_EQ(prompts.Boxes(), boxes);
    }
}

// The warning names the file, the size found and then the reason. The colour count is part of it
// only where the size was right: 255 x 1152 is refused on its size with no count given.
TEST_F(BigFadeTabTest, ARefusedBitmapLeavesAWarningLineWithWhatWasFound)
{
    Open();
    const struct {
        const char* name;
        int colours, width, height;
        std::string line;
    } rows[] = {
        {"many.bmp", 140, 0, 0,
         "256 x 1152 pixels, 140 colours. Bitmap contains too many colors! Max. amount of colors is 112! Found: 140"},
        {"few.bmp", 100, 0, 0, "256 x 1152 pixels, 100 colours. Invalid bitmap! Expected 112 colors!"},
        {"small.bmp", 112, 255, 1152, "255 x 1152 pixels. Invalid bitmap! Width and height have to be 256x1152!"},
        {"good.bmp", 112, 0, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = BitmapFile(row.name, row.colours, row.width, row.height);
        log.Clear();
        prompts.calls.clear();
        Import(file);
        EXPECT_EQ(log.TextOf(LogSeverity::Warning),
                  row.line.empty() ? "" : "Refused the BigFade bitmap " + file.toStdString() + ": " + row.line + "\n");
    }
}

TEST_F(BigFadeTabTest, ABitmapOfTheWrongSizeLeavesTheLabelAsItWas)
{
    Open();
    const QColor before = CountColour();
    // One row too few, one column too few, and width and height swapped. The last has the same
    // 294912 pixels as a good picture, so a check on the area alone would let it through.
    for (QSize size : {QSize(256, 1151), QSize(255, 1152), QSize(1152, 256)}) {
        SCOPED_TRACE(size.width());
        prompts.calls.clear();
        Import(BitmapFile("small.bmp", 112, size.width(), size.height()));
        EXPECT_EQ(prompts.Boxes(),
                  std::vector<QString>{QStringLiteral("error: Invalid bitmap! Width and height have to be 256x1152!")});
        EXPECT_EQ(CountLabel().text(), QStringLiteral("Colors Found: 0"));
        EXPECT_EQ(CountColour(), before);
        EXPECT_EQ(g_BigFadeBitmap, nullptr);
    }
}

TEST_F(BigFadeTabTest, AnAcceptedImportStagesItsColoursAndShowsThemInSevenRows)
{
    Open();
    CPalette expected;
    BigFadeImport reference(expected);
    // The same stripes are imported here without the window, to get the entries and colours that
    // the button must produce. expected is handed to reference, so this has to run before the
    // comparisons below.
    ASSERT_EQ(ImportBigFadeBitmap(StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColours(112)), reference).result,
              ImportResult::Accepted);

    Import(BitmapFile("bigfade.bmp", 112));

    EXPECT_EQ(g_BigFadePalette.entries, expected.entries);
    EXPECT_EQ(g_BigFadeColors, reference.colours);
    std::vector<QRgb> colours;
    for (int i = 0; i < 112; ++i)
        colours.push_back(Rgb(expected.entries[i]));
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage painted =
            PaintAt(QSize(256, 256), ratio, [this](QPainter& painter) { Tab().ctrlBigFadePalettePic_Paint(painter); });
        // A row holds 256 / 16 = 16 colours, so 112 colours make seven rows, 112 of the 256 pixels
        // high. At ratio 2 a cell is 32 device pixels wide.
        EXPECT_EQ(WrongCells(painted, ColourCells(colours), QPoint(0, 0), int(16 * ratio)), 0)
            << "seven rows of colours over white";
    }
}

TEST_F(BigFadeTabTest, BeforeAnyImportTheColourPreviewShowsSevenRowsOfBlack)
{
    Open();
    const QImage grabbed = Tab().ctrlBigFadePalettePic->grab().toImage();
    EXPECT_EQ(WrongCells(grabbed, ColourCells(std::vector<QRgb>(112, qRgb(0, 0, 0))), QPoint(0, 0), 16), 0);
}

TEST_F(BigFadeTabTest, AddToPaletteCopiesTheStagedColoursOrSaysThereAreNone)
{
    Open();
    g_Palette.entries = RampEntries();
    const PaletteEntries before = g_Palette.entries;
    Click("ctrlBigFadeGeneratePal");
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: No BigFade bitmap loaded!")});
    EXPECT_EQ(g_Palette.entries, before);

    Import(BitmapFile("bigfade.bmp", 112));
    prompts.calls.clear();
    Click("ctrlBigFadeGeneratePal");
    EXPECT_TRUE(prompts.calls.empty());
    EXPECT_TRUE(
        std::equal(g_Palette.entries.begin(), g_Palette.entries.begin() + 112, g_BigFadePalette.entries.begin()));
    EXPECT_TRUE(std::equal(g_Palette.entries.begin() + 112, g_Palette.entries.end(), before.begin() + 112));
    CFade fade;
    fade.UpdateTable(g_Palette);
    EXPECT_EQ(g_Fade.table, fade.table) << "the fade follows the palette";
}

TEST_F(BigFadeTabTest, GenerateBigFadeWithoutAnImageSaysSoWithoutADialog)
{
    Open();
    Click("ctrlGenerateBigFade");
    ASSERT_EQ(prompts.calls.size(), 1u) << "no dialog";
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: No BigFade bitmap loaded!")});
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files"));
}

TEST_F(BigFadeTabTest, GenerateBigFadeWritesTheImageLookedUpInThePalette)
{
    Open();
    Import(BitmapFile("bigfade.bmp", 112));
    // The picture's colours go into the palette first, at entries 0 to 111, so that each pixel has
    // an exact match to find. The check for a highest byte of 111 relies on this.
    Click("ctrlBigFadeGeneratePal");
    log.Clear();
    prompts.AnswerFile(QFile("output-files/bigf0-3.dat"));
    Click("ctrlGenerateBigFade");

    EXPECT_EQ(log.Text(), "Generated BigFade\n");
    ASSERT_TRUE(CBigFade().Generate(File("expected.dat"), g_Palette, *g_BigFadeBitmap));
    const std::vector<std::uint8_t> written = ReadAll(File("output-files/bigf0-3.dat"));
    EXPECT_EQ(written, ReadAll(File("expected.dat")));
    EXPECT_EQ(*std::max_element(written.begin(), written.end()), 111) << "every colour was found";
}

TEST_F(BigFadeTabTest, ExportDrawsTheTableThroughThePalette)
{
    Open();
    g_Palette.entries = RampEntries();
    WriteAll(File("table.dat"), DiagonalTable());
    Load(QFile("table.dat"));
    log.Clear();
    prompts.AnswerFile(QFile("output-files/bigf0-3.bmp"));
    Click("ctrlBigFadeExport");

    EXPECT_EQ(log.Text(), "Exported BigFade bitmap\n");
    ASSERT_TRUE(g_BigFade.Export(File("expected.bmp"), g_Palette.entries));
    EXPECT_EQ(ReadAll(File("output-files/bigf0-3.bmp")), ReadAll(File("expected.bmp")));
}

// An import leaves two things, the picture and its staged colours, and loading a table removes
// only the first. Generate BigFade then has nothing to work from, while Add to Palette still does.
TEST_F(BigFadeTabTest, LoadBigFadeDropsTheImageButKeepsTheColoursToAdd)
{
    Open();
    g_Palette.entries = RampEntries();
    Import(BitmapFile("bigfade.bmp", 112));
    const PaletteEntries staged = g_BigFadePalette.entries;
    const std::vector<std::uint8_t> table = DiagonalTable();
    WriteAll(File("table.dat"), table);

    Load(QFile("table.dat"));

    EXPECT_EQ(g_BigFadeBitmap, nullptr);
    EXPECT_EQ(g_BigFade.loaded, 1);
    EXPECT_EQ(WrongCells(PaintPreview(1), CellsOfTable(table, g_Palette.entries), QPoint(0, 0), 2), 0)
        << "the preview shows the table at zoom 2";
    prompts.calls.clear();
    Click("ctrlGenerateBigFade");
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: No BigFade bitmap loaded!")});
    Click("ctrlBigFadeGeneratePal");
    // Still the one box from Generate BigFade above, as calls was not cleared between the clicks.
    EXPECT_EQ(prompts.calls.size(), 1u) << "Add to Palette gives no box";
    EXPECT_TRUE(std::equal(staged.begin(), staged.begin() + 112, g_Palette.entries.begin()));
}

TEST_F(BigFadeTabTest, ThePreviewTakesTheZoomedSizeInItsScrollingPanel)
{
    Open();
    PictureBox& preview = *Tab().ctrlBigFadeSrcBitmap;
    QSlider& zoom = *Tab().ctrlBigFadeZoom;
    EXPECT_EQ(preview.size(), QSize(436, 529)) << "its design size until there is something to show";
    // The zoom has no visible effect yet but is remembered: the import below comes out at 256 * 4
    // by 1152 * 4, which is 1024 x 4608.
    zoom.setValue(4);
    EXPECT_EQ(preview.size(), QSize(436, 529));

    Import(BitmapFile("bigfade.bmp", 112));
    EXPECT_EQ(preview.size(), QSize(1024, 4608));
    for (int z = 1; z <= 5; ++z) {
        SCOPED_TRACE(z);
        zoom.setValue(z);
        EXPECT_EQ(preview.size(), QSize(256 * z, 1152 * z));
    }
    EXPECT_EQ(Tab().flowLayoutPanel3->widget(), &preview);
    ShowPage("tabPage2");
    const QScrollBar& scrollBar = *Tab().flowLayoutPanel3->verticalScrollBar();
    EXPECT_TRUE(scrollBar.isVisible());
    EXPECT_GT(scrollBar.maximum(), 5000);

    // A refused size drops the picture held before, and the preview then stays at the 256 * 5 by
    // 1152 * 5 of zoom 5, whatever the slider says.
    Import(BitmapFile("small.bmp", 112, 10, 10));
    EXPECT_EQ(preview.size(), QSize(1280, 5760)) << "with nothing to show it keeps its last size";
    zoom.setValue(1);
    EXPECT_EQ(preview.size(), QSize(1280, 5760));
}

TEST_F(BigFadeTabTest, MarkerRowsAreStripedWhiteThenMagentaAtEveryZoomAndRatio)
{
    Open();
    const QImage cells = CellsOf(*StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColours(112)));
    Import(BitmapFile("bigfade.bmp", 112));
    const struct {
        int zoom;
        bool beach, water;
        double ratio;
    } rows[] = {
        {5, true, true, 1},  {5, true, true, 2},   {1, false, true, 1},
        {1, true, false, 2}, {2, false, false, 2}, {3, true, true, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "zoom " << row.zoom << " ratio " << row.ratio << " beach " << row.beach
                                        << " water " << row.water);
        Tab().ctrlBigFadeZoom->setValue(row.zoom);
        Tab().ctrlBigFadeShowBeachStart->setChecked(row.beach);
        Tab().ctrlBigFadeShowWaterStart->setChecked(row.water);
        const QImage painted = PaintPreview(row.ratio);
        // Device pixels per source pixel. At zoom 5 and ratio 2 it is 10, so the image is 2560 x
        // 11520 and marker row 150 starts at device row 1500.
        const int side = int(row.zoom * row.ratio);
        ASSERT_EQ(painted.size(), QSize(256 * side, 1152 * side));
        EXPECT_EQ(WrongCells(painted, WithMarkers(cells, row.beach, row.water), QPoint(0, 0), side), 0);
        if (row.beach) {
            EXPECT_EQ(painted.pixel(0, 150 * side), qRgb(255, 255, 255)) << "white at the left edge";
        }
    }
    // The last row above had the beach marker on, so a mark drawn into the picture itself would
    // still be there. The OR sets the alpha byte, which QImage reports as opaque for RGB32.
    EXPECT_EQ(g_BigFadeBitmap->Pixel(0, 150) | 0xff000000u, cells.pixel(0, 150))
        << "the imported image is never marked";
}

TEST_F(BigFadeTabTest, TheWidgetShowsWhatItsPaintHandlerDraws)
{
    Open();
    Import(BitmapFile("bigfade.bmp", 112));
    Tab().ctrlBigFadeZoom->setValue(1);
    Tab().ctrlBigFadeShowWaterStart->setChecked(true);
    // PaintPreview calls the handler directly; this ties its result to what the widget really
    // draws. Both images have to be RGB32, as QImage compares formats too.
    const QImage grabbed = Tab().ctrlBigFadeSrcBitmap->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed, PaintPreview(1));
}

TEST_F(BigFadeTabTest, WithNoImageAndNoTableThePreviewStaysBlack)
{
    Open();
    // Neither a marker nor a zoom may show while there is nothing to draw: no stripes, and still
    // the 436 x 529 of the design.
    Tab().ctrlBigFadeShowBeachStart->setChecked(true);
    Tab().ctrlBigFadeZoom->setValue(5);
    const QImage grabbed = Tab().ctrlBigFadeSrcBitmap->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed.size(), QSize(436, 529));
    QImage black(grabbed.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(grabbed, black);
}

TEST_F(BigFadeTabTest, EachDialogAsksItsOwnQuestionAndCancellingChangesNothing)
{
    Open();
    // Generate BigFade opens its dialog only with a picture held; without one it would give the
    // error box instead.
    Import(BitmapFile("bigfade.bmp", 112));
    using Kind = FakePrompts::Kind;
    ExpectDialogsAndCancelsChangingNothing({
        {"ctrlLoadBigFadeBitmap", Kind::Open, "Open BigFade Bitmap", "Bitmap|*.bmp", "", ""},
        {"ctrlLoadBigFade", Kind::Open, "Open BigFade", "BigFade|*.dat", "", ""},
        {"ctrlBigFadeExport", Kind::Save, "Save BigFade Bitmap", "Bitmap|*.bmp", "output-files/", "bigf0-"},
        {"ctrlGenerateBigFade", Kind::Save, "Generate BigFade", "BigFade|*.dat", "output-files/", "bigf0-"},
    });
}

TEST_F(BigFadeTabTest, ABadBitmapGetsAnErrorBoxAndChangesNoPalette)
{
    Open();
    Import(BitmapFile("bigfade.bmp", 112));
    ExpectBadBitmapsRefused(g_BigFadeBitmap);
}

TEST_F(BigFadeTabTest, BadBigFadeFilesAreLoggedAndReadOnlyAsFarAsTheyGo)
{
    Open();
    ExpectBadTableFilesReadAsFarAsTheyGo();
}

TEST_F(BigFadeTabTest, DroppedFilesLoadOrImportAsTheirButtonsDo)
{
    Open();
    WriteAll(File("table.dat"), DiagonalTable());
    ASSERT_TRUE(CellsOf(*StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColours(112))).save(QFile("bigfade.png")));

    Drop(QFile("bigfade.png"));
    EXPECT_TRUE(prompts.Boxes().empty());
    EXPECT_EQ(CountLabel().text(), QStringLiteral("Colors: 112"));
    ASSERT_NE(g_BigFadeBitmap, nullptr);

    Drop(BitmapFile("many.bmp", 140));
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral(
                                   "error: Bitmap contains too many colors! Max. amount of colors is 112! Found: 140")})
        << "the button's checks and boxes";
    EXPECT_EQ(CountLabel().text(), QStringLiteral("Colors: 112")) << "OK keeps the picture held before";
    EXPECT_EQ(CountColour(), NormalTextColour());

    Drop(QFile("table.dat"));
    EXPECT_EQ(g_BigFade.loaded, 1);
    EXPECT_EQ(g_BigFadeBitmap, nullptr);
    EXPECT_EQ(g_BigFade.table[257], 4);
    // calls is never cleared in this test, so the one entry is the box for many.bmp. The drop of
    // table.dat added neither a dialog nor a box.
    EXPECT_EQ(prompts.calls.size(), 1u) << "no dialog";
}

TEST_F(BigFadeTabTest, UnreadableAndForeignDropsAreRefused)
{
    Open();
    Import(BitmapFile("bigfade.bmp", 112));
    ExpectUnreadableAndForeignDropsRefused(
        QStringLiteral("Only a BigFade file (.dat) or a BigFade bitmap can be dropped on the BigFade tab."));
}

} // namespace
