/*
 * Checks the Cliff page, where the table g_Cliff is filled from a file, a converted picture or the
 * palette, drawn in a preview and written out again. A test opens the window with a palette,
 * queues a file name in prompts, clicks, and compares the table's bytes, the files, the boxes and
 * the log. PaintCounter counts repaints; its first Take throws away those from showing the page,
 * so that the next one belongs to the action alone. Two pages take part, since Generate Cliff sits
 * on tabPage4 and the other cliff controls on tabPage6.
 */
#include "ui/table_tab_fixture.h"

#include "ui/widgets/picture_box.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Kind = FakePrompts::Kind;
using CliffTabTest = TableTabTest;

std::vector<std::uint8_t> Bytes(const CCliff& cliff)
{
    return {cliff.table.begin(), cliff.table.end()};
}

// A cliff picture's colours: a different one in every pixel of the top-left
// 128 x 64, one flat colour elsewhere.
QRgb CliffColour(int x, int y)
{
    if (x >= kCliffWidth || y >= kCliffHeight)
        return qRgb(250, 250, 5);
    // Red gives x and green gives y, so no two pixels share a colour: x ends at 127, giving 254,
    // and y at 63, giving 252. Blue never falls below 128 here, which keeps the flat colour with
    // its blue of 5 apart.
    return qRgb(2 * x, 4 * y, 255 - x);
}

// What Load Cliff Bitmap must make of a picture painted with CliffColour.
std::vector<std::uint8_t> ConvertedCliff(const CPalette& palette)
{
    // Filled row by row, so pixel (x, y) ends up at byte y * 128 + x: pixel (3, 2) is byte 259.
    std::vector<std::uint8_t> table;
    for (int y = 0; y < kCliffHeight; ++y) {
        for (int x = 0; x < kCliffWidth; ++x) {
            const QRgb colour = CliffColour(x, y);
            table.push_back(FindColor(palette.Bytes(), qRed(colour), qGreen(colour), qBlue(colour), 0, 255));
        }
    }
    return table;
}

// The first bytes of a BMP that claims width x height at 24 bits per pixel.
std::vector<std::uint8_t> BmpHeader(std::int32_t width, std::int32_t height)
{
    std::vector<std::uint8_t> bytes(54, 0);
    // Writes the low byte first, as BMP stores its numbers: 8192, which is 0x2000, becomes 0, 32,
    // 0, 0.
    auto put = [&bytes](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = std::uint8_t(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The file is 54 bytes long and its pixels start at byte 54, so it has a header and no pixels
    // at all.
    put(2, 54, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(width), 4);
    put(22, std::uint32_t(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return bytes;
}

TEST_F(CliffTabTest, EveryDialogAsksAsDesignedAndCancellingChangesNothing)
{
    OpenWithPalette();
    // Export on tabPage6 and Generate on tabPage4 ask the same question, though they are different
    // buttons. The row for tabPage4 names no picture.
    const DialogRow rows[] = {
        {"tabPage6", "ctrlCliffLoad", Kind::Open, "Open Cliff", "Cliff|*.dat", false, "", "ctrlCliffPic"},
        {"tabPage6", "ctrlLoadCliffBitmap", Kind::Open, "Open Cliff Bitmap", "Bitmap|*.bmp", false, "", "ctrlCliffPic"},
        {"tabPage6", "ctrlCliffExport", Kind::Save, "Generate Cliff", "Cliff|*.dat", true, "cliff0-", "ctrlCliffPic"},
        {"tabPage4", "ctrlGenerateCliff", Kind::Save, "Generate Cliff", "Cliff|*.dat", true, "cliff0-", nullptr},
    };
    ExpectDialogsThatCancelToNothing(rows);
}

TEST_F(CliffTabTest, RegenerateCliffRecomputesFromTheCurrentPaletteAndRepaints)
{
    OpenWithPalette();
    ShowPage("tabPage6");
    PaintCounter paints(Find<QWidget>("ctrlCliffPic"));
    paints.Take();
    // Written straight into the palette, behind the window's back, so g_Cliff is out of date until
    // the button is clicked.
    g_Palette.entries[kCliffBlendEntry] = {200, 100, 50};
    Click("ctrlCliffRegenerate");
    CCliff expected;
    expected.Generate(g_Palette);
    EXPECT_EQ(Bytes(g_Cliff), Bytes(expected));
    EXPECT_EQ(paints.Take(), 1);
    EXPECT_TRUE(prompts.calls.empty()) << "no dialog";
    EXPECT_EQ(log.Text(), "");
}

// Only the top-left 128 x 64 pixels count, and Generate Cliff writes them as
// converted: it never recomputes from the palette.
TEST_F(CliffTabTest, GenerateCliffAfterLoadCliffBitmapWritesTheConvertedBytes)
{
    const struct {
        const char* file;
        int width, height;
    } rows[] = {
        {"cliff.bmp", 128, 64},
        {"large.png", 256, 128},
    };
    OpenWithPalette();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        WritePicture(File(row.file), row.width, row.height, CliffColour);
        // A fresh cliff for each row, so the second cannot pass on the bytes the first left in
        // memory. Both rows expect the same bytes, as the larger picture only adds the flat
        // colour.
        g_Cliff = CCliff();
        ShowPage("tabPage6");
        PaintCounter paints(Find<QWidget>("ctrlCliffPic"));
        paints.Take();
        prompts.calls.clear();
        log.Clear();
        prompts.AnswerFile(QFile(row.file));
        Click("ctrlLoadCliffBitmap");
        EXPECT_TRUE(prompts.Boxes().empty());
        EXPECT_EQ(Bytes(g_Cliff), ConvertedCliff(g_Palette));
        EXPECT_EQ(paints.Take(), 1);
        EXPECT_EQ(log.Text(), "") << "a conversion logs nothing";

        prompts.AnswerFile(QFile("output-files/cliff0-4.dat"));
        Click("ctrlGenerateCliff");
        EXPECT_EQ(ReadAll(File("output-files/cliff0-4.dat")), ConvertedCliff(g_Palette));
        EXPECT_EQ(Bytes(g_Cliff), ConvertedCliff(g_Palette));
        EXPECT_EQ(log.Text(), "Generated Cliff\n");
    }
}

TEST_F(CliffTabTest, ExportCliffAsksAsGenerateCliffWritesTheTableAndRepaints)
{
    OpenWithPalette();
    std::vector<std::uint8_t> file(kCliffBytes);
    // The values run down from 255 to 0 and start again every 256 bytes, a pattern that would be
    // lost if the export recomputed the table.
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = std::uint8_t(255 - i % 256);
    WriteAll(File("cliff.dat"), file);
    ShowPage("tabPage6");
    PaintCounter paints(Find<QWidget>("ctrlCliffPic"));
    paints.Take();
    prompts.AnswerFile(QFile("cliff.dat"));
    Click("ctrlCliffLoad");
    EXPECT_EQ(Bytes(g_Cliff), file);
    EXPECT_EQ(paints.Take(), 1);

    prompts.AnswerFile(QFile("output-files/cliff0-5.dat"));
    Click("ctrlCliffExport");
    EXPECT_EQ(prompts.calls.back().request.title, QStringLiteral("Generate Cliff"));
    EXPECT_EQ(ReadAll(File("output-files/cliff0-5.dat")), file) << "a loaded cliff is written byte for byte";
    EXPECT_EQ(log.Text(), "Generated Cliff\n");
    EXPECT_EQ(paints.Take(), 1);
}

TEST_F(CliffTabTest, SavesThatCannotWriteLogTheFailureOnly)
{
    OpenWithPalette();
    // Each row gives the start of the failure line and the success line that must stay out of the
    // log.
    const FailedSave rows[] = {
        {"tabPage4", "ctrlGenerateCliff", "Could not write ", "Generated Cliff"},
        {"tabPage6", "ctrlCliffExport", "Could not write ", "Generated Cliff"},
    };
    ExpectFailedSavesLogged(rows);
}

// Every picture the decoder or the conversion refuses: one error box naming
// the file and why, and no table changed.
TEST_F(CliffTabTest, ABitmapThatCannotBeUsedIsRefusedInABoxAndChangesNothing)
{
    OpenWithPalette();
    // One column short and one row short of 128 x 64, the nearest sizes that must fail.
    WritePicture(File("narrow.bmp"), 127, 64, CliffColour);
    WritePicture(File("low.png"), 128, 63, CliffColour);
    WritePicture(File("whole.bmp"), 128, 64, CliffColour);
    const std::vector<std::uint8_t> whole = ReadAll(File("whole.bmp"));
    WriteAll(File("truncated.bmp"), std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2));
    WriteAll(File("empty.bmp"), {});
    // The header claims 8192 * 8192 * 3 = 201326592 bytes of pixels, and the file holds none.
    WriteAll(File("huge.bmp"), BmpHeader(8192, 8192));
    WriteAll(File("notes.bmp"), std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    fs::create_directory(folder.path() / "folder.bmp");
    const std::string tooSmall = ": Invalid bitmap! Width and height have to be at least 128x64!";
    const struct {
        const char* file;
        std::string reason; // the box's whole text after the path, or empty for the decoder's own reason
    } rows[] = {
        {"narrow.bmp", tooSmall}, {"low.png", tooSmall}, {"truncated.bmp", ""}, {"empty.bmp", ""},
        {"huge.bmp", ""},         {"notes.bmp", ""},     {"folder.bmp", ""},    {"missing.bmp", ""},
    };
    ShowPage("tabPage6");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const ProgramTables before = ProgramTables::Now();
        prompts.calls.clear();
        log.Clear();
        prompts.AnswerFile(QFile(row.file));
        Click("ctrlLoadCliffBitmap");
        const std::vector<QString> boxes = prompts.Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        const std::string box = boxes[0].toStdString();
        const std::string named = "error: " + File(row.file) + ": ";
        // The text must start with the file's name and go on after it. The decoder's wording is
        // left open, but some reason has to be given.
        if (row.reason.empty())
            EXPECT_TRUE(box.rfind(named, 0) == 0 && box.size() > named.size()) << box;
        else
            EXPECT_EQ(box, "error: " + File(row.file) + row.reason);
        EXPECT_TRUE(ProgramTables::Now() == before) << "the cliff table keeps its contents";
    }
}

TEST_F(CliffTabTest, DroppedFilesLoadOrImportAsTheButtonsDoAndAnythingElseIsRefused)
{
    OpenWithPalette();
    WriteAll(File("cliff.dat"), std::vector<std::uint8_t>(kCliffBytes, 77));
    WritePicture(File("cliff.png"), 128, 64, CliffColour);
    WritePicture(File("small.png"), 64, 64, CliffColour);
    WriteAll(File("broken.bmp"), std::vector<std::uint8_t>{'B', 'M', 1, 2, 3});
    WriteAll(File("notes.txt"), std::vector<std::uint8_t>{'h', 'i'});
    // Refused drops come first and expect no new table, which nullopt stands for; the two good
    // files follow. A missing .dat is logged and gets no box, unlike a bad picture.
    const DropRow rows[] = {
        {"notes.txt",
         {QStringLiteral("error: Only a cliff file (.dat) or a cliff bitmap can be dropped on the Cliff tab.")},
         "",
         std::nullopt},
        {"small.png",
         {QString::fromStdString("error: " + File("small.png") +
                                 ": Invalid bitmap! Width and height have to be at least 128x64!")},
         "",
         std::nullopt},
        {"missing.dat", {}, "Could not open " + File("missing.dat") + ": No such file or directory\n", std::nullopt},
        {"cliff.dat", {}, "", std::vector<std::uint8_t>(kCliffBytes, 77)},
        {"cliff.png", {}, "", ConvertedCliff(DistinctPalette())},
    };
    ExpectDrops("tabPage6", rows, g_Cliff.table);

    // An unreadable picture gets the decoder's box, as the button gives it.
    const ProgramTables before = ProgramTables::Now();
    prompts.calls.clear();
    Drop("tabPage6", QFile("broken.bmp"));
    ASSERT_EQ(prompts.Boxes().size(), 1u);
    EXPECT_EQ(prompts.Boxes()[0].toStdString().rfind("error: " + File("broken.bmp") + ": ", 0), 0u);
    EXPECT_TRUE(ProgramTables::Now() == before);
}

TEST_F(CliffTabTest, ThePreviewShowsEveryCellSharpAtFourTimesCentred)
{
    OpenWithPalette();
    // The last column is the top-left corner and the cell side in device pixels. The table is
    // drawn 512 x 256, so a 600 x 300 box leaves (600 - 512) / 2 = 44 and (300 - 256) / 2 = 22,
    // and a 500 x 240 box gives -6 and -8, cutting the same off each side.
    const PreviewRow rows[] = {
        {"the design's box", {512, 256}, 1, {{0, 0}, 4}},
        {"the design's box at ratio 2", {512, 256}, 2, {{0, 0}, 8}},
        {"a larger box, on white", {600, 300}, 1, {{44, 22}, 4}},
        {"a larger box at ratio 2", {600, 300}, 2, {{88, 44}, 8}},
        {"a smaller box, cropped equally", {500, 240}, 1, {{-6, -8}, 4}},
    };
    ExpectPreviews(*Find<PictureBox>("ctrlCliffPic"), rows, g_Cliff.table, kCliffWidth);
}

TEST_F(CliffTabTest, TheNoteShowsWholeUnderThePreview)
{
    OpenWithPalette();
    QWidget* page = ShowPage("tabPage6");
    auto* note = Find<QWidget>("label1");
    auto* preview = Find<QWidget>("ctrlCliffPic");
    // sizeHint is the room the text asks for, so a narrower label would cut it off.
    EXPECT_GE(note->width(), note->sizeHint().width());
    EXPECT_LE(note->geometry().right(), preview->geometry().right()) << "within the page of " << page->width();
    EXPECT_EQ(note->y(), 277);
}

TEST_F(CliffTabTest, BadCliffFilesAreLoggedAndOnlyAShortFileFillsWhatItHolds)
{
    OpenWithPalette();
    ExpectBadTableFilesHandled("tabPage6", "ctrlCliffLoad", g_Cliff.table);
}

} // namespace
