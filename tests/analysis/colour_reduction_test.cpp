#include "analysis/colour_reduction.h"

#include "analysis/colour_difference.h"
#include "analysis/parallel.h"
#include "support/imagemagick.h"
#include "support/pngquant.h"
#include "support/reduction_pictures.h"
#include "support/refusal_text.h"
#include "support/temp_dir.h"
#include "tables/bigfade.h"
#include "tables/bigfade_import.h"
#include "tables/sky.h"
#include "tables/sky_import.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

// Compares whole 32-bit pixels, so two pixels of the same RGB but different alpha count as two
// colours. The pixels are copied because sorting reorders them; an empty picture gives 0.
std::size_t DistinctColours(const Image& image)
{
    std::vector<std::uint32_t> pixels = image.Pixels();
    std::sort(pixels.begin(), pixels.end());
    return static_cast<std::size_t>(std::unique(pixels.begin(), pixels.end()) - pixels.begin());
}

// The figures the plain way: every pixel converted and compared on its own.
struct Difference {
    double mean = 0;
    double max = 0;
};

// Both pictures must have the same number of pixels, and at least one: the loop indexes both by
// the source's count, and the mean divides by it.
Difference PlainDifference(const Image& source, const Image& reduced)
{
    const LabConverter converter;
    Difference difference;
    double sum = 0;
    for (std::size_t i = 0; i < source.Pixels().size(); ++i) {
        const double e =
            DeltaE2000(converter.ToLab(RgbOf(source.Pixels()[i])), converter.ToLab(RgbOf(reduced.Pixels()[i])));
        sum += e;
        difference.max = std::max(difference.max, e);
    }
    difference.mean = sum / static_cast<double>(source.Pixels().size());
    return difference;
}

ColourReduction ReduceOrFail(const Image& image, int colours, double dither = 0)
{
    Outcome<ColourReduction> reduction = ReduceColours(image, colours, dither);
    EXPECT_TRUE(reduction) << RefusalText(reduction);
    return reduction ? std::move(reduction).Value() : ColourReduction{};
}

// The import a target is for accepts what the reduction made of a picture
// of its size.
void ExpectImportAccepts(int colours, std::shared_ptr<const Image> reduced)
{
    CPalette staging;
    // Any other colour count has no import and passes through without a check, as the targets 2
    // and 256 do.
    if (colours == kBigFadeColours) {
        BigFadeImport state(staging);
        EXPECT_EQ(ImportBigFadeBitmap(std::move(reduced), state).result, ImportResult::Accepted);
    } else if (colours == kSkyColours) {
        SkyImport state(staging);
        EXPECT_EQ(ImportSkyBitmap(std::move(reduced), state).result, ImportResult::Accepted);
    }
}

struct Target {
    int colours;
    int width;
    int height;
};

TEST(ColourReduction, EveryPictureComesBackWithExactlyTheColoursAskedAndItsTrueFigures)
{
    const Target targets[] = {{112, 256, 1152}, {16, 512, 512}, {2, 96, 64}, {256, 160, 128}};
    for (const ReductionPicture& picture : ReductionPictures()) {
        for (const Target& target : targets) {
            SCOPED_TRACE(picture.name + " to " + std::to_string(target.colours));
            const Image source = picture.make(target.width, target.height);
            const ColourReduction reduction = ReduceOrFail(source, target.colours);
            ASSERT_TRUE(reduction.image);
            const int expected = std::min<int>(target.colours, static_cast<int>(DistinctColours(source)));
            EXPECT_EQ(reduction.coloursBefore, static_cast<int>(DistinctColours(source)));
            EXPECT_EQ(reduction.coloursAfter, expected);
            EXPECT_EQ(static_cast<int>(DistinctColours(*reduction.image)), expected);
            EXPECT_EQ(ReduceOrFail(source, target.colours).image->Pixels(), reduction.image->Pixels());
            const PictureOutcome alone = ReducedPicture(source, target.colours, 0);
            ASSERT_TRUE(alone) << RefusalText(alone);
            EXPECT_EQ(alone.Value()->Pixels(), reduction.image->Pixels());
            const Difference plain = PlainDifference(source, *reduction.image);
            EXPECT_NEAR(reduction.meanDeltaE, plain.mean, 1e-9);
            EXPECT_EQ(reduction.maxDeltaE, plain.max);
            EXPECT_GE(reduction.milliseconds, 0);
            ExpectImportAccepts(target.colours, reduction.image);
        }
    }
}

// Pictures on which libimagequant uses far fewer colours than allowed: 125
// colours a step or two from mid-grey, which it merges, and colours that
// differ only where the pixels are fully transparent, which it makes one.
// The split has to make up the count.
TEST(ColourReduction, ColoursTheLibraryMergesAreSplitBackToTheExactCount)
{
    // Cells are 16 by 64 pixels, so 256 x 1152 holds 16 columns and 18 rows, numbered 0 to 287.
    // That is enough for every k below 125 or 200 to occur. Pixel (17, 64) is in column 1 of row
    // 1: cell 17.
    const auto cell = [](int x, int y) { return x / 16 + (y / 64) * 16; };
    const Image nearGrey = PictureOf(256, 1152, [&](int x, int y) {
        const int k = cell(x, y) % 125;
        // The three base-5 digits of k become the channels, which gives 125 distinct colours
        // between 126 and 130. For k = 37 the digits are 2, 2 and 1: (128, 128, 127).
        return MakeArgb(255, std::uint8_t(126 + k % 5), std::uint8_t(126 + k / 5 % 5), std::uint8_t(126 + k / 25));
    });
    const Image halfTransparent = PictureOf(256, 1152, [&](int x, int y) {
        const int k = cell(x, y) % 200;
        // The edge at x = 128 falls between cell columns 7 and 8, so no cell is half transparent.
        // Red is k itself, which keeps different k apart even though k / 2 gives neighbours the
        // same blue.
        return MakeArgb(x < 128 ? 0 : 255, std::uint8_t(k), std::uint8_t(255 - k), std::uint8_t(k / 2));
    });
    const struct {
        const char* name;
        const Image& picture;
    } rows[] = {{"near grey", nearGrey}, {"half transparent", halfTransparent}};
    for (const auto& row : rows) {
        for (const double dither : {0.0, 1.0}) {
            SCOPED_TRACE(std::string(row.name) + ", dither " + std::to_string(dither));
            const ColourReduction reduction = ReduceOrFail(row.picture, 112, dither);
            ASSERT_TRUE(reduction.image);
            EXPECT_EQ(DistinctColours(*reduction.image), 112u);
            EXPECT_EQ(reduction.coloursAfter, 112);
            EXPECT_NEAR(reduction.meanDeltaE, PlainDifference(row.picture, *reduction.image).mean, 1e-9);
            ExpectImportAccepts(112, reduction.image);
        }
    }
}

// Pixels at random from a random set of colours, some half or fully
// transparent.
Image RandomPicture(int width, int height, int colours, unsigned seed)
{
    std::mt19937 random(seed);
    // Draws may repeat, so colours is the most the picture can hold, not the exact count.
    std::vector<std::uint32_t> set(static_cast<std::size_t>(colours));
    // Opaque is listed twice, so about half the set is opaque and a quarter each is half and fully
    // transparent.
    const std::uint32_t alphas[] = {0xFF000000u, 0xFF000000u, 0x80000000u, 0};
    for (std::uint32_t& colour : set)
        colour = alphas[random() % 4] | (random() & 0xFFFFFFu);
    return PictureOf(width, height, [&](int, int) { return set[random() % set.size()]; });
}

// Without dithering libimagequant is handed each distinct colour once: the
// bytes and figures of handing it every pixel in the picture's order.
TEST(ColourReduction, RemappingEachColourOnceGivesThePictureOrdersBytes)
{
    struct Row {
        std::string name;
        Image picture;
        std::vector<int> colours;
    };
    std::vector<Row> rows;
    for (const ReductionPicture& picture : ReductionPictures())
        for (const Target& target : {Target{112, 256, 1152}, Target{16, 512, 512}, Target{2, 96, 64}})
            rows.push_back({picture.name, picture.make(target.width, target.height), {target.colours}});
    for (const int colours : {150, 600, 5000, 1 << 20})
        rows.push_back(
            {std::to_string(colours) + " random colours", RandomPicture(203, 151, colours, colours), {112, 16, 2}});
    for (const Row& row : rows) {
        for (const int colours : row.colours) {
            SCOPED_TRACE(row.name + " to " + std::to_string(colours));
            const Outcome<ColourReduction> fast = ReduceColours(row.picture, colours, 0);
            const Outcome<ColourReduction> plain = ReduceColoursInPictureOrder(row.picture, colours, 0);
            ASSERT_TRUE(fast && plain) << RefusalText(fast) << RefusalText(plain);
            EXPECT_EQ(fast.Value().image->Pixels(), plain.Value().image->Pixels());
            EXPECT_EQ(fast.Value().meanDeltaE, plain.Value().meanDeltaE);
            EXPECT_EQ(fast.Value().maxDeltaE, plain.Value().maxDeltaE);
        }
    }
}

// libimagequant shares its work among OpenMP threads, and how many there
// are would change its sums: the caller's setting must not change a byte,
// and comes back unchanged.
TEST(ColourReduction, TheCallersThreadCountChangesNoByte)
{
    const Image source = PhotoLike(256, 1152);
    const int callers = omp_get_max_threads();
    // Made under the caller's own thread count, as the reference for the undithered runs below.
    const std::vector<std::uint32_t> alone = ReduceOrFail(source, 112).image->Pixels();
    for (const int threads : {2, 8, 16}) {
        SCOPED_TRACE(threads);
        omp_set_num_threads(threads);
        // The dithered picture is compared with a second run under the same thread count; the
        // undithered one is compared across counts.
        EXPECT_EQ(ReduceOrFail(source, 112, 0.5).image->Pixels(), ReduceOrFail(source, 112, 0.5).image->Pixels());
        EXPECT_EQ(ReduceOrFail(source, 112).image->Pixels(), alone);
        EXPECT_EQ(omp_get_max_threads(), threads);
    }
    omp_set_num_threads(callers);
}

// Past a million distinct colours the reduction stops holding every source
// colour's Lab and converts them as it goes: the figures stay the plain
// ones and the picture is reduced as pictures of fewer colours are.
TEST(ColourReduction, PicturesOfMillionsOfColoursKeepTheirTrueFigures)
{
    std::mt19937 random(11);
    const Image source = PictureOf(1200, 1000, [&](int, int) { return 0xFF000000u | (random() & 0xFFFFFFu); });
    ASSERT_GT(DistinctColours(source), std::size_t(1) << 20);
    const ColourReduction reduction = ReduceOrFail(source, 64);
    ASSERT_TRUE(reduction.image);
    EXPECT_EQ(reduction.coloursAfter, 64);
    EXPECT_EQ(static_cast<int>(DistinctColours(*reduction.image)), 64);
    const Difference plain = PlainDifference(source, *reduction.image);
    EXPECT_NEAR(reduction.meanDeltaE, plain.mean, 1e-9);
    EXPECT_EQ(reduction.maxDeltaE, plain.max);
}

// The figures are worked out on the analysis's threads and summed in one
// order: every thread count gives their bits.
TEST(ColourReduction, TheFiguresDoNotDependOnTheAnalysisThreads)
{
    const Image source = NoisyTexture(512, 512);
    SetWorkerLimit(1);
    const ColourReduction alone = ReduceOrFail(source, 16);
    // The single-worker result above is the reference, so any dependence on how the pixels are
    // shared out shows as a difference.
    for (const std::size_t threads : {2, 5, 16}) {
        SCOPED_TRACE(threads);
        SetWorkerLimit(threads);
        const ColourReduction shared = ReduceOrFail(source, 16);
        EXPECT_EQ(shared.meanDeltaE, alone.meanDeltaE);
        EXPECT_EQ(shared.maxDeltaE, alone.maxDeltaE);
        EXPECT_EQ(shared.image->Pixels(), alone.image->Pixels());
    }
    SetWorkerLimit(0);
}

TEST(ColourReduction, APictureThatFitsComesBackUnchanged)
{
    // 7 reds times 5 greens make 35 colours. The largest values, 6 * 30 = 180 and 4 * 50 = 200,
    // fit a byte, so none wrap round and coincide.
    const Image source = PictureOf(
        256, 1152, [](int x, int y) { return MakeArgb(255, std::uint8_t(x % 7 * 30), std::uint8_t(y % 5 * 50), 9); });
    // 35 is the exact fit, where one colour fewer would force a reduction.
    for (const int colours : {35, 112, 256}) {
        SCOPED_TRACE(colours);
        const ColourReduction reduction = ReduceOrFail(source, colours);
        ASSERT_TRUE(reduction.image);
        EXPECT_EQ(reduction.image->Pixels(), source.Pixels());
        EXPECT_EQ(reduction.coloursBefore, 35);
        EXPECT_EQ(reduction.coloursAfter, 35);
        // Every pixel is compared with itself, so the figures are exactly 0.
        EXPECT_EQ(reduction.meanDeltaE, 0);
        EXPECT_EQ(reduction.maxDeltaE, 0);
    }
}

TEST(ColourReduction, TransparentPixelsAreReducedByTheColoursTheImportTakes)
{
    const Image opaque = PhotoLike(256, 1152);
    const ColourReduction expected = ReduceOrFail(opaque, 112);
    const struct {
        const char* name;
        std::function<std::uint8_t(std::size_t at)> alpha;
    } rows[] = {
        {"half at alpha 0", [](std::size_t at) { return std::uint8_t(at % 2 ? 0 : 255); }},
        {"all at alpha 0", [](std::size_t) { return std::uint8_t(0); }},
        {"alphas of every value", [](std::size_t at) { return std::uint8_t(at * 7); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Image source = opaque;
        for (std::size_t at = 0; at < source.Pixels().size(); ++at)
            source.Pixels()[at] = (source.Pixels()[at] & 0xFFFFFFu) | std::uint32_t(row.alpha(at)) << 24;
        const ColourReduction reduction = ReduceOrFail(source, 112);
        EXPECT_EQ(reduction.coloursBefore, expected.coloursBefore) << "alpha variants are one colour";
        EXPECT_EQ(reduction.image->Pixels(), expected.image->Pixels()) << "opaque, as the opaque picture's";
        EXPECT_EQ(reduction.meanDeltaE, expected.meanDeltaE);
        EXPECT_EQ(reduction.maxDeltaE, expected.maxDeltaE);
        ExpectImportAccepts(112, reduction.image);
    }
    // A picture that fits but for its alpha variants comes back opaque, so
    // that the import counts its colours as the reduction did.
    Image few(256, 1152);
    for (std::size_t at = 0; at < few.Pixels().size(); ++at)
        few.Pixels()[at] = MakeArgb(std::uint8_t(at % 3 * 100), std::uint8_t(at % 112), 50, 60);
    const ColourReduction fitting = ReduceOrFail(few, 112);
    EXPECT_EQ(fitting.coloursBefore, 112);
    EXPECT_EQ(DistinctColours(*fitting.image), 112u);
    EXPECT_EQ(fitting.meanDeltaE, 0);
}

TEST(ColourReduction, DitheringMixesColoursButKeepsTheCount)
{
    const Image source = SmoothGradients(512, 512);
    const ColourReduction flat = ReduceOrFail(source, 16, 0);
    const ColourReduction dithered = ReduceOrFail(source, 16, 1);
    ASSERT_TRUE(flat.image && dithered.image);
    // Both runs differ only in the dither value, so equal pixels would mean it had no effect.
    EXPECT_NE(flat.image->Pixels(), dithered.image->Pixels());
    EXPECT_EQ(DistinctColours(*dithered.image), 16u);
    EXPECT_EQ(ReduceOrFail(source, 16, 1).image->Pixels(), dithered.image->Pixels());
}

TEST(ColourReduction, BadInputsGiveAMessageOrAnUnchangedPicture)
{
    struct Row {
        std::string name;
        std::function<Image()> make;
        int colours;
        double dither;
        bool reduced;
    };
    const Row rows[] = {
        {"empty", [] { return Image(0, 0); }, 112, 0, false},
        {"no rows", [] { return Image(40, 0); }, 112, 0, false},
        {"one colour", [] { return PictureOf(64, 64, [](int, int) { return 0xFF336699u; }); }, 112, 0, true},
        {"one colour asked", [] { return SmoothGradients(32, 32); }, 1, 0, false},
        {"257 colours asked", [] { return SmoothGradients(32, 32); }, 257, 0, false},
        {"dither above 1", [] { return SmoothGradients(32, 32); }, 16, 1.5, false},
        {"dither below 0", [] { return SmoothGradients(32, 32); }, 16, -0.1, false},
        {"dither not a number", [] { return SmoothGradients(32, 32); }, 16, std::nan(""), false},
        {"larger than the limit", [] { return Image(4097, 4096); }, 112, 0, false},
        {"4096 x 4096, every colour once",
         [] {
             Image image(4096, 4096);
             for (std::size_t i = 0; i < image.Pixels().size(); ++i)
                 image.Pixels()[i] = 0xFF000000u | static_cast<std::uint32_t>(i);
             return image;
         },
         112, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Image source = row.make();
        const Outcome<ColourReduction> reduction = ReduceColours(source, row.colours, row.dither);
        EXPECT_EQ(reduction.Ok(), row.reduced);
        if (!reduction) {
            EXPECT_FALSE(reduction.Message().empty());
            continue;
        }
        EXPECT_EQ(reduction.Value().coloursAfter, std::min(reduction.Value().coloursBefore, row.colours));
        EXPECT_EQ(static_cast<int>(DistinctColours(*reduction.Value().image)), reduction.Value().coloursAfter);
    }
}

TEST(ColourReduction, SummaryReadsAsTheTabShowsIt)
{
    ColourReduction reduction;
    reduction.coloursBefore = 4399;
    reduction.coloursAfter = 112;
    // Neither figure is a rounding tie: 1.8375 shows as 1.84, and 9.2 must gain its second
    // decimal.
    reduction.meanDeltaE = 1.8375;
    reduction.maxDeltaE = 9.2;
    EXPECT_EQ(ReductionSummary(reduction), "Reduced from 4399 to 112 colours: ΔE2000 mean 1.84, max 9.20");
}

// The quality goal: on every test picture the mean error is no worse than
// ImageMagick's `-colors 112 +dither`.
TEST(ColourReduction, MeanErrorIsNoWorseThanImageMagicksOnEveryTestPicture)
{
    if (!ImageMagickFound())
        GTEST_SKIP() << "ImageMagick's convert is not installed (Debian package imagemagick); nothing to compare with";
    const TempDir folder;
    for (const ReductionPicture& picture : ReductionPictures()) {
        SCOPED_TRACE(picture.name);
        const Image source = picture.make(256, 1152);
        const std::shared_ptr<const Image> theirs = ReduceWithImageMagick(source, 112, folder.path());
        ASSERT_TRUE(theirs);
        // The dither left at its default of 0 matches ImageMagick's +dither, which turns dithering
        // off.
        const ColourReduction ours = ReduceOrFail(source, 112);
        // Their picture is measured by PlainDifference, ours by the reported mean, which the first
        // test holds to within 1e-9 of the same measure.
        EXPECT_LE(ours.meanDeltaE, PlainDifference(source, *theirs).mean);
    }
}

std::size_t ChangedPixels(const Image& source, const Image& reduced)
{
    std::size_t changed = 0;
    for (std::size_t i = 0; i < source.Pixels().size(); ++i)
        changed += RgbOf(source.Pixels()[i]) != RgbOf(reduced.Pixels()[i]);
    return changed;
}

// Calls check(source, colours, pngquant's reduction) for each test picture
// of few colours (few) or of many, to 112 and to 16 colours.
template <typename Check> void CompareWithPngquant(bool few, const Check& check)
{
    const TempDir folder;
    for (const Target target : {Target{112, 256, 1152}, Target{16, 512, 512}})
        for (const ReductionPicture& picture : ReductionPictures()) {
            const Image source = picture.make(target.width, target.height);
            if ((DistinctColours(source) <= kFewColours) != few)
                continue;
            SCOPED_TRACE(picture.name + " to " + std::to_string(target.colours));
            const std::shared_ptr<const Image> theirs = ReduceWithPngquant(source, target.colours, folder.path());
            ASSERT_TRUE(theirs);
            check(source, target.colours, *theirs);
        }
}

// Pictures of few colours, just over their budget or flat with a little
// noise, change only the pixels they must: no more than pngquant --nofs
// changes, with a mean ΔE2000 no higher.
TEST(ColourReduction, FewColoursChangeNoMorePixelsThanPngquantDoesWithoutDithering)
{
    if (!PngquantFound())
        GTEST_SKIP() << "pngquant or ImageMagick's convert is not installed (Debian packages pngquant, imagemagick)";
    CompareWithPngquant(true, [](const Image& source, int colours, const Image& theirs) {
        const ColourReduction ours = ReduceOrFail(source, colours);
        EXPECT_LE(PlainDifference(source, *ours.image).mean, PlainDifference(source, theirs).mean);
        EXPECT_LE(ChangedPixels(source, *ours.image), ChangedPixels(source, theirs));
    });
}

// Pictures of many colours, reduced at the fast setting and refined in Lab,
// end no worse than pngquant --nofs at its default, slower setting.
TEST(ColourReduction, ManyColoursEndWithAMeanErrorNoHigherThanPngquants)
{
    if (!PngquantFound())
        GTEST_SKIP() << "pngquant or ImageMagick's convert is not installed (Debian packages pngquant, imagemagick)";
    CompareWithPngquant(false, [](const Image& source, int colours, const Image& theirs) {
        EXPECT_LE(ReduceOrFail(source, colours).meanDeltaE, PlainDifference(source, theirs).mean);
    });
}

} // namespace
