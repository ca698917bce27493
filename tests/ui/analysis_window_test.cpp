/*
 * Drives the window's analysis features with mouse moves and button clicks, and compares what it
 * shows with text worked out by calling the core functions directly. A test writes its input
 * files, opens the window, loads them by answering the file prompt and clicking, then reads the
 * result from a preview's hover text, a summary line or a recorded text window. The window and the
 * expected text both read the program's global tables, palette and bitmaps, so the order of
 * loading and clicking decides what an expectation means. Summary lines are refreshed late and
 * must be waited for before they are read. Where a feature must leave the program alone, a
 * snapshot of that global state is compared before and after.
 */
#include "ui/table_tab_fixture.h"

#include "analysis/cell_inspector.h"
#include "analysis/cell_targets.h"
#include "analysis/colour_difference.h"
#include "analysis/palette_check.h"
#include "analysis/quality_report.h"
#include "analysis/table_compare.h"
#include "analysis/table_quality.h"
#include "palette/colour_search.h"
#include "tables/image_test_support.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/summary_label.h"
#include "ui/widgets/table_images.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSlider>
#include <QToolTip>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using Kind = FakePrompts::Kind;
using Bytes = std::vector<std::uint8_t>;

// Everything inspecting, reporting or comparing could change.
struct Everything {
    ProgramTables tables;
    Bytes alpha, bigFade, sky;
    std::array<std::uint8_t, kAlphaColourBytes> colours;
    // The two bitmaps are kept as addresses, not as pixels: the comparison notices a bitmap that
    // was replaced or dropped, but not one whose pixels were edited in place. The byte tables
    // above are full copies.
    const Image* bigFadeBitmap;
    const Image* skyBitmap;

    static Everything Now()
    {
        // The initialisers follow the order in which the members are declared; three neighbours
        // are plain byte vectors, so a swapped pair would still compile.
        return {ProgramTables::Now(),
                {g_Alpha.table.begin(), g_Alpha.table.end()},
                {g_BigFade.table.begin(), g_BigFade.table.end()},
                {g_Sky.table.begin(), g_Sky.table.end()},
                alpha_table_colours,
                g_BigFadeBitmap.get(),
                g_SkyBitmap.get()};
    }
    // Compares member by member, so a new member is covered as soon as Now() fills it.
    bool operator==(const Everything&) const = default;
};

// What the inspector must say of a cell, straight from the core.
QString Inspection(TableKind kind, std::span<const std::uint8_t> table, QPoint cell, std::uint8_t opacity)
{
    // Built once, on the first call, and shared by the calls after it; the test that walks over
    // whole previews calls this for thousands of points.
    static const LabConverter converter;
    const std::optional<CellInspection> inspection =
        InspectCell(kind, g_Palette, table, cell.x(), cell.y(), TableSettings{opacity}, converter);
    // A cell the core has nothing to say of gives an empty string, which is also what a preview
    // shows outside its table. Trimming takes off the white space around the core's text, as the
    // hover text has none there.
    return inspection ? QString::fromStdString(InspectionText(*inspection)).trimmed() : QString();
}

// Measures the table passed in against the palette the window holds at the moment of the call, so
// call it after the action under test, not before. The tests pass 0 as opacity for tables other
// than the ghost.
QString SummaryOf(TableKind kind, std::span<const std::uint8_t> table, std::uint8_t opacity)
{
    return QString::fromStdString(QualitySummaryLine(MeasureTable(kind, g_Palette, table, TableSettings{opacity})));
}

// Builds the table in a ghost of its own, so g_Ghost and the window stay as they are. The result
// is the bare table bytes, with no note of the opacity.
Bytes GhostAt(const CPalette& palette, std::uint8_t opacity)
{
    CGhost ghost;
    ghost.UpdateTable(palette, opacity);
    return {ghost.table.begin(), ghost.table.end()};
}

// Takes a point in the box's own logical pixels. No button is held, so the box sees a hover and
// not a drag, and sendEvent delivers the event before it returns, so the hover text can be read
// straight away.
void MoveMouse(PictureBox& box, QPointF at)
{
    QMouseEvent move(QEvent::MouseMove, at, box.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
}

// Entries on a coarse grid of the colour cube, every one distinct.
CPalette GridPalette()
{
    CPalette palette;
    // Red changes fastest, then green, then blue: entry 77 gets red 77 % 8 * 36 = 180, green 9 % 8
    // * 36 = 36 and blue 1 * 85 = 85. The largest values are 252, 252 and 255, so nothing
    // overflows a byte.
    for (int i = 0; i < kPaletteEntries; ++i)
        palette.entries[i] = {std::uint8_t(i % 8 * 36), std::uint8_t(i / 8 % 8 * 36), std::uint8_t(i / 64 * 85)};
    return palette;
}

// Divides rounding down, for a positive divisor. Plain division rounds towards zero, so -1 / 4
// would be 0 and a point just left of a table would count as its first column; here -1, 4 gives
// -((1 + 3) / 4) = -1, and -5, 4 gives -2.
int FloorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// An imported bitmap's colours: column x has colour x % count.
template <int count> QRgb StripeColour(int x, int)
{
    const std::uint32_t argb = DistinctColours(count)[x % count];
    // Forces full opacity whatever the top byte holds, so the stripes are told apart by red, green
    // and blue alone.
    return argb | 0xff000000u;
}

// Adds to the table tab fixture what these tests share: reading the text windows that were shown,
// and loading a file through a button.
class AnalysisWindowTest : public TableTabTest {
protected:
    // The tool tip belongs to the application and not to the window, so one left by a hover would
    // outlast its test. Being in the destructor, this also runs after a failed assertion has ended
    // the test early.
    ~AnalysisWindowTest() override { QToolTip::hideText(); }

    // The text windows shown, as title and text.
    std::vector<std::pair<QString, QString>> Texts() const
    {
        // Keeps the order in which the windows were shown and skips the other kinds of prompt, so
        // a test that must rule those out checks the size of prompts.calls as well.
        std::vector<std::pair<QString, QString>> texts;
        for (const FakePrompts::Call& call : prompts.calls)
            if (call.kind == Kind::Text)
                texts.emplace_back(call.request.title, call.text);
        return texts;
    }

    void Load(const char* button, const std::string& file)
    {
        // The answer has to be waiting before the click, because the button's handler asks for the
        // file while Click runs.
        prompts.AnswerFile(QFile(file));
        Click(button);
    }
};

TEST_F(AnalysisWindowTest, HoveringTheCentreOfACellShowsWhatTheInspectorSaysOfIt)
{
    // The patterns make neighbouring cells hold different bytes, so text for the wrong cell shows.
    // In the BigFade, 256 wide, one step right adds 7 and one step down adds 256 * 7 % 251 = 35,
    // both modulo 251.
    Bytes bigFade(kBigFadeBytes), sky(kSkyBytes);
    for (std::size_t i = 0; i < bigFade.size(); ++i)
        bigFade[i] = std::uint8_t(i * 7 % 251);
    for (std::size_t i = 0; i < sky.size(); ++i)
        sky[i] = std::uint8_t(i * 5 % 160); // also bytes that name no entry
    WriteAll(File("bigfade.dat"), bigFade);
    WriteAll(File("sky.dat"), sky);
    OpenWithPalette();
    Load("ctrlLoadBigFade", "bigfade.dat");
    Load("ctrlLoadSky", "sky.dat");
    // Opening and loading may leave entries behind; from here on the log and the prompts are to
    // show the effect of hovering alone.
    log.Clear();
    prompts.calls.clear();
    // The inspector reads the ghost at the opacity it was built at, not at
    // where the track bar has moved since.
    Find<QSlider>("ctrlGhostOpacity")->setValue(20);
    // The spans view the global tables the previews draw from. For the ghost, x is the entry on
    // top and y the one underneath, so {200, 4} reads "under entry 4, over entry 200".
    const struct {
        const char* page;
        const char* box;
        TableKind kind;
        std::span<const std::uint8_t> table;
        double side; // logical pixels a cell in the design's box
        QPoint cell;
        const char* heading;
    } rows[] = {
        {"tabPage7", "ctrlFadePic", TableKind::Fade, g_Fade.table, 4, {17, 40}, "Fade, level 40, entry 17"},
        {"tabPage5",
         "ctrlGhostPic",
         TableKind::Ghost,
         g_Ghost.table,
         2,
         {200, 4},
         "Ghost, under entry 4, over entry 200, opacity 66 %"},
        {"tabPage6", "ctrlCliffPic", TableKind::Cliff, g_Cliff.table, 4, {100, 63}, "Cliff, level 63, column 100"},
        {"tabPage2",
         "ctrlBigFadeSrcBitmap",
         TableKind::BigFade,
         g_BigFade.table,
         2,
         {10, 700},
         "BigFade, pixel (10, 700)"},
        {"tabPage3", "ctrlSkyPic", TableKind::Sky, g_Sky.table, 1, {511, 3}, "Sky, pixel (511, 3)"},
    };
    const Everything before = Everything::Now();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.heading);
        ShowPage(row.page);
        auto* box = Find<PictureBox>(row.box);
        // Aims at the middle of the cell: column 17, level 40 at four pixels a cell is the point
        // (17.5 * 4, 40.5 * 4) = (70, 162).
        MoveMouse(*box, QPointF((row.cell.x() + 0.5) * row.side, (row.cell.y() + 0.5) * row.side));
        // 66 is the opacity the ghost was built at when the palette was loaded. The track bar
        // stands at 20 by now, so a box that read the bar would fail in the ghost's row.
        const QString expected = Inspection(row.kind, row.table, row.cell, 66);
        // Checks the expected text itself against a heading written out by hand. Without this, a
        // core function that mixed up column and line would agree with itself on both sides of the
        // next comparison.
        EXPECT_TRUE(expected.startsWith(QString::fromLatin1(row.heading) + QLatin1Char('\n')))
            << expected.toStdString();
        EXPECT_EQ(box->HoverText(), expected);
        EXPECT_TRUE(box->toolTip().startsWith(QStringLiteral("<pre")));
        // The tip is rich text inside a pre element, so the plain text appears there with its
        // special characters escaped.
        EXPECT_TRUE(box->toolTip().contains(expected.toHtmlEscaped()));
    }
    EXPECT_TRUE(Everything::Now() == before) << "inspecting changes nothing";
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(prompts.calls.empty());
}

TEST_F(AnalysisWindowTest, OutsideTheDrawnTableAndAfterTheMouseLeavesTheInspectorSaysNothing)
{
    OpenWithPalette();
    ShowPage("tabPage7");
    auto* fade = Find<PictureBox>("ctrlFadePic");
    // The fade is 256 by 64 cells, 1024 by 256 pixels at this scale, which leaves (1100 - 1024) /
    // 2 = 38 at the sides and (300 - 256) / 2 = 22 above and below.
    fade->resize(1100, 300); // the table centred at (38, 22), four pixels a cell
    MoveMouse(*fade, QPointF(38 + 4 * 17 + 1, 22 + 2));
    EXPECT_TRUE(fade->HoverText().startsWith(QStringLiteral("Fade, level 0, entry 17\n")));
    // One point just past each edge: left, top, right and bottom. The table covers x from 38 to
    // 1061 and y from 22 to 277, so 38 + 1024 and 22 + 256 are the first pixels outside.
    for (const QPointF outside :
         {QPointF(37, 100), QPointF(500, 21), QPointF(38 + 1024, 100), QPointF(500, 22 + 256)}) {
        MoveMouse(*fade, outside);
        EXPECT_EQ(fade->HoverText(), QString()) << outside.x() << ", " << outside.y();
        EXPECT_EQ(fade->toolTip(), QString());
    }
    // Back onto the table first: the points before this left the text empty, so the leave event
    // would otherwise have nothing to clear and the check would prove nothing.
    MoveMouse(*fade, QPointF(100, 100));
    ASSERT_FALSE(fade->HoverText().isEmpty());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(fade, &leave);
    EXPECT_EQ(fade->HoverText(), QString());
    EXPECT_EQ(fade->toolTip(), QString());

    // Nothing loaded or imported: the BigFade and sky previews draw nothing.
    for (const char* name : {"ctrlBigFadeSrcBitmap", "ctrlSkyPic"}) {
        SCOPED_TRACE(name);
        auto* box = Find<PictureBox>(name);
        MoveMouse(*box, QPointF(5, 5));
        EXPECT_EQ(box->HoverText(), QString());
    }
}

// The mouse at any point names the very cell the preview paints there, at
// ratio 1 and on screens of higher density; the placements are those the
// golden preview checks pin.
TEST_F(AnalysisWindowTest, TheCellUnderAPointIsTheCellDrawnThereAtEveryRatio)
{
    Bytes bigFade(kBigFadeBytes), sky(kSkyBytes);
    for (std::size_t i = 0; i < bigFade.size(); ++i)
        bigFade[i] = std::uint8_t(i * 11 % 256);
    for (std::size_t i = 0; i < sky.size(); ++i)
        sky[i] = std::uint8_t(i * 3 % 256);
    WriteAll(File("bigfade.dat"), bigFade);
    WriteAll(File("sky.dat"), sky);
    OpenWithPalette();
    Load("ctrlLoadBigFade", "bigfade.dat");
    Load("ctrlLoadSky", "sky.dat");
    // Changes the size of the BigFade box, so it comes before the rows that leave the box as the
    // tab sized it.
    Find<QSlider>("ctrlBigFadeZoom")->setValue(3); // the preview's box follows, 768 x 3456
    const PaletteEntries& entries = g_Palette.entries;
    // The sky table stores an entry less the first of its range, so byte 3 stands for entry 112 +
    // 3 = 115. Its bytes therefore can't index the palette directly and need a colour list of
    // their own.
    const PaletteEntries skyColours = SkyByteColours(g_Palette.entries);
    const struct {
        const char* name;
        const char* box;
        TableKind kind;
        std::span<const std::uint8_t> table;
        // A reference, so the palette and skyColours must stay in place while the rows are in use.
        const PaletteEntries& colours;
        int width;
        QSize size; // none: as the tab sized it
        double ratio;
        // Counted in device pixels, unlike size. A ghost in a 600 x 400 box at ratio 2 has 1200 x
        // 800 device pixels; 800 / 256 gives 3 a cell, 768 in all, and margins of 216 and 16. A
        // negative corner means cropping: the fade, 1024 wide, in a box of 1000 starts at -12.
        PreviewPlacement placement;
    } rows[] = {
        {"fade, the design's box",
         "ctrlFadePic",
         TableKind::Fade,
         g_Fade.table,
         entries,
         256,
         {1024, 256},
         1,
         {{0, 0}, 4}},
        {"fade at ratio 2", "ctrlFadePic", TableKind::Fade, g_Fade.table, entries, 256, {1024, 256}, 2, {{0, 0}, 8}},
        {"fade cropped", "ctrlFadePic", TableKind::Fade, g_Fade.table, entries, 256, {1000, 250}, 1, {{-12, -3}, 4}},
        {"fade cropped at ratio 2",
         "ctrlFadePic",
         TableKind::Fade,
         g_Fade.table,
         entries,
         256,
         {1000, 250},
         2,
         {{-24, -6}, 8}},
        {"ghost, the design's box",
         "ctrlGhostPic",
         TableKind::Ghost,
         g_Ghost.table,
         entries,
         256,
         {512, 512},
         1,
         {{0, 0}, 2}},
        {"ghost at ratio 2", "ctrlGhostPic", TableKind::Ghost, g_Ghost.table, entries, 256, {512, 512}, 2, {{0, 0}, 4}},
        {"ghost at ratio 1.25",
         "ctrlGhostPic",
         TableKind::Ghost,
         g_Ghost.table,
         entries,
         256,
         {512, 512},
         1.25,
         {{64, 64}, 2}},
        {"ghost between scales at ratio 2",
         "ctrlGhostPic",
         TableKind::Ghost,
         g_Ghost.table,
         entries,
         256,
         {600, 400},
         2,
         {{216, 16}, 3}},
        {"cliff at ratio 2",
         "ctrlCliffPic",
         TableKind::Cliff,
         g_Cliff.table,
         entries,
         kCliffWidth,
         {512, 256},
         2,
         {{0, 0}, 8}},
        {"cliff centred",
         "ctrlCliffPic",
         TableKind::Cliff,
         g_Cliff.table,
         entries,
         kCliffWidth,
         {600, 300},
         1,
         {{44, 22}, 4}},
        {"BigFade at zoom 3, ratio 2",
         "ctrlBigFadeSrcBitmap",
         TableKind::BigFade,
         g_BigFade.table,
         entries,
         kBigFadeWidth,
         {},
         2,
         {{0, 0}, 6}},
        {"sky at ratio 1.25: a device pixel a cell",
         "ctrlSkyPic",
         TableKind::Sky,
         g_Sky.table,
         skyColours,
         kSkySide,
         {},
         1.25,
         {{0, 0}, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* box = Find<PictureBox>(row.box);
        // A row without a size holds a default QSize, which counts as empty, so the box keeps the
        // size the tab gave it.
        if (!row.size.isEmpty())
            box->resize(row.size);
        // Proves first that the picture really lies at this placement. The text is then checked
        // against the same placement, and the two together tie the cell named to the cell drawn.
        ASSERT_TRUE(ShowsTable(RenderAtRatio(*box, row.ratio), row.table, row.width, row.colours, row.placement));
        const int height = static_cast<int>(row.table.size()) / row.width;
        int checked = 0;
        for (int y = 0; y < box->height(); y += 5) {
            for (int x = 0; x < box->width(); x += 5) {
                // Also points between logical pixels, as a dense screen reports them.
                const QPointF point(x + (x / 5 % 2) * 0.5, y + (y / 5 % 2) * 0.5);
                // From logical to device pixels, then from the table's corner to a cell. For the
                // fade cropped at ratio 2, x = 5.5 is device pixel 11, which lies 11 + 24 = 35
                // pixels into the table, and 35 / 8 is column 4.
                const int column =
                    FloorDiv(int(std::floor(point.x() * row.ratio)) - row.placement.topLeft.x(), row.placement.cell);
                const int line =
                    FloorDiv(int(std::floor(point.y() * row.ratio)) - row.placement.topLeft.y(), row.placement.cell);
                const bool inside = column >= 0 && line >= 0 && column < row.width && line < height;
                const QString expected = inside ? Inspection(row.kind, row.table, {column, line}, 66) : QString();
                // TextAt takes the ratio as an argument, so a dense screen can be tried without
                // having one. The assertion ends the test at the first wrong point instead of
                // reporting thousands.
                ASSERT_EQ(box->TextAt(point, row.ratio), expected) << "at " << point.x() << ", " << point.y();
                ++checked;
            }
        }
        // Guards against a box so small that the loops pass having compared next to nothing.
        EXPECT_GT(checked, 1000);
    }
}

TEST_F(AnalysisWindowTest, ImportedBitmapsShowThePixelItsColourAndTheEntryGenerateWrites)
{
    OpenWithPalette();
    WritePicture(File("sky.png"), kSkySide, kSkySide, StripeColour<kSkyColours>);
    WritePicture(File("bigfade.png"), kBigFadeWidth, kBigFadeHeight, StripeColour<kBigFadeColours>);
    const struct {
        const char* title;
        const char* page;
        const char* importButton;
        const char* addButton;
        const char* generateButton;
        const char* box;
        const char* file;
        int zoom;
        QPoint pixel;
        int first; // the entries the colours go to
        int count;
        // Subtracted when the written file is compared: entry 115 of the sky is byte 3, while the
        // BigFade stores the entry number itself.
        int byteOffset; // what the table stores for entry e: e - byteOffset
    } rows[] = {
        {"Sky",
         "tabPage3",
         "ctrlLoadSkyBitmap",
         "ctrlSkyGeneratePal",
         "ctrlGenerateSky",
         "ctrlSkyPic",
         "sky.png",
         1,
         {20, 5},
         kSkyFirstEntry,
         kSkyColours,
         kSkyFirstEntry},
        {"BigFade",
         "tabPage2",
         "ctrlLoadBigFadeBitmap",
         "ctrlBigFadeGeneratePal",
         "ctrlGenerateBigFade",
         "ctrlBigFadeSrcBitmap",
         "bigfade.png",
         2,
         {75, 1000},
         0,
         kBigFadeColours,
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        ShowPage(row.page);
        Load(row.importButton, row.file);
        auto* box = Find<PictureBox>(row.box);
        // The pixel's middle at the preview's zoom: BigFade pixel (75, 1000) at zoom 2 is the
        // point (151, 2001).
        const QPointF centre((row.pixel.x() + 0.5) * row.zoom, (row.pixel.y() + 0.5) * row.zoom);
        // Read back from the picture file, so the expectation rests on what was imported and not
        // on the function that drew the stripes.
        const QRgb colour = QImage(QFile(row.file)).pixel(row.pixel);
        const std::string heading =
            std::string(row.title) + " bitmap, pixel (" + std::to_string(row.pixel.x()) + ", " +
            std::to_string(row.pixel.y()) + ")\n  colour:   " +
            ColourText(RGB{std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)), std::uint8_t(qBlue(colour))}) +
            "\n  entry:    ";
        MoveMouse(*box, centre);
        const std::string notHeld = std::string("none of ") + std::to_string(row.first) + "-" +
                                    std::to_string(row.first + row.count - 1) + " holds this colour; ";
        const std::string before = box->HoverText().toStdString();
        // rfind with start position 0 can match at the very beginning and nowhere else, which
        // makes this a test for a prefix. What follows the semicolon is left unchecked.
        EXPECT_EQ(before.rfind(heading + notHeld, 0), 0u) << before << "\nnot yet in the palette";

        Click(row.addButton);
        // Looks for the colour through the row's own range. qRgb sets alpha to 255, so the
        // picture's colour gets the same alpha before the two are compared. The bound is tested
        // first, and if the loop reaches it the assertion below fails.
        int entry = row.first;
        while (entry < row.first + row.count && qRgb(g_Palette.entries[entry].r, g_Palette.entries[entry].g,
                                                     g_Palette.entries[entry].b) != (colour | 0xff000000u))
            ++entry;
        ASSERT_LT(entry, row.first + row.count) << "Add to Palette put the colour in the range";
        // Goes to another pixel and back, so that the text read next comes from a hover made after
        // the palette changed.
        MoveMouse(*box, QPointF(0, 0));
        MoveMouse(*box, centre);
        const std::string after = box->HoverText().toStdString();
        EXPECT_EQ(after.rfind(heading + std::to_string(entry) + ", which Generate", 0), 0u) << after;
        // The byte is named where it differs from the entry, so the BigFade text ends after
        // "writes".
        const std::string asByte = row.byteOffset == 0 ? "" : " as byte " + std::to_string(entry - row.byteOffset);
        EXPECT_EQ(after, heading + std::to_string(entry) + ", which Generate " + row.title + " writes" + asByte);

        // The entry named is the one Generate writes for that pixel.
        const std::string writtenFile = std::string("output-files/") + row.title + ".dat";
        prompts.AnswerFile(QFile(writtenFile));
        Click(row.generateButton);
        const Bytes written = ReadAll(File(writtenFile));
        // The first entry tells the two rows apart: 0 is the BigFade, the other the sky.
        const std::size_t width = row.first == 0 ? kBigFadeWidth : kSkySide;
        // Keeps the index in the next line inside the file. For the BigFade pixel it is 1000 * 256
        // + 75 = 256075.
        ASSERT_GT(written.size(), row.pixel.y() * width + row.pixel.x());
        EXPECT_EQ(written[row.pixel.y() * width + row.pixel.x()], entry - row.byteOffset);
    }
}

TEST_F(AnalysisWindowTest, TheGhostIsInspectedAtTheOpacityALoadedFileWasMadeAt)
{
    OpenWithPalette();
    // The file holds the table's bytes and no opacity, so the 37 expected below has to be found
    // from the bytes.
    WriteAll(File("ghost37.dat"), GhostAt(DistinctPalette(), 37));
    ShowPage("tabPage5");
    Load("ctrlLoadGhost", "ghost37.dat");
    EXPECT_EQ(Window().tabPage5->TableOpacity(), 37);
    auto* box = Find<PictureBox>("ctrlGhostPic");
    MoveMouse(*box, QPointF(2 * 9 + 1, 2 * 3 + 1));
    EXPECT_EQ(box->HoverText(), Inspection(TableKind::Ghost, g_Ghost.table, {9, 3}, 37));
    EXPECT_TRUE(box->HoverText().startsWith(QStringLiteral("Ghost, under entry 3, over entry 9, opacity 37 %\n")));
    EXPECT_TRUE(box->HoverText().contains(QStringLiteral("gives this byte")));
}

TEST_F(AnalysisWindowTest, TheGhostSummaryFollowsUpdatePreviewAfterTheHandlerHasReturned)
{
    OpenWithPalette();
    ShowPage("tabPage5");
    auto* summary = Find<SummaryLabel>("ctrlGhostQuality");
    ASSERT_TRUE(SummaryRefreshed(summary));
    EXPECT_EQ(summary->text(), SummaryOf(TableKind::Ghost, g_Ghost.table, 66)) << "the load step's table";
    QString last = summary->text();
    // Both values differ from the 66 the first table was built at and from each other, so each
    // update has to change the line.
    for (const int opacity : {40, 80}) {
        SCOPED_TRACE(opacity);
        Find<QSlider>("ctrlGhostOpacity")->setValue(opacity);
        Click("ctrlGhostUpdatePreview");
        // Must be checked straight after the click, before anything waits: the old text still
        // stands and the label knows that it is out of date.
        EXPECT_TRUE(summary->Pending()) << "the handler returns first; the line follows";
        EXPECT_EQ(summary->text(), last);
        ASSERT_TRUE(SummaryRefreshed(summary));
        // The expected table is built apart from the window, from the same palette and the opacity
        // just set, so a g_Ghost that was not rebuilt would show.
        EXPECT_EQ(summary->text(),
                  SummaryOf(TableKind::Ghost, GhostAt(g_Palette, std::uint8_t(opacity)), std::uint8_t(opacity)));
        EXPECT_TRUE(summary->text().startsWith(QStringLiteral("Ghost: 65536 cells, ")));
        EXPECT_NE(summary->text(), last);
        last = summary->text();
    }
    EXPECT_EQ(log.Text(), "");
}

TEST_F(AnalysisWindowTest, EverySummaryLineFollowsWhatChangesItsTable)
{
    ASSERT_TRUE(WritePaletteFile(DistinctPalette(), File("input-files/pal0-1.dat")));
    OpenWithPalette();
    Bytes fade(kFadeBytes);
    for (std::size_t i = 0; i < fade.size(); ++i)
        fade[i] = std::uint8_t(i % 253);
    WriteAll(File("fade.dat"), fade);
    WriteAll(File("ghost37.dat"), GhostAt(DistinctPalette(), 37));
    // The cliff picture is 128 by 64, so red ends at 2 * 127 = 254 and green at 4 * 63 = 252, both
    // within a byte.
    WritePicture(File("cliff.png"), kCliffWidth, kCliffHeight, [](int x, int y) { return qRgb(2 * x, 4 * y, 9); });
    // The same colours with two of them under each other's number: a table left over from the
    // first palette would refer to the wrong entries.
    CPalette other = DistinctPalette();
    std::swap(other.entries[3], other.entries[200]);
    ASSERT_TRUE(WritePaletteFile(other, File("other.dat")));

    // The rows run in order in one window and build on each other. Regenerate Cliff and the Alpha
    // row expect tables of the palette that the Load Palette row brought in, and the empty line in
    // the last row proves something because the row before it filled that line.
    const struct {
        const char* name;
        std::function<void()> act;
        const char* label;
        // A function and not a ready string, so that it is worked out after act has run and reads
        // the global tables and palette as they are then.
        std::function<QString()> expected;
    } rows[] = {
        {"the load step's fade", [] {}, "ctrlFadeQuality", [] { return SummaryOf(TableKind::Fade, g_Fade.table, 0); }},
        {"the load step's cliff", [] {}, "ctrlCliffQuality",
         [] { return SummaryOf(TableKind::Cliff, g_Cliff.table, 0); }},
        {"no alpha table yet", [] {}, "ctrlAlphaQuality", [] { return QString(); }},
        {"Load Fade", [&] { Load("ctrlLoadFade", "fade.dat"); }, "ctrlFadeQuality",
         [&] { return SummaryOf(TableKind::Fade, fade, 0); }},
        {"Load Ghost of a table made at 37", [&] { Load("ctrlLoadGhost", "ghost37.dat"); }, "ctrlGhostQuality",
         [] { return SummaryOf(TableKind::Ghost, g_Ghost.table, 37); }},
        {"Load Cliff Bitmap", [&] { Load("ctrlLoadCliffBitmap", "cliff.png"); }, "ctrlCliffQuality",
         [] { return SummaryOf(TableKind::Cliff, g_Cliff.table, 0); }},
        {"Load Palette rebuilds the fade", [&] { Load("ctrlLoadPalette", "other.dat"); }, "ctrlFadeQuality",
         [&] {
             // Built afresh from the new palette instead of read from g_Fade, so the row fails if
             // loading a palette leaves the fade as it was.
             CFade rebuilt;
             rebuilt.UpdateTable(other);
             return SummaryOf(TableKind::Fade, rebuilt.table, 0);
         }},
        {"Regenerate Cliff", [&] { Click("ctrlCliffRegenerate"); }, "ctrlCliffQuality",
         [&] {
             CCliff rebuilt;
             rebuilt.Generate(other);
             return SummaryOf(TableKind::Cliff, rebuilt.table, 0);
         }},
        {"Generate Alpha from the window's palette",
         [&] {
             // This button asks where to save, so its answer too is set before the click.
             prompts.AnswerFile(QFile("output-files/al0-1.dat"));
             Click("ctrlGenerateAlphaGlobalPalette");
         },
         "ctrlAlphaQuality",
         [&] {
             CAlpha rebuilt;
             rebuilt.UpdateTable(other);
             return SummaryOf(TableKind::Alpha, rebuilt.table, 0);
         }},
        {"the Alpha tab's Generate Alpha, from a game palette", [&] { Click("ctrlCreateAlphaDat"); },
         "ctrlAlphaQuality", [] { return QString(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.act();
        auto* label = Find<SummaryLabel>(row.label);
        ASSERT_TRUE(SummaryRefreshed(label));
        EXPECT_EQ(label->text(), row.expected());
    }
}

TEST_F(AnalysisWindowTest, ThePaletteCheckLineNamesDuplicatesUnusedEntriesAndNearDuplicates)
{
    CPalette palette = GridPalette();
    // Entry 9 becomes an exact copy of entry 5. Entries 30 and 31 become near copies: entry 20 is
    // (144, 72, 0), so entry 30 is (144, 72, 1). Blue is 0 in entries 20 and 21, so adding 1 can't
    // overflow.
    palette.entries[9] = palette.entries[5];
    palette.entries[30] = {palette.entries[20].r, palette.entries[20].g, std::uint8_t(palette.entries[20].b + 1)};
    palette.entries[31] = {palette.entries[21].r, palette.entries[21].g, std::uint8_t(palette.entries[21].b + 1)};
    ASSERT_TRUE(WritePaletteFile(palette, File("pal.dat")));
    // The palette file has to be in place before the window opens, because the line is checked
    // with no Load click in between.
    Open();
    auto* line = Find<SummaryLabel>("ctrlPaletteCheck");
    ASSERT_TRUE(SummaryRefreshed(line));
    const NearestColourSearch search(palette.Bytes());
    // Fade, ghost and cliff are worked out again from the test's own palette, with the ghost at
    // 66, the opacity of the window's first build. An entry counts as unused if none of the three
    // refers to it.
    const Bytes fade = RegenerateTable(TableKind::Fade, palette, TableSettings{66}, search);
    const Bytes ghost = RegenerateTable(TableKind::Ghost, palette, TableSettings{66}, search);
    const Bytes cliff = RegenerateTable(TableKind::Cliff, palette, TableSettings{66}, search);
    // The spans view the three vectors above, which must therefore outlive the check.
    const std::array<std::span<const std::uint8_t>, 3> usedBy{fade, ghost, cliff};
    const PaletteCheck check = CheckPalette(palette, usedBy, {});
    // More than one pair is also what makes the plural "pairs" in the expected line right.
    ASSERT_GT(check.nearDuplicates.size(), 1u) << "entries 20 and 30 at least";
    // Entries 5 and 9 hold the same colour and the search settles on 5, so 9 is the one left over.
    // The exact list also shows that no other entry is unused.
    ASSERT_EQ(check.unused, std::vector<std::uint8_t>{9}) << "the duplicate the search never picks";
    EXPECT_EQ(line->text(), QStringLiteral("Palette check: 1 duplicate entry, 1 entry unused by fade, ghost and "
                                           "cliff, %1 near-duplicate pairs (ΔE2000 below 1.00).")
                                .arg(check.nearDuplicates.size()));

    ASSERT_TRUE(WritePaletteFile(GridPalette(), File("grid.dat")));
    Load("ctrlLoadPalette", "grid.dat");
    ASSERT_TRUE(SummaryRefreshed(line));
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("Palette check: no duplicate entries, ")))
        << line->text().toStdString();
}

TEST_F(AnalysisWindowTest, QualityReportShowsTheWholeReportWithTheImportedBitmapsAndChangesNothing)
{
    OpenWithPalette();
    WritePicture(File("sky.png"), kSkySide, kSkySide, StripeColour<kSkyColours>);
    Load("ctrlLoadSkyBitmap", "sky.png");
    // Update Preview is not clicked, so the ghost table stays as it was built while the bar says
    // 30. The report goes by the bar, unlike the inspector, which goes by the table.
    Find<QSlider>("ctrlGhostOpacity")->setValue(30);
    log.Clear();
    prompts.calls.clear();
    const Everything before = Everything::Now();
    Click("ctrlQualityReport");
    // The null pointer stands for the BigFade bitmap, which this test never imports.
    const QualityReport report =
        MakeQualityReport(g_Palette, TableSettings{30}, CheckBitmaps{nullptr, g_SkyBitmap.get()});
    const std::string expected = QualityReportText(report, "the window's palette, loaded from " + File("pal.dat"));
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].first, QStringLiteral("Quality Report"));
    EXPECT_EQ(Texts()[0].second.toStdString(), expected);
    // These two searches test the expected text itself, so the comparison above can't pass on a
    // report that lacks the ghost's opacity or the bitmap's section. All 16 sky colours are
    // missing because Add to Palette was not clicked.
    EXPECT_NE(expected.find("ghost at 30 %"), std::string::npos);
    EXPECT_NE(expected.find("Sky range 112-127: 16 of the bitmap's 16 colours missing"), std::string::npos);
    EXPECT_EQ(prompts.calls.size(), 1u) << "no box";
    EXPECT_TRUE(Everything::Now() == before) << "a report changes nothing";
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files"));
}

TEST_F(AnalysisWindowTest, CompareWithPaletteFindsTheOpacityAndListsEveryChangedByte)
{
    OpenWithPalette();
    CFade fade;
    fade.UpdateTable(g_Palette);
    CCliff cliff;
    cliff.Generate(g_Palette);
    // Takes its own copy of the table and flips the top bit at the given offsets, which changes a
    // byte whatever it held. The offsets must differ from one another, since a second flip would
    // undo the first.
    const auto changed = [](Bytes bytes, std::initializer_list<std::size_t> offsets) {
        for (const std::size_t offset : offsets)
            bytes[offset] ^= 0x80;
        return bytes;
    };
    const struct {
        const char* name;
        const char* page;
        const char* load;
        const char* compare;
        TableKind kind;
        Bytes file;
        const char* title;
        // Parts written out by hand, to check the offsets turned into cells. In the ghost, 256 * 4
        // + 200 = 1224 is under entry 4, over entry 200; in the cliff, 128 columns wide, 128 * 40
        // + 17 = 5137 is level 40, column 17.
        std::vector<std::string> says;
    } rows[] = {
        {"a ghost made at 37",
         "tabPage5",
         "ctrlLoadGhost",
         "ctrlCompareGhost",
         TableKind::Ghost,
         GhostAt(g_Palette, 37),
         "Ghost compared with the palette",
         {"Ghost table at opacity 37 (found: reproduces the file exactly)\n",
          "identical to the table the palette gives\n"}},
        {"that ghost with three bytes changed",
         "tabPage5",
         "ctrlLoadGhost",
         "ctrlCompareGhost",
         TableKind::Ghost,
         changed(GhostAt(g_Palette, 37), {1, 256 * 4 + 200, 65535}),
         "Ghost compared with the palette",
         {"Ghost table at opacity 37 (found: the nearest of 0 to 100, not exact", "3 of 65536 bytes differ\n",
          "  offset 1, under entry 0, over entry 1, opacity 37 %: file ",
          "  offset 1224, under entry 4, over entry 200, opacity 37 %: file ",
          "  offset 65535, under entry 255, over entry 255, opacity 37 %: file "}},
        {"a fade with three bytes changed",
         "tabPage7",
         "ctrlLoadFade",
         "ctrlCompareFade",
         TableKind::Fade,
         changed({fade.table.begin(), fade.table.end()}, {5, 256 * 10 + 20, 16383}),
         "Fade compared with the palette",
         {"3 of 16384 bytes differ\n", "  offset 5, level 0, entry 5: file ",
          "  offset 2580, level 10, entry 20: file ", "  offset 16383, level 63, entry 255: file "}},
        {"a cliff with three bytes changed",
         "tabPage6",
         "ctrlCliffLoad",
         "ctrlCompareCliff",
         TableKind::Cliff,
         changed({cliff.table.begin(), cliff.table.end()}, {0, 128 * 40 + 17, 8191}),
         "Cliff compared with the palette",
         {"3 of 8192 bytes differ\n", "  offset 0, level 0, column 0: file ",
          "  offset 5137, level 40, column 17: file ", "  offset 8191, level 63, column 127: file "}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ShowPage(row.page);
        WriteAll(File("table.dat"), row.file);
        Load(row.load, "table.dat");
        // Cleared after the load, whose own prompt would otherwise be among the calls; the
        // snapshot is likewise taken with the loaded table in place.
        log.Clear();
        prompts.calls.clear();
        const Everything before = Everything::Now();
        Click(row.compare);
        ASSERT_EQ(Texts().size(), 1u);
        EXPECT_EQ(Texts()[0].first, QString::fromLatin1(row.title));
        const std::string text = Texts()[0].second.toStdString();
        // No opacity is passed, so the comparison has to find it from the bytes: 37 exactly for
        // the untouched ghost, and 37 as the nearest for the one with three bytes changed.
        EXPECT_EQ(text, ComparisonText(CompareTable(row.kind, g_Palette, row.file, row.file.size(), std::nullopt,
                                                    kBuiltInAlphaColours)));
        for (const std::string& part : row.says)
            EXPECT_NE(text.find(part), std::string::npos) << "missing: " << part << "\nin:\n" << text;
        EXPECT_TRUE(Everything::Now() == before) << "a comparison changes nothing";
        EXPECT_EQ(log.Text(), "");
    }
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files"));
}

} // namespace
