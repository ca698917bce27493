/*
 * Imports a photo-like picture with more colours than a tab takes and compares what the window
 * makes of it with a reduction worked out by calling ReduceColours directly. ReducingTabs gives
 * one row of names, sizes and limits per tab, and most tests loop over both rows in one open
 * window. A test scripts its answers first and calls Import after, because the click inside Import
 * opens the dialogs. Prompt calls and log text carry over from one row to the next, so tests that
 * loop and compare counts or exact text clear them first.
 */
#include "analysis/cell_inspector.h"
#include "analysis/colour_reduction.h"
#include "bmp/bmp_reader.h"
#include "support/reduction_pictures.h"
#include "ui/bitmap_tab_test_support.h"
#include "ui/document/window_project.h"
#include "ui/tabs/bigfade_tab.h"
#include "ui/tabs/sky_tab.h"
#include "ui/widgets/link_label.h"
#include "ui/widgets/picture_box.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QSlider>

#include <QUndoStack>

#include <filesystem>
#include <fstream>

// The offer to reduce a picture refused for too many colours, on the
// BigFade and Sky tabs alike, through the scripted prompts.

namespace {

// What differs between the two tabs.
struct ReducingTab {
    const char* name;
    const char* page;
    const char* importButton;
    int width;
    int height;
    // The most colours the tab takes, and also the number a reduction is asked for.
    int colours;
    const char* prefix; // of the reduction's controls: "ctrlBigFade"
    const char* preview;
    // A reference to the program's global picture, so a row built before an import shows the new
    // picture after it.
    std::shared_ptr<const Image>& bitmap;
    int zoom; // of the preview at start
};

// The order matters to callers that index the rows: BigFade is 0 and Sky is 1.
std::vector<ReducingTab> ReducingTabs()
{
    return {{"BigFade", "tabPage2", "ctrlLoadBigFadeBitmap", 256, 1152, 112, "ctrlBigFade", "ctrlBigFadeSrcBitmap",
             g_BigFadeBitmap, 2},
            {"Sky", "tabPage3", "ctrlLoadSkyBitmap", 512, 512, 16, "ctrlSky", "ctrlSkyPic", g_SkyBitmap, 1}};
}

// Sorts a copy of the pixels first, because std::unique drops only equal neighbours: 5, 3, 5
// becomes 3, 5, 5 and counts as 2. An empty picture counts 0.
std::size_t ColourCount(const Image& image)
{
    std::vector<std::uint32_t> pixels = image.Pixels();
    std::sort(pixels.begin(), pixels.end());
    return static_cast<std::size_t>(std::unique(pixels.begin(), pixels.end()) - pixels.begin());
}

class ReductionWindowTest : public WindowTest {
protected:
    // The photo-like picture of the tab's size as a file, and the picture
    // the window reads from it.
    std::shared_ptr<const Image> WritePicture(const ReducingTab& tab, const std::string& name)
    {
        WriteBitmapFile(File(name), PhotoLike(tab.width, tab.height));
        // Decoding the file again, rather than keeping the generated picture, gives the same
        // starting pixels the window gets from its own import.
        return DecodeBmpFile(File(name)).Value();
    }
    // The file answer is queued here, but the answer to an offer must be queued by the caller
    // beforehand.
    void Import(const ReducingTab& tab, const std::string& name)
    {
        ShowPage(tab.page);
        prompts.AnswerFile(QFile(name));
        Click(tab.importButton);
    }
    // Joins prefix and suffix into the control's name: "ctrlBigFade" and "Dither" give
    // "ctrlBigFadeDither". The joined string lives until Find returns, so its c_str() stays valid
    // for the search.
    template <class Widget> Widget* Control(const ReducingTab& tab, const char* suffix)
    {
        return Find<Widget>((std::string(tab.prefix) + suffix).c_str());
    }
    // What the reduction at dither gives for source, worked out beside the window.
    static ColourReduction Expected(const Image& source, int colours, double dither)
    {
        return ReduceColours(source, colours, dither).Value();
    }
};

TEST_F(ReductionWindowTest, TakingTheOfferImportsTheReducedPictureAndShowsWhatItCost)
{
    Open();
    for (const ReducingTab& tab : ReducingTabs()) {
        SCOPED_TRACE(tab.name);
        const std::shared_ptr<const Image> source = WritePicture(tab, "photo.bmp");
        // Dither 0 matches the value the tab's spin box starts with, which this test leaves alone.
        const ColourReduction expected = Expected(*source, tab.colours, 0);
        // Without this the Sky round would still see the BigFade calls, and index 1 below would
        // name the wrong one.
        prompts.calls.clear();
        prompts.AnswerOffer(true);
        Import(tab, "photo.bmp");

        ASSERT_EQ(prompts.calls.size(), 2u) << "the file dialog and the refusal with its offer";
        EXPECT_EQ(prompts.calls[1].kind, FakePrompts::Kind::Offer);
        // The refusal as it stands without the offer (the BigFade one adds what it found).
        EXPECT_TRUE(prompts.calls[1].text.startsWith(QString::fromStdString(TooManyColoursMessage(tab.colours))));
        EXPECT_EQ(prompts.calls[1].action, QStringLiteral("Reduce to %1 colours").arg(tab.colours));
        // The global may be null when an import fails, so this stops the test before the pointer
        // is followed.
        ASSERT_TRUE(tab.bitmap);
        EXPECT_EQ(tab.bitmap->Pixels(), expected.image->Pixels());
        QLabel* figures = Control<QLabel>(tab, "ReductionFigures");
        // isHidden() asks about the label's own state, so the answer does not depend on whether
        // the page or window around it is on screen.
        EXPECT_FALSE(figures->isHidden());
        EXPECT_EQ(figures->text(), QString::fromStdString(ReductionSummary(expected)));
        // Only the start is compared here; the first number is counted from the source's pixels,
        // independently of the summary.
        EXPECT_TRUE(figures->text().startsWith(
            QStringLiteral("Reduced from %1 to %2 colours: ΔE2000 mean ").arg(ColourCount(*source)).arg(tab.colours)));
        // The height the text needs at the label's present width must fit the height the label
        // has, or its last line would be cut off.
        EXPECT_LE(figures->heightForWidth(figures->width()), figures->height()) << "the whole line in its place";
        EXPECT_FALSE(Control<LinkLabel>(tab, "SaveReduced")->isHidden());
        EXPECT_NE(log.Text().find(ReductionSummary(expected)), std::string::npos) << log.Text();
    }
}

// Imports the same photo three times: declined with nothing held, accepted, then declined with the
// reduced picture held. Only the last import must leave picture, figures, count and undo steps
// untouched.
TEST_F(ReductionWindowTest, OkKeepsThePictureHeldBeforeAndThenAFittingPictureHidesTheFigures)
{
    Open();
    for (const ReducingTab& tab : ReducingTabs()) {
        SCOPED_TRACE(tab.name);
        const std::shared_ptr<const Image> source = WritePicture(tab, "photo.bmp");
        prompts.AnswerOffer(false);
        Import(tab, "photo.bmp");
        ASSERT_TRUE(tab.bitmap);
        EXPECT_EQ(tab.bitmap->Pixels(), source->Pixels()) << "with nothing held before, the refused picture is";
        prompts.AnswerOffer(true);
        Import(tab, "photo.bmp");
        // Holding this pointer keeps the picture alive, so the later comparison proves that the
        // very same object stayed, not merely one with equal pixels.
        const std::shared_ptr<const Image> reduced = tab.bitmap;
        ASSERT_TRUE(reduced);
        // The colour limit tells the tabs apart: 16 is Sky and 112 is BigFade.
        QLabel* count = Find<QLabel>(tab.colours == 16 ? "ctrlColorsFoundSky" : "ctrlColorsFoundText");
        const QString figures = Control<QLabel>(tab, "ReductionFigures")->text();
        const QString counted = count->text();
        // Taken after the accepted import, so that whatever that import added to the stack is
        // already counted.
        const int steps = Window().undoStack->count();
        prompts.calls.clear();
        prompts.AnswerOffer(false);
        Import(tab, "photo.bmp");
        EXPECT_EQ(tab.bitmap, reduced) << "OK keeps the reduced picture held before";
        EXPECT_EQ(prompts.Boxes().size(), 1u);
        // The figures describe the picture still held, not the one just refused, so they must stay
        // with it.
        EXPECT_FALSE(Control<QLabel>(tab, "ReductionFigures")->isHidden());
        EXPECT_EQ(Control<QLabel>(tab, "ReductionFigures")->text(), figures);
        EXPECT_FALSE(Control<LinkLabel>(tab, "SaveReduced")->isHidden());
        EXPECT_EQ(count->text(), counted);
        EXPECT_EQ(Window().undoStack->count(), steps) << "a refusal kept is no step";

        // Built from exactly as many colours as the tab takes, 112 or 16, so the limit itself must
        // pass without a reduction.
        WriteBitmapFile(File("fits.bmp"), *StripedImage(tab.width, tab.height, DistinctColours(tab.colours)));
        Import(tab, "fits.bmp");
        EXPECT_TRUE(Control<QLabel>(tab, "ReductionFigures")->isHidden());
        EXPECT_TRUE(Control<LinkLabel>(tab, "SaveReduced")->isHidden());
    }
}

TEST_F(ReductionWindowTest, TheSkyRefusalNamesItsCount)
{
    Open();
    // The rows need a named vector, because sky refers into it and would dangle if the vector were
    // a temporary.
    const std::vector<ReducingTab> tabs = ReducingTabs();
    const ReducingTab& sky = tabs[1];
    const std::shared_ptr<const Image> source = WritePicture(sky, "photo.bmp");
    Import(sky, "photo.bmp");
    ASSERT_EQ(prompts.Boxes().size(), 1u);
    EXPECT_EQ(prompts.Boxes()[0], QStringLiteral("error: %1 Found: %2")
                                      .arg(QString::fromStdString(TooManyColoursMessage(16)))
                                      .arg(ColourCount(*source)));
}

TEST_F(ReductionWindowTest, TheDitherLevelSetsTheNextReductionAndIsKeptBetweenRuns)
{
    Open();
    for (const ReducingTab& tab : ReducingTabs()) {
        SCOPED_TRACE(tab.name);
        const std::shared_ptr<const Image> source = WritePicture(tab, "photo.bmp");
        auto* dither = Control<QDoubleSpinBox>(tab, "Dither");
        EXPECT_EQ(dither->value(), 0.0) << "none at first";
        EXPECT_EQ(dither->maximum(), 1.0);
        // 1.0, 0.5 and the later 0.25 have exact binary values, so they can be compared without a
        // tolerance.
        for (const double level : {1.0, 0.5}) {
            SCOPED_TRACE(level);
            dither->setValue(level);
            prompts.AnswerOffer(true);
            Import(tab, "photo.bmp");
            ASSERT_TRUE(tab.bitmap);
            EXPECT_EQ(tab.bitmap->Pixels(), Expected(*source, tab.colours, level).image->Pixels());
            // Shows that the level makes a difference at all; the check above would also pass if
            // window and ReduceColours both ignored it.
            EXPECT_NE(tab.bitmap->Pixels(), Expected(*source, tab.colours, 0).image->Pixels());
        }
        // Differs from the starting 0 and from the 0.5 last imported with, so finding it after
        // Reopen() proves the spin box's own value was kept.
        dither->setValue(0.25);
    }
    Reopen();
    for (const ReducingTab& tab : ReducingTabs())
        EXPECT_EQ(Control<QDoubleSpinBox>(tab, "Dither")->value(), 0.25) << tab.name << ": the choice is kept";
}

// No offer is answered here: the project's "reduce" entry alone must bring the reduction about.
// The project names the source photo, so the window has to reduce it again at the stored dither.
TEST_F(ReductionWindowTest, AReopenedProjectShowsItsReductionAndItsDitherAsSaved)
{
    const std::vector<ReducingTab> tabs = ReducingTabs();
    const ReducingTab& tab = tabs[0];
    const std::shared_ptr<const Image> source = WritePicture(tab, "photo.bmp");
    ASSERT_TRUE(WritePaletteFile(CPalette(), File("pal.dat")));
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the window opens the project.
    std::ofstream(File("mod.hueloom"))
        << R"({"format": 1, "palette": "pal.dat", "bigfade": {"file": "photo.bmp", "reduce": true, "dither": 0.5}})";
    MainForm& window = Open();
    window.project->Open(QFile("mod.hueloom"));
    ASSERT_TRUE(tab.bitmap);
    const ColourReduction expected = Expected(*source, tab.colours, 0.5);
    EXPECT_EQ(tab.bitmap->Pixels(), expected.image->Pixels());
    EXPECT_EQ(Control<QDoubleSpinBox>(tab, "Dither")->value(), 0.5);
    EXPECT_FALSE(Control<QLabel>(tab, "ReductionFigures")->isHidden());
    EXPECT_EQ(Control<QLabel>(tab, "ReductionFigures")->text(), QString::fromStdString(ReductionSummary(expected)));
}

TEST_F(ReductionWindowTest, AddToPaletteAndSaveReducedBitmapLogWhatTheyDid)
{
    Open();
    // The ranges follow from the limits: 112 colours fill entries 0 to 111, and the next 16 fill
    // 112 to 127. Both arrays here run in the order of ReducingTabs.
    const char* added[] = {"Added the colours of the BigFade bitmap to palette entries 0 to 111\n",
                           "Added the colours of the sky bitmap to palette entries 112 to 127\n"};
    const char* addButtons[] = {"ctrlBigFadeGeneratePal", "ctrlSkyGeneratePal"};
    const std::vector<ReducingTab> tabs = ReducingTabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const ReducingTab& tab = tabs[i];
        SCOPED_TRACE(tab.name);
        WritePicture(tab, "photo.bmp");
        prompts.AnswerOffer(true);
        Import(tab, "photo.bmp");
        // The import has already logged its reduction, which would spoil the exact comparison
        // below.
        log.Clear();
        Click(addButtons[i]);
        EXPECT_EQ(log.Text(), added[i]);
        log.Clear();
        prompts.AnswerFile(QFile("reduced.bmp"));
        // Emits the link's signal directly instead of clicking it with the mouse; the log is read
        // on the next statement, so the handler must finish within the emit.
        emit Control<LinkLabel>(tab, "SaveReduced")->clicked();
        EXPECT_EQ(log.Text(),
                  "Saved the reduced " + std::string(tab.name) + " bitmap as " + File("reduced.bmp") + "\n");
    }
}

TEST_F(ReductionWindowTest, SaveReducedBitmapWritesTheReducedPictureOrNothingWhenCancelled)
{
    Open();
    for (const ReducingTab& tab : ReducingTabs()) {
        SCOPED_TRACE(tab.name);
        WritePicture(tab, "photo.bmp");
        prompts.AnswerOffer(true);
        Import(tab, "photo.bmp");
        LinkLabel* save = Control<LinkLabel>(tab, "SaveReduced");
        prompts.calls.clear();
        // No file name stands for a cancelled dialog.
        prompts.AnswerFile(std::nullopt);
        emit save->clicked();
        ASSERT_EQ(prompts.calls.size(), 1u);
        EXPECT_EQ(prompts.calls[0].request.title, QStringLiteral("Save Reduced Bitmap"));
        EXPECT_EQ(prompts.calls[0].request.filter, QStringLiteral("Bitmap|*.bmp"));
        EXPECT_FALSE(std::filesystem::exists(File("reduced.bmp")));

        prompts.AnswerFile(QFile("reduced.bmp"));
        emit save->clicked();
        const PictureOutcome written = DecodeBmpFile(File("reduced.bmp"));
        ASSERT_TRUE(written) << written.Message();
        EXPECT_EQ(written.Value()->Pixels(), tab.bitmap->Pixels());
        // Removed so that the next tab's check for a cancelled save does not find this round's
        // file.
        std::filesystem::remove(File("reduced.bmp"));
    }
}

TEST_F(ReductionWindowTest, TheInspectorShowsTheSourceColourAndTheColourItBecame)
{
    Open();
    for (const ReducingTab& tab : ReducingTabs()) {
        SCOPED_TRACE(tab.name);
        const std::shared_ptr<const Image> source = WritePicture(tab, "photo.bmp");
        prompts.AnswerOffer(true);
        Import(tab, "photo.bmp");
        ASSERT_TRUE(tab.bitmap);
        PictureBox* preview = Find<PictureBox>(tab.preview);
        // Both corners catch errors at the edges, and the inner point has unequal coordinates, so
        // swapping x and y would show.
        for (const QPoint pixel : {QPoint(0, 0), QPoint(37, 201), QPoint(tab.width - 1, tab.height - 1)}) {
            SCOPED_TRACE(pixel.x());
            // Aims at the middle of the magnified pixel: at zoom 2, pixel (37, 201) covers 74 to
            // 76 by 402 to 404, which puts the centre at (75, 403).
            const QPointF centre((pixel.x() + 0.5) * tab.zoom, (pixel.y() + 0.5) * tab.zoom);
            const std::string line = "  reduced:  " + ColourText(RgbOf(source->Pixel(pixel.x(), pixel.y()))) +
                                     " became " + ColourText(RgbOf(tab.bitmap->Pixel(pixel.x(), pixel.y())));
            EXPECT_TRUE(preview->TextAt(centre, 1).endsWith(QString::fromStdString(line)))
                << preview->TextAt(centre, 1).toStdString();
        }
        // A picture imported as it is has no source to tell.
        WriteBitmapFile(File("fits.bmp"), *StripedImage(tab.width, tab.height, DistinctColours(tab.colours)));
        Import(tab, "fits.bmp");
        // This point lies in the top left pixel at either zoom.
        EXPECT_FALSE(preview->TextAt(QPointF(0.5, 0.5), 1).contains(QStringLiteral("reduced:")));
        EXPECT_TRUE(Control<QLabel>(tab, "ReductionFigures")->isHidden());
    }
}

} // namespace
