#include "analysis/cell_inspector.h"
#include "analysis/colour_reduction.h"
#include "bmp/bmp_reader.h"
#include "support/reduction_pictures.h"
#include "ui/bitmap_tab_test_support.h"
#include "ui/tabs/bigfade_tab.h"
#include "ui/tabs/sky_tab.h"
#include "ui/widgets/link_label.h"
#include "ui/widgets/picture_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include <filesystem>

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
    int colours;
    const char* prefix; // of the reduction's controls: "ctrlBigFade"
    const char* preview;
    std::shared_ptr<const Image>& bitmap;
    int zoom; // of the preview at start
};

std::vector<ReducingTab> ReducingTabs()
{
    return {{"BigFade", "tabPage2", "ctrlLoadBigFadeBitmap", 256, 1152, 112, "ctrlBigFade", "ctrlBigFadeSrcBitmap",
             g_BigFadeBitmap, 2},
            {"Sky", "tabPage3", "ctrlLoadSkyBitmap", 512, 512, 16, "ctrlSky", "ctrlSkyPic", g_SkyBitmap, 1}};
}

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
        return DecodeBmpFile(File(name)).Value();
    }
    void Import(const ReducingTab& tab, const std::string& name)
    {
        ShowPage(tab.page);
        prompts.AnswerFile(QFile(name));
        Click(tab.importButton);
    }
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
        const ColourReduction expected = Expected(*source, tab.colours, 0);
        prompts.calls.clear();
        prompts.AnswerOffer(true);
        Import(tab, "photo.bmp");

        ASSERT_EQ(prompts.calls.size(), 2u) << "the file dialog and the refusal with its offer";
        EXPECT_EQ(prompts.calls[1].kind, FakePrompts::Kind::Offer);
        // The refusal as it stands without the offer (the BigFade one adds what it found).
        EXPECT_TRUE(prompts.calls[1].text.startsWith(QString::fromStdString(TooManyColoursMessage(tab.colours))));
        EXPECT_EQ(prompts.calls[1].action, QStringLiteral("Reduce to %1 colours").arg(tab.colours));
        ASSERT_TRUE(tab.bitmap);
        EXPECT_EQ(tab.bitmap->Pixels(), expected.image->Pixels());
        QLabel* figures = Control<QLabel>(tab, "ReductionFigures");
        EXPECT_FALSE(figures->isHidden());
        EXPECT_EQ(figures->text(), QString::fromStdString(ReductionSummary(expected)));
        EXPECT_TRUE(figures->text().startsWith(
            QStringLiteral("Reduced from %1 to %2 colours: ΔE2000 mean ").arg(ColourCount(*source)).arg(tab.colours)));
        EXPECT_LE(figures->heightForWidth(figures->width()), figures->height()) << "the whole line in its place";
        EXPECT_FALSE(Control<LinkLabel>(tab, "SaveReduced")->isHidden());
        EXPECT_NE(log.Text().find(ReductionSummary(expected)), std::string::npos) << log.Text();
    }
}

TEST_F(ReductionWindowTest, OkLeavesTheRefusalAsItWasAndThenAFittingPictureHidesTheFigures)
{
    Open();
    for (const ReducingTab& tab : ReducingTabs()) {
        SCOPED_TRACE(tab.name);
        const std::shared_ptr<const Image> source = WritePicture(tab, "photo.bmp");
        prompts.AnswerOffer(true);
        Import(tab, "photo.bmp");
        prompts.calls.clear();
        prompts.AnswerOffer(false);
        Import(tab, "photo.bmp");
        ASSERT_TRUE(tab.bitmap);
        EXPECT_EQ(tab.bitmap->Pixels(), source->Pixels()) << "the refused picture, as without the offer";
        EXPECT_EQ(prompts.Boxes().size(), 1u);
        EXPECT_TRUE(Control<QLabel>(tab, "ReductionFigures")->isHidden());
        EXPECT_TRUE(Control<LinkLabel>(tab, "SaveReduced")->isHidden());
    }
}

TEST_F(ReductionWindowTest, TheDitherBoxSetsTheNextReduction)
{
    Open();
    for (const ReducingTab& tab : ReducingTabs()) {
        SCOPED_TRACE(tab.name);
        const std::shared_ptr<const Image> source = WritePicture(tab, "photo.bmp");
        Control<QCheckBox>(tab, "Dither")->setChecked(true);
        prompts.AnswerOffer(true);
        Import(tab, "photo.bmp");
        ASSERT_TRUE(tab.bitmap);
        EXPECT_EQ(tab.bitmap->Pixels(), Expected(*source, tab.colours, 1).image->Pixels());
        EXPECT_NE(tab.bitmap->Pixels(), Expected(*source, tab.colours, 0).image->Pixels());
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
        for (const QPoint pixel : {QPoint(0, 0), QPoint(37, 201), QPoint(tab.width - 1, tab.height - 1)}) {
            SCOPED_TRACE(pixel.x());
            const QPointF centre((pixel.x() + 0.5) * tab.zoom, (pixel.y() + 0.5) * tab.zoom);
            const std::string line = "  reduced:  " + ColourText(RgbOf(source->Pixel(pixel.x(), pixel.y()))) +
                                     " became " + ColourText(RgbOf(tab.bitmap->Pixel(pixel.x(), pixel.y())));
            EXPECT_TRUE(preview->TextAt(centre, 1).endsWith(QString::fromStdString(line)))
                << preview->TextAt(centre, 1).toStdString();
        }
        // A picture imported as it is has no source to tell.
        WriteBitmapFile(File("fits.bmp"), *StripedImage(tab.width, tab.height, DistinctColours(tab.colours)));
        Import(tab, "fits.bmp");
        EXPECT_FALSE(preview->TextAt(QPointF(0.5, 0.5), 1).contains(QStringLiteral("reduced:")));
        EXPECT_TRUE(Control<QLabel>(tab, "ReductionFigures")->isHidden());
    }
}

} // namespace
