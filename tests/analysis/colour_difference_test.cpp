#include "analysis/colour_difference.h"

#include "analysis/parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace {

TEST(ColourDifference, SrgbToLabUnderD50)
{
    const LabConverter converter;
    const LabColour white = converter.ToLab(RGB{255, 255, 255});
    EXPECT_NEAR(white.L, 100.0, 1e-3);
    EXPECT_NEAR(white.a, 0.0, 1e-3);
    EXPECT_NEAR(white.b, 0.0, 1e-3);
    EXPECT_NEAR(converter.ToLab(RGB{0, 0, 0}).L, 0.0, 1e-3);
    // sRGB red adapted to D50.
    const LabColour red = converter.ToLab(RGB{255, 0, 0});
    EXPECT_NEAR(red.L, 54.29, 0.01);
    EXPECT_NEAR(red.a, 80.81, 0.01);
    EXPECT_NEAR(red.b, 69.89, 0.01);
}

TEST(ColourDifference, OneCallForManyColoursGivesWhatSingleCallsGive)
{
    const LabConverter converter;
    std::vector<RGB> colours;
    for (int i = 0; i < 300; ++i)
        colours.push_back(RGB{std::uint8_t(i * 7), std::uint8_t(i * 13), std::uint8_t(i * 29)});
    std::vector<LabColour> labs(colours.size());
    converter.ToLab(colours, labs);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const LabColour single = converter.ToLab(colours[i]);
        ASSERT_EQ(labs[i].L, single.L) << i;
        ASSERT_EQ(labs[i].a, single.a) << i;
        ASSERT_EQ(labs[i].b, single.b) << i;
    }
}

// A grey has no hue: a and b are 0 itself, whichever form converts it, so
// its ΔE against a coloured target is the one its Lab figures give.
TEST(ColourDifference, GreysHaveNoHue)
{
    const LabConverter converter;
    std::vector<RGB> greys;
    for (int v = 0; v < 256; ++v)
        greys.push_back(RGB{std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)});
    std::vector<LabColour> labs(greys.size());
    converter.ToLab(greys, labs);
    for (std::size_t v = 0; v < greys.size(); ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(labs[v].a, 0.0);
        EXPECT_EQ(labs[v].b, 0.0);
        EXPECT_EQ(converter.ToLab(greys[v]).a, 0.0);
        EXPECT_EQ(converter.ToLab(greys[v]).b, 0.0);
    }
    EXPECT_NEAR(DeltaE2000(converter.ToLab(RGB{153, 153, 153}), converter.ToLab(RGB{196, 110, 171})), 24.5986, 5e-5);
    // Only a grey loses its hue: a colour a step off grey keeps it.
    EXPECT_NE(converter.ToLab(RGB{153, 153, 154}).b, 0.0);
}

struct DeltaECase {
    const char* name;
    LabColour x, y;
    double expected;
};

// Pairs from Sharma, Wu and Dalal's CIEDE2000 test data, plus the lightness
// axis, where the difference is the lightness difference itself.
TEST(ColourDifference, DeltaE2000)
{
    const DeltaECase cases[] = {
        {"Sharma pair 1", {50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {"Sharma pair 7", {50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {"Sharma pair 17", {50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {"Sharma pair 25", {60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {"black to white", {0.0, 0.0, 0.0}, {100.0, 0.0, 0.0}, 100.0},
        {"same colour", {30.0, 10.0, -5.0}, {30.0, 10.0, -5.0}, 0.0},
    };
    for (const DeltaECase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(DeltaE2000(row.x, row.y), row.expected, 1e-4);
        EXPECT_NEAR(DeltaE2000(row.y, row.x), row.expected, 1e-4);
    }
}

TEST(ColourDifference, BlocksOfPairsTakeAsManyColoursOnEachSide)
{
    const std::vector<LabColour> three(3);
    const std::vector<LabColour> two(2);
    std::vector<double> deltaE(3);
    EXPECT_THROW(DeltaE2000(three, two, deltaE), std::invalid_argument);
    EXPECT_THROW(DeltaE2000(three, three, std::span(deltaE).first(2)), std::invalid_argument);
    DeltaE2000(std::span(three).first(0), std::span(two).first(0), deltaE);
}

bool SameBits(double x, double y)
{
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

bool SameBits(const LabColour& x, const LabColour& y)
{
    return SameBits(x.L, y.L) && SameBits(x.a, y.a) && SameBits(x.b, y.b);
}

// The converter's own steps against Little CMS's transform over the whole
// colour cube, one red value per task.
TEST(ColourDifference, ConversionGivesLittleCmsBitsForEveryColour)
{
    const LabConverter converter;
    std::atomic<std::size_t> differing{0};
    std::atomic<std::uint32_t> firstDiffering{0xFFFFFFFF};
    ParallelFor(256, [&](std::size_t red) {
        std::vector<RGB> colours(256 * 256);
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = RGB{std::uint8_t(red), std::uint8_t(i >> 8), std::uint8_t(i)};
        std::vector<LabColour> fast(colours.size());
        std::vector<LabColour> reference(colours.size());
        converter.ToLab(colours, fast);
        converter.ToLabByLittleCms(colours, reference);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            if (!SameBits(fast[i], reference[i])) {
                ++differing;
                firstDiffering = std::min<std::uint32_t>(firstDiffering, std::uint32_t(red << 16 | i));
            }
        }
    });
    EXPECT_EQ(differing, 0u) << "first at 0x" << std::hex << firstDiffering;
}

// count colours from a seeded random source.
std::vector<RGB> RandomColours(std::size_t count, unsigned seed)
{
    std::vector<RGB> colours(count);
    std::mt19937 pick(seed);
    for (RGB& colour : colours)
        colour = RGB{std::uint8_t(pick()), std::uint8_t(pick()), std::uint8_t(pick())};
    return colours;
}

std::vector<LabColour> LabsOf(const LabConverter& converter, const std::vector<RGB>& colours)
{
    std::vector<LabColour> labs(colours.size());
    converter.ToLab(colours, labs);
    return labs;
}

// Pairs of Lab colours of one kind, made from a seeded random source.
struct PairKind {
    const char* name;
    std::function<std::pair<LabColour, LabColour>(std::mt19937_64&)> make;
};

// count pairs of a kind, from random.
struct Pairs {
    std::vector<LabColour> xs;
    std::vector<LabColour> ys;
};

Pairs PairsOf(const PairKind& kind, std::mt19937_64& random, std::size_t count)
{
    Pairs pairs{std::vector<LabColour>(count), std::vector<LabColour>(count)};
    for (std::size_t n = 0; n < count; ++n)
        std::tie(pairs.xs[n], pairs.ys[n]) = kind.make(random);
    return pairs;
}

std::vector<PairKind> PairKinds(const std::vector<LabColour>& ofColours)
{
    const auto lightness = [](std::mt19937_64& random) { return std::uniform_real_distribution(0.0, 100.0)(random); };
    const auto axis = [](std::mt19937_64& random) { return std::uniform_real_distribution(-128.0, 128.0)(random); };
    const auto anyLab = [=](std::mt19937_64& random) {
        return LabColour{lightness(random), axis(random), axis(random)};
    };
    const auto ofColour = [&ofColours](std::mt19937_64& random) { return ofColours[random() % ofColours.size()]; };
    // A hue a hair above or below 0 (= 360) degrees.
    const auto nearRedAxis = [=](std::mt19937_64& random) {
        const double tiny = std::uniform_real_distribution(-1e-9, 1e-9)(random);
        return LabColour{lightness(random), std::abs(axis(random)), tiny};
    };
    return {
        {"any Lab colours", [=](auto& random) { return std::pair(anyLab(random), anyLab(random)); }},
        {"Lab of sRGB colours", [=](auto& random) { return std::pair(ofColour(random), ofColour(random)); }},
        {"a grey and a colour",
         [=](auto& random) {
             return std::pair(LabColour{lightness(random), 0, 0}, anyLab(random));
         }},
        {"a colour and a grey",
         [=](auto& random) {
             return std::pair(ofColour(random), LabColour{lightness(random), 0, 0});
         }},
        {"two greys",
         [=](auto& random) {
             return std::pair(LabColour{lightness(random), 0, 0}, LabColour{lightness(random), 0, 0});
         }},
        {"hues around 0 and 360 degrees",
         [=](auto& random) { return std::pair(nearRedAxis(random), nearRedAxis(random)); }},
        {"opposite hues",
         [=](auto& random) {
             const LabColour x = anyLab(random);
             const double scale = std::uniform_real_distribution(0.5, 2.0)(random);
             return std::pair(x, LabColour{lightness(random), -x.a * scale, -x.b * scale});
         }},
        {"on the a and b axes",
         [=](auto& random) {
             return std::pair(LabColour{lightness(random), 0, axis(random)},
                              LabColour{lightness(random), axis(random), 0});
         }},
        {"a colour and itself",
         [=](auto& random) {
             const LabColour x = ofColour(random);
             return std::pair(x, x);
         }},
        {"a colour and one a hair away",
         [=](auto& random) {
             const LabColour x = anyLab(random);
             return std::pair(x, LabColour{x.L, x.a + 1e-7, x.b - 1e-7});
         }},
    };
}

// The ported difference against Little CMS's over half a million pairs of each
// kind, in both orders, one pair at a time and in blocks (each task's pairs
// end in part of a block).
TEST(ColourDifference, DeltaE2000GivesLittleCmsBits)
{
    const LabConverter converter;
    const std::vector<LabColour> ofColours = LabsOf(converter, RandomColours(1 << 16, 3));
    constexpr std::size_t kTasks = 64;
    constexpr std::size_t kPairsPerTask = 500'000 / kTasks;
    for (const PairKind& kind : PairKinds(ofColours)) {
        SCOPED_TRACE(kind.name);
        std::atomic<std::size_t> differing{0};
        ParallelFor(kTasks, [&](std::size_t task) {
            std::mt19937_64 random(task);
            const auto [xs, ys] = PairsOf(kind, random, kPairsPerTask);
            std::vector<double> xToY(kPairsPerTask);
            std::vector<double> yToX(kPairsPerTask);
            DeltaE2000(xs, ys, xToY);
            DeltaE2000(ys, xs, yToX);
            for (std::size_t n = 0; n < kPairsPerTask; ++n) {
                const double reference = DeltaE2000ByLittleCms(xs[n], ys[n]);
                const double reversed = DeltaE2000ByLittleCms(ys[n], xs[n]);
                if (!SameBits(DeltaE2000(xs[n], ys[n]), reference) || !SameBits(xToY[n], reference) ||
                    !SameBits(DeltaE2000(ys[n], xs[n]), reversed) || !SameBits(yToX[n], reversed))
                    ++differing;
            }
        });
        EXPECT_EQ(differing, 0u);
    }
}

} // namespace
