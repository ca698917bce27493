/*
 * Checks the Fade page, whose table g_Fade is derived from the palette but can also be replaced by
 * a file. Generate Fade rebuilds the table from the palette before writing it, loading a new
 * palette rebuilds it at once, and Export draws what it holds. Expected tables are made by running
 * CFade on the same palette without the window. File names are queued in prompts ahead of the
 * click, and shared helpers take care of dialogs, drops and failed saves.
 */
#include "ui/table_tab_fixture.h"

#include "ui/widgets/picture_box.h"

namespace {

using Kind = FakePrompts::Kind;
using FadeTabTest = TableTabTest;

std::vector<std::uint8_t> Bytes(const CFade& fade)
{
    return {fade.table.begin(), fade.table.end()};
}

TEST_F(FadeTabTest, EveryDialogAsksAsDesignedAndCancellingChangesNothing)
{
    OpenWithPalette();
    const DialogRow rows[] = {
        {"tabPage7", "ctrlLoadFade", Kind::Open, "Open Fade", "Fade|*.dat", false, "", "ctrlFadePic"},
        {"tabPage7", "ctrlExportFade", Kind::Save, "Save Fade Bitmap", "Bitmap|*.bmp", true, "fade0-", "ctrlFadePic"},
        {"tabPage4", "ctrlGenerateFade", Kind::Save, "Generate Fade", "Fade|*.dat", true, "fade0-", nullptr},
    };
    ExpectDialogsThatCancelToNothing(rows);
}

TEST_F(FadeTabTest, LoadFadeReplacesTheTableAndRepaints)
{
    OpenWithPalette();
    std::vector<std::uint8_t> file(kFadeBytes);
    // Each value stands three times, so row 0 starts at 0 and row 1 at 256 / 3 = 85; swapped or
    // shifted rows would show.
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = std::uint8_t(i / 3);
    WriteAll(File("fade.dat"), file);
    ShowPage("tabPage7");
    PaintCounter paints(Find<QWidget>("ctrlFadePic"));
    paints.Take();
    prompts.AnswerFile(QFile("fade.dat"));
    Click("ctrlLoadFade");
    EXPECT_EQ(Bytes(g_Fade), file);
    EXPECT_EQ(paints.Take(), 1);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(FadeTabTest, GenerateFadeRebuildsFromThePaletteAndWritesIt)
{
    OpenWithPalette();
    // A table of sevens cannot come out right by chance: only a rebuild from the palette gives the
    // expected bytes, both in memory and in the file.
    g_Fade.table.fill(7);
    prompts.AnswerFile(QFile("output-files/fade0-3.dat"));
    Click("ctrlGenerateFade");
    CFade expected;
    expected.UpdateTable(DistinctPalette());
    EXPECT_EQ(Bytes(g_Fade), Bytes(expected));
    EXPECT_EQ(ReadAll(File("output-files/fade0-3.dat")), Bytes(expected));
    EXPECT_EQ(log.Text(), "Generated Fade\n");
}

TEST_F(FadeTabTest, ExportFadeDrawsTheTableThroughThePalette)
{
    OpenWithPalette();
    prompts.AnswerFile(QFile("output-files/fade0-3.bmp"));
    Click("ctrlExportFade");
    EXPECT_EQ(log.Text(), "Exported Fade bitmap\n");
    EXPECT_TRUE(IsTableBitmap(File("output-files/fade0-3.bmp"), g_Fade.table, 256));
}

TEST_F(FadeTabTest, SavesThatCannotWriteLogTheFailureOnly)
{
    OpenWithPalette();
    // The two saves fail with different words, because the bitmap is written through EasyBMP and
    // the table is not.
    const FailedSave rows[] = {
        {"tabPage4", "ctrlGenerateFade", "Could not write ", "Generated Fade"},
        {"tabPage7", "ctrlExportFade", "EasyBMP Error: Cannot open file ", "Exported Fade bitmap"},
    };
    ExpectFailedSavesLogged(rows);
}

// The table at four times its size, centred, cropped equally when the box
// is smaller, on white when it is larger; every cell a square of whole device
// pixels.
TEST_F(FadeTabTest, ThePreviewShowsEveryCellSharpAtFourTimesCentred)
{
    OpenWithPalette();
    // The table is 1024 x 256 at four times. A 1100 x 300 box leaves 38 and 22 on each side, and a
    // 1000 x 200 box cuts 12 and 28 off, hence the negative corners. Ratio 2 doubles both corner
    // and cell.
    const PreviewRow rows[] = {
        {"the design's box", {1024, 256}, 1, {{0, 0}, 4}},
        {"the design's box at ratio 2", {1024, 256}, 2, {{0, 0}, 8}},
        {"a larger box", {1100, 300}, 1, {{38, 22}, 4}},
        {"a larger box at ratio 2", {1100, 300}, 2, {{76, 44}, 8}},
        {"a smaller box", {1000, 200}, 1, {{-12, -28}, 4}},
        {"a smaller box at ratio 2", {1000, 200}, 2, {{-24, -56}, 8}},
    };
    ExpectPreviews(*Find<PictureBox>("ctrlFadePic"), rows, g_Fade.table, 256);
}

TEST_F(FadeTabTest, ThePreviewFollowsANewPaletteAtOnce)
{
    OpenWithPalette();
    CPalette other = DistinctPalette();
    for (RGB& entry : other.entries)
        entry.g = std::uint8_t(255 - entry.g);
    ASSERT_TRUE(WritePaletteFile(other, File("other.dat")));
    prompts.AnswerFile(QFile("other.dat"));
    Click("ctrlLoadPalette");
    CFade expected;
    expected.UpdateTable(other);
    // The table is settled first, since the picture is then compared with the new table and the
    // new colours together.
    ASSERT_EQ(Bytes(g_Fade), Bytes(expected));
    EXPECT_TRUE(ShowsTable(RenderAtRatio(*Find<PictureBox>("ctrlFadePic"), 1), expected.table, 256, other.entries,
                           {{0, 0}, 4}));
}

TEST_F(FadeTabTest, ADroppedFadeFileLoadsAndAnythingElseIsRefused)
{
    OpenWithPalette();
    WriteAll(File("fade.dat"), std::vector<std::uint8_t>(kFadeBytes, 42));
    WritePicture(File("picture.png"), 4, 4, [](int, int) { return qRgb(1, 2, 3); });
    // A picture is refused here, where the Cliff page would convert it: this page takes only a
    // finished table.
    const DropRow rows[] = {
        {"picture.png",
         {QStringLiteral("error: Only a fade file (.dat) can be dropped on the Fade tab.")},
         "",
         std::nullopt},
        {"missing.dat", {}, "Could not open " + File("missing.dat") + ": No such file or directory\n", std::nullopt},
        {"fade.dat", {}, "", std::vector<std::uint8_t>(kFadeBytes, 42)},
    };
    ExpectDrops("tabPage7", rows, g_Fade.table);
}

TEST_F(FadeTabTest, BadFadeFilesAreLoggedAndOnlyAShortFileFillsWhatItHolds)
{
    OpenWithPalette();
    ExpectBadTableFilesHandled("tabPage7", "ctrlLoadFade", g_Fade.table);
}

} // namespace
