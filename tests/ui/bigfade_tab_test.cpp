/*
 * Drives the BigFade tab as a user would, through clicks, file dialogs, check boxes, the zoom
 * slider and file drops, then checks the globals, the count label, the drawn pixels, the boxes
 * recorded in prompts and the files written. Each test opens the window first, and a dialog's
 * answer is queued before the click that opens it. Expected pictures are built with one pixel per
 * cell, and WrongCells compares them with painted output in which a cell is a square of several
 * pixels. BigFadeState takes a snapshot of the shared globals, so a test can show that a refused
 * or cancelled action left them alone.
 */
#include "ui/window_fixture.h"

#include "tables/image_test_support.h"
#include "ui/bigfade_tab.h"
#include "ui/bitmap_tab_test_support.h"
#include "ui/picture_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// qRgb sets alpha to 255, which matters because WrongCells reads a cell with alpha 0 as one that
// must be white.
QRgb Rgb(const RGB& colour)
{
    return qRgb(colour.r, colour.g, colour.b);
}

// Entry i is (i, 255 - i, i / 2): every entry distinct.
PaletteEntries RampEntries()
{
    PaletteEntries entries;
    for (int i = 0; i < 256; ++i)
        entries[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)};
    return entries;
}

// Byte y*256 + x is (x + 3y) mod 256: neighbouring cells differ.
std::vector<std::uint8_t> DiagonalTable()
{
    std::vector<std::uint8_t> bytes(kBigFadeBytes);
    // The row length is 256, so i % 256 is x and i / 256 is y, and the cast wraps the sum. Byte
    // 257 is x 1, y 1 and holds 1 + 3 = 4, the value the drop test looks up.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i % 256 + 3 * (i / 256));
    return bytes;
}

// The preview's cells for a source of one pixel per cell, with the marker
// rows striped white and magenta from the left.
QImage WithMarkers(QImage cells, bool beach, bool water)
{
    // A row of -1 stands for a marker that is switched off; the loop condition below then fails at
    // once and nothing is drawn. The beach marker is row 150 and the water marker row 127, counted
    // in image rows before any zoom.
    for (int row : {beach ? 150 : -1, water ? 127 : -1}) {
        for (int x = 0; row >= 0 && x < cells.width(); ++x)
            cells.setPixel(x, row, x % 2 == 0 ? qRgb(255, 255, 255) : qRgb(255, 0, 255));
    }
    return cells;
}

QImage CellsOf(const Image& image)
{
    QImage cells(image.Width(), image.Height(), QImage::Format_RGB32);
    // The alpha bits are forced on so that cells compare by colour alone, whatever alpha the image
    // carries.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            cells.setPixel(x, y, image.Pixel(x, y) | 0xff000000u);
    return cells;
}

QImage CellsOfTable(const std::vector<std::uint8_t>& bytes, const PaletteEntries& palette)
{
    QImage cells(kBigFadeWidth, kBigFadeHeight, QImage::Format_RGB32);
    // The table is stored row by row, so cell (x, y) is byte y * width + x, and that byte is an
    // index into the palette, not a colour.
    for (int y = 0; y < kBigFadeHeight; ++y)
        for (int x = 0; x < kBigFadeWidth; ++x)
            cells.setPixel(x, y, Rgb(palette[bytes[std::size_t(y) * kBigFadeWidth + x]]));
    return cells;
}

// Everything an action on the BigFade tab may change.
struct BigFadeState {
    std::array<std::uint8_t, kBigFadeBytes> table;
    std::uint8_t loaded;
    // Compared by address, not by pixels: importing an equal picture again counts as a change. The
    // snapshot does not own the image, so the pointer may outlive it and must not be followed.
    const Image* bitmap;
    std::vector<RGB> colors;
    PaletteEntries staging;
    PaletteEntries palette;
    // Only the label's text is part of the state; a test that cares about its colour has to read
    // CountColour as well.
    QString label;

    static BigFadeState Now(const QLabel& label)
    {
        // The values fill the members by position, so their order must match the declarations
        // above. Two neighbours, staging and palette, have the same type, and swapping them would
        // still compile.
        return {g_BigFade.table, g_BigFade.loaded,  g_BigFadeBitmap.get(), g_BigFadeColors,
                g_BigFadePalette.entries, g_Palette.entries, label.text()};
    }
    bool operator==(const BigFadeState&) const = default;
};

// Gives the tests short names for the tab's widgets and for the actions they repeat. It keeps no
// data of its own; what changes lives in the window and the globals.
class BigFadeTabTest : public WindowTest {
protected:
    BigFadeTab& Tab() { return *Window().tabPage2; }
    QLabel& CountLabel() { return *Tab().ctrlColorsFoundText; }
    // Read from the label's own palette, in the role Qt draws label text with, so it reflects a
    // colour set on the label without painting it.
    QColor CountColour() { return CountLabel().palette().color(QPalette::WindowText); }
    BigFadeState State() { return BigFadeState::Now(CountLabel()); }

    // A bitmap file of the given size whose columns cycle through n colours.
    QString BitmapFile(const std::string& name, int colours, int width = kBigFadeWidth, int height = kBigFadeHeight)
    {
        WriteBitmapFile(File(name), *StripedImage(width, height, DistinctColors(colours)));
        // QFile is a helper of the fixture that returns a file's path as a QString, not Qt's file
        // class.
        return QFile(name);
    }
    void Import(const QString& path)
    {
        // The answer has to be waiting before the click, because the click is what asks for a
        // file.
        prompts.AnswerFile(path);
        Click("ctrlLoadBigFadeBitmap");
    }
    void Load(const QString& path)
    {
        prompts.AnswerFile(path);
        Click("ctrlLoadBigFade");
    }
    // Drops a file on the window while the BigFade tab shows.
    void Drop(const QString& path)
    {
        // The drop is sent to the window and not to the tab, so the right page has to be in front
        // beforehand.
        ShowPage("tabPage2");
        DragAndDrop(Window(), path);
    }
    QImage PaintPreview(double ratio)
    {
        // Calls the paint handler directly on an image of the preview's current size, which lets a
        // test choose the pixel ratio regardless of the screen.
        return PaintAt(Tab().ctrlBigFadeSrcBitmap->size(), ratio,
                       [this](QPainter& painter) { Tab().ctrlBigFadeSrcBitmap_Paint(painter); });
    }
};

// The order of the rows is part of the test: both refusals follow an accepted import, and the
// final 112 shows that the red text turns black again.
TEST_F(BigFadeTabTest, TheCountLabelAfter112Then140Then100Colours)
{
    Open();
    const QColor before = CountColour();
    const struct {
        int colours;
        const char* text;
        QColor colour;
        const char* box; // empty: none
    } rows[] = {
        {112, "Colors: 112", Qt::black, ""},
        {140, "Colors: 140", Qt::red, "error: Bitmap contains too many colors! Max. amount of colors is 112! Found: 140"},
        {100, "Colors: 100", Qt::red, "error: Invalid bitmap! Expected 112 colors!"},
        {112, "Colors: 112", Qt::black, ""},
    };
    // Were the label red from the start, the red rows below would prove nothing.
    ASSERT_NE(before, QColor(Qt::red));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.colours);
        // Without this, boxes from earlier rows would be counted again. It also leaves only the
        // last import in the list, so the front entry after the loop is that import's dialog.
        prompts.calls.clear();
        Import(BitmapFile("colours.bmp", row.colours));
        EXPECT_EQ(CountLabel().text(), QString::fromLatin1(row.text));
        EXPECT_EQ(CountColour(), row.colour);
        const std::vector<QString> boxes = *row.box ? std::vector<QString>{QString::fromLatin1(row.box)}
                                                    : std::vector<QString>{};
        EXPECT_EQ(prompts.Boxes(), boxes);
    }
    const FileDialogRequest& request = prompts.calls.front().request;
    EXPECT_EQ(request.title, QStringLiteral("Open BigFade Bitmap"));
    EXPECT_EQ(request.filter, QStringLiteral("Bitmap|*.bmp"));
    EXPECT_EQ(request.folder, QString::fromStdString(GetCurrentDir()));
}

TEST_F(BigFadeTabTest, ABitmapOfTheWrongSizeLeavesTheLabelAsItWas)
{
    Open();
    const QColor before = CountColour();
    // One row short, one column short, and the sides swapped. The swapped one has exactly as many
    // pixels as a valid bitmap, so a check of the pixel count alone would let it through. Each has
    // 112 colours, so the size is the only ground for refusal.
    for (QSize size : {QSize(256, 1151), QSize(255, 1152), QSize(1152, 256)}) {
        SCOPED_TRACE(size.width());
        prompts.calls.clear();
        Import(BitmapFile("small.bmp", 112, size.width(), size.height()));
        EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: Invalid bitmap! Width and height have to be 256x1152!")});
        EXPECT_EQ(CountLabel().text(), QStringLiteral("Colors Found: 0"));
        EXPECT_EQ(CountColour(), before);
        EXPECT_EQ(g_BigFadeBitmap, nullptr);
    }
}

TEST_F(BigFadeTabTest, AnAcceptedImportStagesItsColoursAndShowsThemInSevenRows)
{
    Open();
    const auto image = StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColors(112));
    CPalette expected;
    BigFadeImport reference(expected);
    // Runs the import directly on a separate palette to get the expected colours, so the test does
    // not depend on how the import orders them.
    ASSERT_EQ(ImportBigFadeBitmap(image, reference).result, ImportResult::Accepted);

    Import(BitmapFile("bigfade.bmp", 112));

    EXPECT_EQ(g_BigFadePalette.entries, expected.entries);
    EXPECT_EQ(g_BigFadeColors, reference.colors);
    QImage cells(16, 16, QImage::Format_ARGB32);
    cells.fill(Qt::transparent);
    // 112 colours at 16 to a row fill rows 0 to 6, with entry 111 at (15, 6). The nine rows below
    // stay transparent, which WrongCells takes as white.
    for (int i = 0; i < 112; ++i)
        cells.setPixel(i % 16, i / 16, Rgb(expected.entries[i]));
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // A cell is 256 / 16 = 16 logical pixels wide, so its side is 16 device pixels at ratio 1
        // and 32 at ratio 2.
        const QImage painted = PaintAt(QSize(256, 256), ratio,
                                       [this](QPainter& painter) { Tab().ctrlBigFadePalettePic_Paint(painter); });
        EXPECT_EQ(WrongCells(painted, cells, QPoint(0, 0), int(16 * ratio)), 0) << "seven rows of colours over white";
    }
}

TEST_F(BigFadeTabTest, BeforeAnyImportTheColourPreviewShowsSevenRowsOfBlack)
{
    Open();
    // grab renders the widget through its paint event, so this also covers the connection from the
    // widget to its handler.
    const QImage grabbed = Tab().ctrlBigFadePalettePic->grab().toImage();
    QImage cells(16, 16, QImage::Format_ARGB32);
    cells.fill(Qt::transparent);
    for (int i = 0; i < 112; ++i)
        cells.setPixel(i % 16, i / 16, qRgb(0, 0, 0));
    EXPECT_EQ(WrongCells(grabbed, cells, QPoint(0, 0), 16), 0);
}

TEST_F(BigFadeTabTest, AddToPaletteCopiesTheStagedColoursOrSaysThereAreNone)
{
    Open();
    // A known palette of distinct entries makes it visible which ones the button overwrites.
    g_Palette.entries = RampEntries();
    const PaletteEntries before = g_Palette.entries;
    Click("ctrlBigFadeGeneratePal");
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: No BigFade bitmap loaded!")});
    EXPECT_EQ(g_Palette.entries, before);

    Import(BitmapFile("bigfade.bmp", 112));
    // Drops the import's dialog from the list, so an empty list afterwards means the button opened
    // neither a box nor a dialog.
    prompts.calls.clear();
    Click("ctrlBigFadeGeneratePal");
    EXPECT_TRUE(prompts.calls.empty());
    EXPECT_TRUE(std::equal(g_Palette.entries.begin(), g_Palette.entries.begin() + 112, g_BigFadePalette.entries.begin()));
    // Entries 112 to 255 must keep their old colours: adding replaces the first 112 and nothing
    // else.
    EXPECT_TRUE(std::equal(g_Palette.entries.begin() + 112, g_Palette.entries.end(), before.begin() + 112));
    // A fresh fade computed from the new palette is the reference; a stale g_Fade would differ
    // from it.
    CFade fade;
    fade.UpdateTable(g_Palette);
    EXPECT_EQ(g_Fade.table, fade.table) << "the fade follows the palette";
}

TEST_F(BigFadeTabTest, GenerateBigFadeWithoutAnImageSaysSoWithoutADialog)
{
    Open();
    Click("ctrlGenerateBigFade");
    // The list holds dialogs and boxes alike, so a single call leaves room for the error box
    // alone.
    ASSERT_EQ(prompts.calls.size(), 1u) << "no dialog";
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: No BigFade bitmap loaded!")});
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files"));
}

TEST_F(BigFadeTabTest, GenerateBigFadeWritesTheImageLookedUpInThePalette)
{
    Open();
    Import(BitmapFile("bigfade.bmp", 112));
    // The image's colours must be in g_Palette before generating, since each pixel is written as
    // the index of its colour there.
    Click("ctrlBigFadeGeneratePal");
    log.Clear();
    prompts.AnswerFile(QFile("output-files/bigf0-3.dat"));
    Click("ctrlGenerateBigFade");

    const FileDialogRequest& request = prompts.calls.back().request;
    EXPECT_EQ(prompts.calls.back().kind, FakePrompts::Kind::Save);
    EXPECT_EQ(request.title, QStringLiteral("Generate BigFade"));
    EXPECT_EQ(request.filter, QStringLiteral("BigFade|*.dat"));
    EXPECT_EQ(request.folder, QString::fromStdString(GetCurrentDir() + "output-files/"));
    EXPECT_EQ(request.proposedName, QStringLiteral("bigf0-"));
    EXPECT_EQ(log.Text(), "Generated BigFade\n");
    ASSERT_TRUE(CBigFade().Generate(File("expected.dat"), g_Palette, *g_BigFadeBitmap));
    const std::vector<std::uint8_t> written = ReadAll(File("output-files/bigf0-3.dat"));
    EXPECT_EQ(written, ReadAll(File("expected.dat")));
    // The added colours sit at entries 0 to 111 and the image uses all 112, so the highest index
    // written is 111.
    EXPECT_EQ(*std::max_element(written.begin(), written.end()), 111) << "every colour was found";
}

TEST_F(BigFadeTabTest, ExportDrawsTheTableThroughThePalette)
{
    Open();
    g_Palette.entries = RampEntries();
    WriteAll(File("table.dat"), DiagonalTable());
    // Exporting needs only a loaded table; no bitmap is imported in this test.
    Load(QFile("table.dat"));
    log.Clear();
    prompts.AnswerFile(QFile("output-files/bigf0-3.bmp"));
    Click("ctrlBigFadeExport");

    const FileDialogRequest& request = prompts.calls.back().request;
    EXPECT_EQ(request.title, QStringLiteral("Save BigFade Bitmap"));
    EXPECT_EQ(request.filter, QStringLiteral("Bitmap|*.bmp"));
    EXPECT_EQ(request.folder, QString::fromStdString(GetCurrentDir() + "output-files/"));
    EXPECT_EQ(request.proposedName, QStringLiteral("bigf0-"));
    EXPECT_EQ(log.Text(), "Exported BigFade bitmap\n");
    ASSERT_TRUE(g_BigFade.Export(File("expected.bmp"), g_Palette.entries));
    EXPECT_EQ(ReadAll(File("output-files/bigf0-3.bmp")), ReadAll(File("expected.bmp")));
}

TEST_F(BigFadeTabTest, LoadBigFadeDropsTheImageButKeepsTheColoursToAdd)
{
    Open();
    g_Palette.entries = RampEntries();
    Import(BitmapFile("bigfade.bmp", 112));
    // Copied before the load, so the last check compares against what the import staged and not
    // against whatever the load leaves behind.
    const PaletteEntries staged = g_BigFadePalette.entries;
    const std::vector<std::uint8_t> table = DiagonalTable();
    WriteAll(File("table.dat"), table);

    Load(QFile("table.dat"));

    const FileDialogRequest& request = prompts.calls.back().request;
    EXPECT_EQ(request.title, QStringLiteral("Open BigFade"));
    EXPECT_EQ(request.filter, QStringLiteral("BigFade|*.dat"));
    EXPECT_EQ(request.folder, QString::fromStdString(GetCurrentDir()));
    EXPECT_EQ(g_BigFadeBitmap, nullptr);
    EXPECT_EQ(g_BigFade.loaded, 1);
    // The slider has not been moved, so this also fixes the starting zoom at 2. Neighbouring table
    // cells differ, so a picture shifted by one cell would be caught.
    EXPECT_EQ(WrongCells(PaintPreview(1), CellsOfTable(table, g_Palette.entries), QPoint(0, 0), 2), 0)
        << "the preview shows the table at zoom 2";

    prompts.calls.clear();
    Click("ctrlGenerateBigFade");
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: No BigFade bitmap loaded!")});
    Click("ctrlBigFadeGeneratePal");
    // The one call is the box from the Generate click above; a second would mean that adding the
    // colours complained.
    EXPECT_EQ(prompts.calls.size(), 1u) << "Add to Palette gives no box";
    EXPECT_TRUE(std::equal(staged.begin(), staged.begin() + 112, g_Palette.entries.begin()));
}

TEST_F(BigFadeTabTest, ThePreviewTakesTheZoomedSizeInItsScrollingPanel)
{
    Open();
    PictureBox& preview = *Tab().ctrlBigFadeSrcBitmap;
    QSlider& zoom = *Tab().ctrlBigFadeZoom;
    EXPECT_EQ(preview.size(), QSize(436, 529)) << "its design size until there is something to show";
    // With nothing to show, the new zoom does not resize the preview, but it is remembered: the
    // import below gives 256 * 4 by 1152 * 4, which is 1024 x 4608.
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
    QScrollArea& panel = *Tab().flowLayoutPanel3;
    EXPECT_TRUE(panel.verticalScrollBar()->isVisible());
    // The scroll range is the preview's height less the visible part. At zoom 5 the preview is
    // 5760 high, so a maximum above 5000 means the panel shows under 760 pixels of it and has not
    // grown to fit.
    EXPECT_GT(panel.verticalScrollBar()->maximum(), 5000);

    // A bitmap of the wrong size is refused and clears the image. No table is loaded either, so
    // the preview has nothing to show and stays at the 1280 x 5760 of zoom 5.
    Import(BitmapFile("small.bmp", 112, 10, 10));
    EXPECT_EQ(preview.size(), QSize(1280, 5760)) << "with nothing to show it keeps its last size";
    zoom.setValue(1);
    EXPECT_EQ(preview.size(), QSize(1280, 5760));
}

TEST_F(BigFadeTabTest, MarkerRowsAreStripedWhiteThenMagentaAtEveryZoomAndRatio)
{
    Open();
    // The expected picture comes from this separate copy, so marks drawn into the imported image
    // by mistake could not slip into the expectation.
    const auto image = StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColors(112));
    Import(BitmapFile("bigfade.bmp", 112));
    const struct {
        int zoom;
        bool beach, water;
        double ratio;
    } rows[] = {
        {5, true, true, 1}, {5, true, true, 2}, {1, false, true, 1}, {1, true, false, 2}, {2, false, false, 2}, {3, true, true, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "zoom " << row.zoom << " ratio " << row.ratio << " beach " << row.beach
                                        << " water " << row.water);
        Tab().ctrlBigFadeZoom->setValue(row.zoom);
        Tab().ctrlBigFadeShowBeachStart->setChecked(row.beach);
        Tab().ctrlBigFadeShowWaterStart->setChecked(row.water);
        const QImage painted = PaintPreview(row.ratio);
        // Device pixels per image pixel: zoom 5 at ratio 2 gives 10, so the painted picture is
        // 2560 x 11520. The marker stripes are one image pixel wide and grow by the same factor.
        const int side = int(row.zoom * row.ratio);
        ASSERT_EQ(painted.size(), QSize(256 * side, 1152 * side));
        EXPECT_EQ(WrongCells(painted, WithMarkers(CellsOf(*image), row.beach, row.water), QPoint(0, 0), side), 0);
        if (row.beach) {
            EXPECT_EQ(painted.pixel(0, 150 * side), qRgb(255, 255, 255)) << "white at the left edge";
        }
    }
    EXPECT_EQ(g_BigFadeBitmap->Pixel(0, 150), image->Pixel(0, 150)) << "the imported image itself is never marked";
}

TEST_F(BigFadeTabTest, TheWidgetShowsWhatItsPaintHandlerDraws)
{
    Open();
    Import(BitmapFile("bigfade.bmp", 112));
    Tab().ctrlBigFadeZoom->setValue(1);
    Tab().ctrlBigFadeShowWaterStart->setChecked(true);
    // QImage equality also depends on the format, so the grabbed picture is converted to the one
    // PaintAt uses.
    const QImage grabbed = Tab().ctrlBigFadeSrcBitmap->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed, PaintPreview(1));
}

TEST_F(BigFadeTabTest, WithNoImageAndNoTableThePreviewStaysBlack)
{
    Open();
    // The marker and the zoom are switched on deliberately: without a picture, neither may draw a
    // stripe or change the preview's size.
    Tab().ctrlBigFadeShowBeachStart->setChecked(true);
    Tab().ctrlBigFadeZoom->setValue(5);
    const QImage grabbed = Tab().ctrlBigFadeSrcBitmap->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed.size(), QSize(436, 529));
    QImage black(grabbed.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(grabbed, black);
}

TEST_F(BigFadeTabTest, CancelledDialogsChangeNothing)
{
    Open();
    // An image has to be present, or the Generate button would show its error box instead of
    // opening a dialog.
    Import(BitmapFile("bigfade.bmp", 112));
    log.Clear();
    prompts.calls.clear();
    const BigFadeState before = State();
    for (const char* button : {"ctrlLoadBigFadeBitmap", "ctrlLoadBigFade", "ctrlBigFadeExport", "ctrlGenerateBigFade"}) {
        SCOPED_TRACE(button);
        // Two ways to leave a dialog: nullopt is a cancelled one, an empty string one closed
        // without a file name. Both must count as no choice.
        prompts.AnswerFile(std::nullopt);
        Click(button);
        prompts.AnswerFile(QString());
        Click(button);
        EXPECT_TRUE(State() == before);
    }
    EXPECT_TRUE(prompts.Boxes().empty());
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files"));
}

TEST_F(BigFadeTabTest, ABadBitmapGetsAnErrorBoxAndChangesNoPalette)
{
    Open();
    Import(BitmapFile("bigfade.bmp", 112));
    const TempDir bad;
    for (const BadBitmap& row : MakeBadBitmaps(bad, QSize(10, 10))) {
        SCOPED_TRACE(row.name);
        // Put back for each row, because a refusal for size clears the image and the next row
        // would otherwise start without one. The snapshot has to come after this line, as it
        // records the image's address.
        g_BigFadeBitmap = StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColors(112));
        const BigFadeState before = State();
        prompts.calls.clear();
        Import(QString::fromStdString(row.path));
        ASSERT_EQ(prompts.Boxes().size(), 1u);
        const QString box = prompts.Boxes()[0];
        EXPECT_TRUE(box.startsWith(QString::fromStdString("error: " + row.path + ": ")) || row.decodes)
            << box.toStdString();
        BigFadeState expected = before;
        if (row.decodes)
            expected.bitmap = nullptr; // refused for its size
        EXPECT_TRUE(State() == expected);
    }
}

TEST_F(BigFadeTabTest, BadBigFadeFilesAreLoggedAndReadOnlyAsFarAsTheyGo)
{
    Open();
    const TempDir bad;
    for (const BadTableFile& row : MakeBadTableFiles(bad, kBigFadeBytes)) {
        SCOPED_TRACE(row.name);
        // The files hold only the byte 7, so after filling with 3 the number of sevens is the
        // number of bytes taken from the file.
        g_BigFade.table.fill(3);
        g_BigFade.loaded = 0;
        const PaletteEntries palette = g_Palette.entries;
        log.Clear();
        Load(QString::fromStdString(row.path));
        EXPECT_NE(log.Text().find(row.path), std::string::npos) << "a line names the file: " << log.Text();
        // A file that opens marks the table as loaded even if it is empty or too short; a folder
        // or a missing file leaves the flag at 0.
        EXPECT_EQ(g_BigFade.loaded, row.opens ? 1 : 0);
        EXPECT_EQ(std::count(g_BigFade.table.begin(), g_BigFade.table.end(), 7), std::ptrdiff_t(row.bytes));
        // Together with the total above, this shows that the bytes landed at the start and nowhere
        // else. For the 100-byte file, both counts are 100.
        EXPECT_EQ(std::count(g_BigFade.table.begin(), g_BigFade.table.begin() + row.bytes, 7), std::ptrdiff_t(row.bytes))
            << "from the start";
        EXPECT_EQ(g_Palette.entries, palette);
    }
}

TEST_F(BigFadeTabTest, DroppedFilesLoadImportOrAreRefused)
{
    Open();
    WriteAll(File("table.dat"), DiagonalTable());
    // A PNG, although the import dialog's filter offers only *.bmp: a drop accepts this format
    // too.
    const QImage png = CellsOf(*StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColors(112)));
    ASSERT_TRUE(png.save(QFile("bigfade.png")));
    WriteAll(File("notes.txt"), {'h', 'i'});
    WriteAll(File("noise.bmp"), std::vector<std::uint8_t>(100, 1));

    Drop(QFile("bigfade.png"));
    EXPECT_TRUE(prompts.Boxes().empty());
    EXPECT_EQ(CountLabel().text(), QStringLiteral("Colors: 112"));
    ASSERT_NE(g_BigFadeBitmap, nullptr);

    Drop(BitmapFile("many.bmp", 140));
    EXPECT_EQ(prompts.Boxes().back(),
              QStringLiteral("error: Bitmap contains too many colors! Max. amount of colors is 112! Found: 140"))
        << "the button's checks and boxes";
    EXPECT_EQ(CountColour(), QColor(Qt::red));

    // Dropping a table acts like the Load button, so it also removes the image that the first drop
    // imported.
    Drop(QFile("table.dat"));
    EXPECT_EQ(g_BigFade.loaded, 1);
    EXPECT_EQ(g_BigFadeBitmap, nullptr);
    EXPECT_EQ(g_BigFade.table[257], 4);

    const BigFadeState before = State();
    prompts.calls.clear();
    Drop(QFile("noise.bmp"));
    ASSERT_EQ(prompts.Boxes().size(), 1u);
    EXPECT_TRUE(prompts.Boxes()[0].startsWith(QString::fromStdString("error: " + File("noise.bmp") + ": ")))
        << prompts.Boxes()[0].toStdString();
    Drop(QFile("notes.txt"));
    EXPECT_EQ(prompts.Boxes().back(),
              QStringLiteral("error: Only a BigFade file (.dat) or a BigFade bitmap can be dropped on the BigFade tab."));
    EXPECT_TRUE(State() == before);
    // Two refused drops give two boxes, which leaves no call over for a file dialog.
    EXPECT_EQ(prompts.calls.size(), 2u) << "no dialog";
}

} // namespace
