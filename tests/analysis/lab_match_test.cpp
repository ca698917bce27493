/*
 * Checks the fast CIEDE2000 palette match against a search that measures every allowed entry. The
 * slow search sets the rule for ties, lowest index first, and the match must agree with it for
 * random colours and for the palettes' own. A converted picture must then equal the pixel by pixel
 * answers of the same match, whichever worker limit is set.
 */
#include "analysis/lab_match.h"

#include "analysis/parallel.h"
#include "palette/picture_conversion.h"

#include "support/sample_palettes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The allowed entry of smallest CIEDE2000 to colour, the lowest index among
// equal ones: every entry compared.
std::uint8_t PlainNearestByDeltaE(const PaletteEntries& palette, const EntrySet& allowed, RGB colour)
{
    const LabConverter converter;
    const LabColour lab = converter.ToLab(colour);
    int best = -1;
    double bestDifference = 0;
    for (int i = 0; i < kPaletteEntries; ++i) {
        if (!allowed[std::size_t(i)])
            continue;
        const double difference = DeltaE2000(lab, converter.ToLab(palette[i]));
        // Strictly less, so an equal later entry does not replace an earlier one. With no entry
        // allowed, best would stay -1 and come back as 255, so callers must allow at least one.
        if (best < 0 || difference < bestDifference) {
            best = i;
            bestDifference = difference;
        }
    }
    return static_cast<std::uint8_t>(best);
}

TEST(NearestLabMatch, FindsWhatComparingEveryEntryFinds)
{
    EntrySet upperHalf;
    for (int i = 128; i < kPaletteEntries; ++i)
        upperHalf.set(std::size_t(i));
    std::mt19937 random(3);
    std::vector<RGB> colours;
    for (int n = 0; n < 400; ++n) {
        const auto v = static_cast<std::uint32_t>(random());
        colours.push_back({std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16)});
    }
    for (const SamplePalette& sample : SamplePalettes())
        for (const auto& [name, allowed] : {std::pair{"every entry", EveryEntry()}, std::pair{"128-255", upperHalf}}) {
            SCOPED_TRACE(sample.name + ", " + name);
            const NearestLabMatch match(sample.palette.entries, allowed);
            std::vector<RGB> asked = colours;
            // The palette's own colours add exact hits and, with only 128-255 allowed, colours
            // whose own entry may not be chosen.
            asked.insert(asked.end(), sample.palette.entries.begin(), sample.palette.entries.end());
            for (const RGB& c : asked)
                ASSERT_EQ(match.Nearest(c), PlainNearestByDeltaE(sample.palette.entries, allowed, c))
                    << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b);
        }
}

TEST(NearestLabMatch, APictureConvertedOnEveryCoreIsEachColoursNearestOnAnyThreadCount)
{
    const CPalette palette = RandomPalette();
    const NearestLabMatch match(palette.entries);
    std::mt19937 random(8);
    std::vector<std::uint32_t> pixels(9000);
    // The top alpha bit is set throughout; about one pixel in three also has its channels cut to
    // 0-15, leaving 4096 possible colours.
    for (std::uint32_t& pixel : pixels)
        pixel = (static_cast<std::uint32_t>(random()) | 0x80000000u) &
                (random() % 3 ? 0xFFFFFFFFu : 0xFF0F0F0Fu); // colours repeat
    // Set after the loop, which would otherwise overwrite it. Alpha 0x10 lacks the top bit, so the
    // pixel takes the index 5 passed below.
    pixels[17] = 0x10203040u;                               // transparent
    std::vector<std::uint8_t> expected(pixels.size());
    for (std::size_t at = 0; at < pixels.size(); ++at)
        expected[at] = at == 17 ? 5 : match.Nearest(ColourOfPixel(pixels[at]));
    for (const std::size_t threads : {std::size_t(1), std::size_t(0)}) {
        SCOPED_TRACE(threads);
        SetWorkerLimit(threads);
        // EXPECT, not ASSERT, so a mismatch still reaches the reset of the worker limit after the
        // loop.
        EXPECT_EQ(ConvertPixels(pixels, 90, match, {Dither::None, 1, std::uint8_t(5)}), expected);
    }
    SetWorkerLimit(0);
}

} // namespace
