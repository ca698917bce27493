/*
 * Checks the Ghost page, whose table g_Ghost is built from the palette and an opacity. Moving the
 * slider changes only its label; Update Preview and Generate Ghost read its value and rebuild the
 * table, and Generate also writes it. A loaded file replaces the table, and Export draws what it
 * then holds. Expected tables come from GhostAt, which must be given the opacity the slider had.
 * PaintCounter's first Take clears the repaints from showing the page, so the next counts the
 * action's own.
 */
#include "ui/table_tab_fixture.h"

#include "ui/widgets/picture_box.h"

#include <QLabel>
#include <QSlider>

namespace {

using Kind = FakePrompts::Kind;
using GhostTabTest = TableTabTest;

std::vector<std::uint8_t> Bytes(const CGhost& ghost)
{
    return {ghost.table.begin(), ghost.table.end()};
}

CGhost GhostAt(std::uint8_t opacity)
{
    CGhost ghost;
    // Uses DistinctPalette rather than g_Palette, so the result matches the program's table only
    // while the window still has the palette it was opened with.
    ghost.UpdateTable(DistinctPalette(), opacity);
    return ghost;
}

TEST_F(GhostTabTest, EveryDialogAsksAsDesignedAndCancellingChangesNothing)
{
    OpenWithPalette();
    const DialogRow rows[] = {
        {"tabPage5", "ctrlLoadGhost", Kind::Open, "Open Ghost", "Ghost|*.dat", false, "", "ctrlGhostPic"},
        {"tabPage5", "ctrlExportGhost", Kind::Save, "Save Ghost Bitmap", "Bitmap|*.bmp", true, "ghost0-",
         "ctrlGhostPic"},
        {"tabPage4", "ctrlGenerateGhost", Kind::Save, "Generate Ghost", "Ghost|*.dat", true, "ghost0-", nullptr},
    };
    ExpectDialogsThatCancelToNothing(rows);
}

TEST_F(GhostTabTest, TheOpacityLabelFollowsTheTrackBarAndOnlyUpdatePreviewRebuilds)
{
    OpenWithPalette();
    ShowPage("tabPage5");
    auto* box = Find<PictureBox>("ctrlGhostPic");
    PaintCounter paints(box);
    paints.Take();
    // A copy, so that moving the slider can be shown to change nothing before the button is
    // clicked.
    const auto before = g_Ghost.table;
    ASSERT_EQ(Bytes(g_Ghost), Bytes(GhostAt(66))) << "the load step builds it at 66";

    Find<QSlider>("ctrlGhostOpacity")->setValue(40);
    EXPECT_EQ(Find<QLabel>("ctrlGhostOpacityText")->text(), QStringLiteral("Opacity: 40"));
    EXPECT_EQ(g_Ghost.table, before);
    EXPECT_EQ(paints.Take(), 0) << "the picture stays as it was";

    Click("ctrlGhostUpdatePreview");
    EXPECT_EQ(Bytes(g_Ghost), Bytes(GhostAt(40)));
    EXPECT_EQ(paints.Take(), 1);
    // 256 cells of 2 pixels fill the 512 x 512 box exactly, so the corner is at 0, 0.
    EXPECT_TRUE(ShowsTable(RenderAtRatio(*box, 1), g_Ghost.table, 256, g_Palette.entries, {{0, 0}, 2}));
    EXPECT_EQ(log.Text(), "") << "a preview writes nothing and logs nothing";
}

TEST_F(GhostTabTest, TheOpacityLabelShowsTheWholeValueAfterTheWindowIsResized)
{
    MainForm& window = OpenWithPalette();
    ShowPage("tabPage5");
    Find<QSlider>("ctrlGhostOpacity")->setValue(100);
    window.resize(window.width() + 40, window.height() + 30);
    // The new layout is worked out when events are processed, so the label's width is read only
    // after this.
    QApplication::processEvents();
    auto* label = Find<QLabel>("ctrlGhostOpacityText");
    EXPECT_EQ(label->text(), QStringLiteral("Opacity: 100"));
    EXPECT_GE(label->width(), label->sizeHint().width()) << "no digit cut off";
}

TEST_F(GhostTabTest, GenerateGhostAt25WritesWhatUpdatePreviewShowsAt25)
{
    OpenWithPalette();
    Find<QSlider>("ctrlGhostOpacity")->setValue(25);
    prompts.AnswerFile(QFile("output-files/ghost0-2.dat"));
    Click("ctrlGenerateGhost");
    EXPECT_EQ(log.Text(), "Generated Ghost\n");
    const std::vector<std::uint8_t> written = ReadAll(File("output-files/ghost0-2.dat"));
    EXPECT_EQ(Bytes(g_Ghost), written) << "the table in memory is the one written";

    // Thrown away so that Update Preview has to build the table anew at 25 and cannot pass on the
    // one Generate left.
    g_Ghost = CGhost();
    ShowPage("tabPage5");
    Click("ctrlGhostUpdatePreview");
    EXPECT_EQ(Bytes(g_Ghost), written);
    EXPECT_NE(written, Bytes(GhostAt(66))) << "the opacity was the track bar's";
}

TEST_F(GhostTabTest, LoadGhostReplacesTheTableAndExportGhostDrawsIt)
{
    OpenWithPalette();
    std::vector<std::uint8_t> file(kGhostBytes);
    // 251 does not divide 256, so neighbouring rows differ: row 1 starts at 256 % 251 = 5.
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = std::uint8_t(i % 251);
    WriteAll(File("ghost.dat"), file);
    ShowPage("tabPage5");
    PaintCounter paints(Find<QWidget>("ctrlGhostPic"));
    paints.Take();
    prompts.AnswerFile(QFile("ghost.dat"));
    Click("ctrlLoadGhost");
    EXPECT_EQ(Bytes(g_Ghost), file);
    EXPECT_EQ(paints.Take(), 1);

    prompts.AnswerFile(QFile("output-files/ghost0-2.bmp"));
    Click("ctrlExportGhost");
    EXPECT_EQ(log.Text(), "Exported Ghost bitmap\n");
    EXPECT_TRUE(IsTableBitmap(File("output-files/ghost0-2.bmp"), g_Ghost.table, 256));
}

TEST_F(GhostTabTest, SavesThatCannotWriteLogTheFailureOnly)
{
    OpenWithPalette();
    const FailedSave rows[] = {
        {"tabPage4", "ctrlGenerateGhost", "Could not write ", "Generated Ghost"},
        {"tabPage5", "ctrlExportGhost", "EasyBMP Error: Cannot open file ", "Exported Ghost bitmap"},
    };
    ExpectFailedSavesLogged(rows);
}

// The whole table, as large as whole device pixels per cell allow, centred.
TEST_F(GhostTabTest, ThePreviewShowsEveryCellSharpFittedAndCentred)
{
    OpenWithPalette();
    // The cell side is the largest whole number of device pixels that fits both ways. 512 at ratio
    // 1.25 is 640, and 640 / 256 rounds down to 2, leaving (640 - 512) / 2 = 64. 600 x 400 at
    // ratio 2 is 1200 x 800: the height allows 3, so the corner is (1200 - 768) / 2 = 216 and (800
    // - 768) / 2 = 16.
    const PreviewRow rows[] = {
        {"the design's box", {512, 512}, 1, {{0, 0}, 2}},
        {"the design's box at ratio 2", {512, 512}, 2, {{0, 0}, 4}},
        {"the design's box at ratio 1.25: two device pixels a cell, centred", {512, 512}, 1.25, {{64, 64}, 2}},
        {"a wide box", {1024, 600}, 1, {{256, 44}, 2}},
        {"a wide box at ratio 2", {1024, 600}, 2, {{512, 88}, 4}},
        {"a box between scales", {600, 400}, 1, {{172, 72}, 1}},
        {"a box between scales at ratio 2", {600, 400}, 2, {{216, 16}, 3}},
    };
    ExpectPreviews(*Find<PictureBox>("ctrlGhostPic"), rows, g_Ghost.table, 256);
}

TEST_F(GhostTabTest, ADroppedGhostFileLoadsAndAnythingElseIsRefused)
{
    OpenWithPalette();
    WriteAll(File("ghost.dat"), std::vector<std::uint8_t>(kGhostBytes, 9));
    WritePicture(File("ghost.bmp"), 4, 4, [](int, int) { return qRgb(1, 2, 3); });
    // A folder with the right ending, so the name alone does not get it accepted; it has a message
    // of its own.
    std::filesystem::create_directory(folder.path() / "folder.dat");
    const DropRow rows[] = {
        {"ghost.bmp",
         {QStringLiteral("error: Only a ghost file (.dat) can be dropped on the Ghost tab.")},
         "",
         std::nullopt},
        {"folder.dat",
         {QStringLiteral("error: %1 is a folder. The Ghost tab takes a ghost file (.dat).").arg(QFile("folder.dat"))},
         "",
         std::nullopt},
        {"ghost.dat", {}, "", std::vector<std::uint8_t>(kGhostBytes, 9)},
    };
    ExpectDrops("tabPage5", rows, g_Ghost.table);
}

TEST_F(GhostTabTest, BadGhostFilesAreLoggedAndOnlyAShortFileFillsWhatItHolds)
{
    OpenWithPalette();
    ExpectBadTableFilesHandled("tabPage5", "ctrlLoadGhost", g_Ghost.table);
}

} // namespace
