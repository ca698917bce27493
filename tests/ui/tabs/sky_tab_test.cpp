/*
 * Exercises the Sky tab by importing generated bitmaps and loading table files, then comparing the
 * message boxes, labels, written files and painted pixels with values worked out separately. Most
 * checks run through shared helpers of the base test, which knows the tab by its page, its button
 * names and its global bitmap and table. The tests turn on state that outlives one action: the
 * held bitmap, the sky's staging palette, the main palette and the loaded table. Prompt calls pile
 * up, so a test clears them after an import whose boxes it does not want to count.
 */
#include "ui/bitmap_tab_test_support.h"
#include "ui/tabs/sky_tab.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/theme.h"

#include <QLabel>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr QRgb kMagenta = 0xffff00ffu;

// Everything an action on the Sky tab may change.
struct SkyState {
    std::array<std::uint8_t, kSkyBytes> table;
    std::uint8_t loaded;
    // Compared by address, so a bitmap replaced by another with the same pixels still counts as a
    // change.
    const Image* bitmap;
    std::optional<std::vector<std::uint32_t>> colours;
    PaletteEntries staging;
    PaletteEntries palette;
    QString label;
    bool operator==(const SkyState&) const = default;
};

// Ties the shared bitmap tab checks to the Sky tab. The constructor hands over the globals that
// the tab works on, and Now() supplies the snapshot that tells whether an action changed anything.
class SkyTabTest : public BitmapTabTest<SkyState> {
protected:
    SkyTabTest()
        : BitmapTabTest({"tabPage3", "ctrlLoadSkyBitmap", "ctrlLoadSky", kSkySide, kSkySide, g_SkyBitmap, g_Sky.table,
                         g_Sky.loaded})
    {
    }
    SkyState Now() override
    {
        return {g_Sky.table,          g_Sky.loaded,      g_SkyBitmap.get(),  g_SkyColors,
                g_SkyPalette.entries, g_Palette.entries, CountLabel().text()};
    }
    SkyTab& Tab() { return *Window().tabPage3; }
    QLabel& CountLabel() { return *Tab().ctrlColorsFoundSky; }
    QColor CountColour() { return CountLabel().palette().color(QPalette::WindowText); }
    // Calls the tab's paint handler on an image of the given pixel ratio, so a high-density screen
    // can be checked without having one.
    QImage PaintPreview(double ratio)
    {
        return PaintAt(QSize(512, 512), ratio, [this](QPainter& painter) { Tab().ctrlSkyPic_Paint(painter); });
    }
    QImage PaintColours(double ratio)
    {
        return PaintAt(QSize(256, 256), ratio, [this](QPainter& painter) { Tab().ctrlSkyPalettePic_Paint(painter); });
    }
};

TEST_F(SkyTabTest, FourteenColoursWarnAndLeaveAMagentaCellAtEachEnd)
{
    Open();
    Import(BitmapFile("sky.bmp", 14));

    EXPECT_EQ(CountLabel().text(), QStringLiteral("Colors: 14"));
    EXPECT_EQ(CountColour(), NormalTextColour());
    ASSERT_EQ(prompts.Boxes().size(), 1u);
    const QStringList lines = prompts.Boxes()[0].split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("warning: This sky bitmap doesn't use a full 16 color palette!"));
    EXPECT_EQ(lines[1], QStringLiteral("There are 2 more colors available. Filling remaining colors."));
    EXPECT_EQ(lines[2], QStringLiteral("This is not a fatal error and you may continue."));

    // Sixteen cells less 14 colours leaves two, and the filling puts one at each end: magenta in
    // cells 0 and 15, with the bitmap's colours in 1 to 14.
    std::vector<QRgb> row{kMagenta};
    for (std::uint32_t colour : DistinctColours(14))
        row.push_back(colour);
    row.push_back(kMagenta);
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // A cell is 16 units wide, so 16 of them fill the 256 units of the strip; at ratio 2 each
        // covers 32 pixels.
        EXPECT_EQ(WrongCells(PaintColours(ratio), ColourCells(row), QPoint(0, 0), int(16 * ratio)), 0);
    }
}

TEST_F(SkyTabTest, TheCountLabelFollowsEachImport)
{
    Open();
    const QColor before = CountColour();
    // Makes sure the label does not start in the warning colour, or the first row could pass
    // without the import having changed it.
    ASSERT_NE(before, WarningTextColour());
    // The order matters. The first bitmap of 20 colours meets no picture held before and shows a
    // count of 0 in the warning colour, while the second comes after one of 12 colours was taken
    // and keeps that count in the normal colour.
    const struct {
        int colours;
        const char* text;
        QColor colour;
        const char* box; // empty: none
    } rows[] = {
        {20, "Colors Found: 0", WarningTextColour(),
         "error: Bitmap contains too many colors! Max. amount of colors is 16! Found: 20"},
        {16, "Colors: 16", NormalTextColour(), ""},
        {12, "Colors: 12", NormalTextColour(), "warning: The sky bitmap uses way too few colors. I might freak out."},
        // OK in the refusal box keeps the picture held before, and its count.
        {20, "Colors: 12", NormalTextColour(),
         "error: Bitmap contains too many colors! Max. amount of colors is 16! Found: 20"},
        {15, "Colors: 15", NormalTextColour(),
         "warning: This sky bitmap doesn't use a full 16 color palette!\n"
         "There are 1 more colors available. Filling remaining colors.\n"
         "This is not a fatal error and you may continue."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.colours);
        prompts.calls.clear();
        Import(BitmapFile("sky.bmp", row.colours));
        EXPECT_EQ(CountLabel().text(), QString::fromLatin1(row.text));
        EXPECT_EQ(CountColour(), row.colour);
        // An empty text in the row means that the import must raise no box at all, not a box
        // without words.
        const std::vector<QString> boxes =
            *row.box ? std::vector<QString>{QString::fromLatin1(row.box)} : std::vector<QString>{};
        EXPECT_EQ(prompts.Boxes(), boxes);
    }
}

TEST_F(SkyTabTest, ABitmapOfTheWrongSizeLeavesTheLabelAsItWas)
{
    Open();
    Import(BitmapFile("sky.bmp", 16));
    prompts.calls.clear();
    // One row short of the required height, so the size check has to look at both sides and not
    // just the width.
    Import(BitmapFile("small.bmp", 16, 512, 511));
    EXPECT_EQ(prompts.Boxes(),
              std::vector<QString>{QStringLiteral("error: Invalid bitmap! Width and height have to be 512x512!")});
    EXPECT_EQ(CountLabel().text(), QStringLiteral("Colors: 16"));
    EXPECT_EQ(CountColour(), NormalTextColour());
    // The picture held before is gone after this refusal, although the label still shows its
    // count.
    EXPECT_EQ(g_SkyBitmap, nullptr);
}

TEST_F(SkyTabTest, AddToPaletteCopiesTheSkyRangeOrSaysWhy)
{
    Open();
    g_Palette.entries = RampEntries();
    const PaletteEntries before = g_Palette.entries;
    // Twenty colours are more than the 16 the sky range can take, so there is nothing to add and
    // the palette must stay as it was.
    Import(BitmapFile("many.bmp", 20));
    prompts.calls.clear();
    Click("ctrlSkyGeneratePal");
    EXPECT_EQ(prompts.Boxes(),
              std::vector<QString>{QStringLiteral("error: Invalid bitmap! Expected at least 1 to16 colors!")});
    EXPECT_EQ(g_Palette.entries, before);

    Import(BitmapFile("sky.bmp", 14));
    prompts.calls.clear();
    Click("ctrlSkyGeneratePal");
    EXPECT_TRUE(prompts.calls.empty());
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        // The sky owns the 16 entries from 112 to 127. Those are taken from the staging palette,
        // and the entries on both sides must keep their old colours.
        EXPECT_EQ(g_Palette.entries[i], i >= 112 && i < 128 ? g_SkyPalette.entries[i] : before[i]);
    }
    // With 14 colours the first of the 16 places is a filler, so entry 112 is magenta and the
    // bitmap's own colours begin at 113.
    EXPECT_EQ(g_Palette.entries[112], (RGB{255, 0, 255}));
    CFade fade;
    fade.UpdateTable(g_Palette);
    EXPECT_EQ(g_Fade.table, fade.table) << "the fade follows the palette";
}

TEST_F(SkyTabTest, AddToPaletteBeforeAnyImportSaysNoBitmap)
{
    Open();
    Click("ctrlSkyGeneratePal");
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: No Sky bitmap loaded!")});
}

TEST_F(SkyTabTest, GenerateSkyWithoutAnImageSaysSoWithoutADialog)
{
    Open();
    Click("ctrlGenerateSky");
    ASSERT_EQ(prompts.calls.size(), 1u) << "no dialog";
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: No Sky bitmap loaded!")});
    // The missing bitmap must be noticed before a file name is asked for, so neither a dialog
    // appears nor a file is created.
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files"));
}

// A bitmap refused for its colour count is still held, unlike one of the wrong size, so a sky can
// be generated from it. The file is written and a warning says that the colours are missing from
// the palette.
TEST_F(SkyTabTest, GenerateSkyWorksFromARejectedImageToo)
{
    Open();
    Import(BitmapFile("many.bmp", 20));
    // Removes what the import logged, so that the log checks below see only the lines from
    // generating.
    log.Clear();
    prompts.AnswerFile(QFile("output-files/sky0-3.dat"));
    Click("ctrlGenerateSky");

    EXPECT_EQ(log.TextOf(LogSeverity::Info), "Generated Sky\n");
    const std::string warning = "20 of the 20 colours of the sky bitmap are not in the palette: the sky bitmap was "
                                "refused for its colour count (it needs at most 16), so Add to Palette cannot add "
                                "them; load a bitmap it takes.";
    EXPECT_EQ(log.TextOf(LogSeverity::Warning), warning + "\n") << "written, but not what was meant";
    EXPECT_EQ(prompts.Boxes().back(), QStringLiteral("warning: ") + QString::fromStdString(warning));
    // The expected file is generated straight from the same bitmap and palette, and the two are
    // then compared byte for byte.
    ASSERT_TRUE(CSky().Generate(File("expected.dat"), g_Palette, *g_SkyBitmap));
    EXPECT_EQ(ReadAll(File("output-files/sky0-3.dat")), ReadAll(File("expected.dat")));
}

TEST_F(SkyTabTest, ExportDrawsTheTableThroughTheSkyRange)
{
    Open();
    g_Palette.entries = RampEntries();
    std::vector<std::uint8_t> bytes(kSkyBytes);
    // The product is cut to a byte and wraps round; since 7 is odd, each of the 256 byte values
    // turns up in the table.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i * 7);
    WriteAll(File("sky.dat"), bytes);
    Load(QFile("sky.dat"));
    log.Clear();
    prompts.AnswerFile(QFile("output-files/sky0-3.bmp"));
    Click("ctrlExportSky");

    EXPECT_EQ(log.Text(), "Exported Sky bitmap\n");
    // The same table is exported directly through the main palette, so the comparison shows that
    // the button passes on the right table and colours.
    ASSERT_TRUE(g_Sky.Export(File("expected.bmp"), g_Palette.entries));
    EXPECT_EQ(ReadAll(File("output-files/sky0-3.bmp")), ReadAll(File("expected.bmp")));
}

TEST_F(SkyTabTest, LoadSkyDropsTheImageAndShowsTheTableWithUnnamedBytesAsEntry255)
{
    Open();
    g_Palette.entries = RampEntries();
    Import(BitmapFile("sky.bmp", 16));
    std::vector<std::uint8_t> bytes(kSkyBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i % 512 + i / 512); // every byte value, those past 143 too
    WriteAll(File("table.dat"), bytes);

    Load(QFile("table.dat"));

    EXPECT_EQ(g_SkyBitmap, nullptr);
    QImage cells(kSkySide, kSkySide, QImage::Format_RGB32);
    for (int y = 0; y < kSkySide; ++y) {
        for (int x = 0; x < kSkySide; ++x) {
            const int b = bytes[std::size_t(y) * kSkySide + x];
            // Byte b names entry 112 + b, so 0 shows entry 112 and 143 shows 255. From 144 on the
            // sum would pass the end of the palette, as 112 + 144 = 256, and the preview shows
            // entry 255 instead.
            cells.setPixel(x, y, Rgb(g_Palette.entries[b > 143 ? 255 : 112 + b]));
        }
    }
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(WrongCells(PaintPreview(ratio), cells, QPoint(0, 0), int(ratio)), 0);
    }
    // Loading a table drops the imported image, so generating has no source any more and must
    // refuse, even though a table is loaded.
    prompts.calls.clear();
    Click("ctrlGenerateSky");
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: No Sky bitmap loaded!")});
}

TEST_F(SkyTabTest, ThePreviewShowsTheImportedImageAtItsOwnSize)
{
    Open();
    const QImage cells = CellsOf(*StripedImage(kSkySide, kSkySide, DistinctColours(16)));
    Import(BitmapFile("sky.bmp", 16));
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(WrongCells(PaintPreview(ratio), cells, QPoint(0, 0), int(ratio)), 0);
    }
    // Converted to the format the painted images use, because QImage's comparison would otherwise
    // depend on more than the colours shown.
    const QImage grabbed = Tab().ctrlSkyPic->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed, PaintPreview(1)) << "the widget shows what its paint handler draws";
}

TEST_F(SkyTabTest, WithNoImageAndNoTableThePreviewStaysBlack)
{
    Open();
    const QImage grabbed = Tab().ctrlSkyPic->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage black(512, 512, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(grabbed, black);
    // With no sky colours found yet, the strip is still drawn as a full row of 16 cells and not
    // left unpainted.
    const std::vector<QRgb> row(16, qRgb(0, 0, 0));
    EXPECT_EQ(WrongCells(Tab().ctrlSkyPalettePic->grab().toImage(), ColourCells(row), QPoint(0, 0), 16), 0)
        << "one row of sixteen black cells";
}

TEST_F(SkyTabTest, EachDialogAsksItsOwnQuestionAndCancellingChangesNothing)
{
    Open();
    // Generate Sky refuses without a bitmap before any dialog opens, so one is imported first to
    // let it get as far as asking.
    Import(BitmapFile("sky.bmp", 16));
    using Kind = FakePrompts::Kind;
    ExpectDialogsAndCancelsChangingNothing({
        {"ctrlLoadSkyBitmap", Kind::Open, "Open Sky Bitmap", "Bitmap|*.bmp", "", ""},
        {"ctrlLoadSky", Kind::Open, "Open Sky", "Sky|*.dat", "", ""},
        {"ctrlExportSky", Kind::Save, "Save Sky Bitmap", "Bitmap|*.bmp", "output-files/", "sky0-"},
        {"ctrlGenerateSky", Kind::Save, "Generate Sky", "Sky|*.dat", "output-files/", "sky0-"},
    });
}

TEST_F(SkyTabTest, ABadBitmapGetsAnErrorBoxAndChangesNoPalette)
{
    Open();
    // Gives the tab a held bitmap, a count and staged colours, so that a refused file which
    // disturbed them would be noticed.
    Import(BitmapFile("sky.bmp", 14));
    ExpectBadBitmapsRefused(g_SkyBitmap);
}

TEST_F(SkyTabTest, BadSkyFilesAreLoggedAndReadOnlyAsFarAsTheyGo)
{
    Open();
    ExpectBadTableFilesReadAsFarAsTheyGo();
}

TEST_F(SkyTabTest, DroppedFilesLoadOrImportAsTheirButtonsDo)
{
    Open();
    WriteAll(File("table.dat"), std::vector<std::uint8_t>(kSkyBytes, 5));

    // Dropping a bitmap goes through the same colour checks as the import button, so 14 colours
    // raise the same warning.
    Drop(BitmapFile("sky.bmp", 14));
    EXPECT_EQ(CountLabel().text(), QStringLiteral("Colors: 14"));
    ASSERT_EQ(prompts.Boxes().size(), 1u);
    EXPECT_TRUE(prompts.Boxes()[0].startsWith(QStringLiteral("warning: This sky bitmap doesn't use a full 16")))
        << "the button's checks and boxes";

    Drop(QFile("table.dat"));
    EXPECT_EQ(g_Sky.loaded, 1);
    // A dropped table replaces the bitmap dropped before it, just as loading one through the
    // button does.
    EXPECT_EQ(g_SkyBitmap, nullptr);
    EXPECT_EQ(g_Sky.table[1000], 5);
    // The single call is the warning from the bitmap dropped earlier; the table added no prompt of
    // its own.
    EXPECT_EQ(prompts.calls.size(), 1u) << "no dialog";
}

TEST_F(SkyTabTest, UnreadableAndForeignDropsAreRefused)
{
    Open();
    // Starts from an accepted bitmap of 16 colours, which raises no warning, so the refused drops
    // are tried on a tab that has something to lose.
    Import(BitmapFile("sky.bmp", 16));
    ExpectUnreadableAndForeignDropsRefused(
        QStringLiteral("Only a sky file (.dat) or a sky bitmap can be dropped on the Sky tab."));
}

} // namespace
