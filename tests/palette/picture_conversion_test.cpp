/*
 * Checks the conversion of 32-bit pictures to palette indices, the translation of one palette to
 * another, and the reading of entry ranges. MixedPicture makes one test picture with gradients,
 * exact colours and transparent pixels, and ConvertPixels is run on it for each dither. Undithered
 * and Floyd-Steinberg results are compared index by index with slow reference code in this file;
 * the ordered dithers are held to limits on distance and share. EntrySet says which entries may be
 * chosen, and the transparent index is normally kept out of it.
 */
#include "palette/picture_conversion.h"

#include "support/sample_palettes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int kWidth = 61; // odd, so that rows and the patterns' sides do not line up

// Alpha goes into the top byte and blue into the lowest, the layout ColourOfPixel and Transparent
// take apart again.
std::uint32_t Argb(std::uint8_t alpha, RGB c)
{
    return std::uint32_t(alpha) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

// Smooth gradients, noise, a few exact palette colours and transparent
// pixels scattered among them: every path of a conversion.
std::vector<std::uint32_t> MixedPicture(const CPalette& palette)
{
    std::vector<std::uint32_t> pixels;
    // The generator has a fixed seed and a sequence set by the C++ standard, so the picture is the
    // same on each run and platform.
    std::mt19937 random(5);
    for (int y = 0; y < 47; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto v = static_cast<std::uint32_t>(random());
            // No channel wraps round: x * 4 ends at 240, y * 5 at 230, and blue at (60 + 46) * 2 +
            // 15 = 227.
            RGB c{std::uint8_t(x * 4), std::uint8_t(y * 5), std::uint8_t((x + y) * 2 + (v & 15))};
            std::uint8_t alpha = 255;
            // The first test that fits decides, so a v divisible by both 9 and 23 gives an exact,
            // opaque colour. The colour index and the alpha come from higher bits of the same
            // draw.
            if (v % 9 == 0)
                c = palette.entries[(v >> 8) & 0xFF];
            else if (v % 23 == 0)
                alpha = std::uint8_t((v >> 16) & 0x7F); // below 128: transparent
            else if (v % 29 == 0)
                alpha = 128; // opaque
            pixels.push_back(Argb(alpha, c));
        }
    return pixels;
}

RGB ColourAt(std::uint32_t pixel)
{
    return ColourOfPixel(pixel);
}

// The line lies between the two alphas MixedPicture aims at: 127 is still transparent and 128 is
// already opaque.
bool Transparent(std::uint32_t pixel)
{
    return (pixel >> 24) < 128;
}

// Floyd-Steinberg as its comment describes it, with the plain scan for every
// pixel: the reference the conversion is checked against.
std::vector<std::uint8_t> PlainFloydSteinberg(const std::vector<std::uint32_t>& pixels, const PaletteEntries& palette,
                                              const EntrySet& allowed, const ConversionChoices& choices)
{
    const int height = int(pixels.size()) / kWidth;
    // The extra row and two more cells let the last row spread its error downwards without writing
    // past the end; those values are never read.
    std::vector<std::array<float, 3>> error(pixels.size() + kWidth + 2);
    std::vector<std::uint8_t> out(pixels.size());
    const auto strength = float(choices.strength);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t at = std::size_t(y * kWidth + x);
            const RGB c = ColourAt(pixels[at]);
            // A transparent pixel takes its fixed index and drops the error that reached it, so
            // nothing crosses a transparent area through it.
            if (Transparent(pixels[at])) {
                out[at] = *choices.transparent;
                continue;
            }
            // The test for an exact colour uses the pixel's own value, before any error is added.
            // Such a pixel keeps its entry and passes nothing on; testing later would let its
            // neighbours' error push it to another entry.
            const std::uint8_t nearest = NearestPaletteIndex(palette, c, allowed);
            if (palette[nearest] == c) {
                out[at] = nearest;
                continue;
            }
            std::array<float, 3> wanted{float(c.r) + error[at][0], float(c.g) + error[at][1],
                                        float(c.b) + error[at][2]};
            // Without the clamp, error could pile up beyond the byte range, and the rounding to
            // uint8_t below would wrap.
            for (float& v : wanted)
                v = std::clamp(v, 0.0f, 255.0f);
            const RGB rounded{std::uint8_t(std::lround(wanted[0])), std::uint8_t(std::lround(wanted[1])),
                              std::uint8_t(std::lround(wanted[2]))};
            out[at] = NearestPaletteIndex(palette, rounded, allowed);
            const RGB got = palette[out[at]];
            // The error is measured from the clamped value before rounding, so the fraction lost
            // by rounding is passed on too. Strength scales it here, once, before it is shared
            // out.
            const float e[3] = {(wanted[0] - float(got.r)) * strength, (wanted[1] - float(got.g)) * strength,
                                (wanted[2] - float(got.b)) * strength};
            const auto spread = [&](int dx, int dy, float share) {
                // The buffer is one long row after another, so a step past the left or right edge
                // would land in a neighbouring row. That share is dropped, not given to the other
                // pixels, although the four shares add up to 16/16.
                if (x + dx < 0 || x + dx >= kWidth)
                    return;
                for (std::size_t k = 0; k < 3; ++k)
                    error[at + std::size_t(dy * kWidth + dx)][k] += e[k] * share;
            };
            spread(1, 0, 7.0f / 16);
            spread(-1, 1, 3.0f / 16);
            spread(0, 1, 5.0f / 16);
            spread(1, 1, 1.0f / 16);
        }
    return out;
}

// The ranges name the entries to leave out, hence the complement; the transparent index is then
// taken out as well, so no opaque pixel can get it. Text that is not a list of ranges makes
// value() throw.
EntrySet Allowed(const char* ranges, std::uint8_t transparent)
{
    EntrySet allowed = ~EntriesOfRanges(ranges).value();
    allowed.reset(transparent);
    return allowed;
}

struct PaletteCase {
    std::string name;
    CPalette palette;
    EntrySet allowed;
};

std::vector<PaletteCase> PaletteCases()
{
    std::vector<PaletteCase> cases;
    for (const SamplePalette& sample : SamplePalettes()) {
        // The transparent index is 0 in the first case and 3 in the second. It is not stored in
        // PaletteCase, and the tests recover it from allowed[0]; a new case has to keep to that
        // pattern.
        cases.push_back({sample.name + ", all but 0", sample.palette, Allowed("255", 0)});
        cases.push_back({sample.name + ", 224-239 left out", sample.palette, Allowed("224-239", 3)});
    }
    return cases;
}

TEST(ConvertPixels, WithoutDitherEveryPixelIsThePlainScansNearest)
{
    for (const PaletteCase& row : PaletteCases()) {
        SCOPED_TRACE(row.name);
        // Entry 0 is shut out exactly when it is the transparent index, so a set that allows 0
        // belongs to the case that uses 3.
        const std::uint8_t transparent = row.allowed[0] ? 3 : 0;
        const std::vector<std::uint32_t> pixels = MixedPicture(row.palette);
        const NearestRgbMatch match(row.palette.entries, row.allowed);
        const std::vector<std::uint8_t> out = ConvertPixels(pixels, kWidth, match, {Dither::None, 1, transparent});
        for (std::size_t at = 0; at < pixels.size(); ++at) {
            const std::uint8_t expected =
                Transparent(pixels[at]) ? transparent
                                        : NearestPaletteIndex(row.palette.entries, ColourAt(pixels[at]), row.allowed);
            // A fatal check stops at the first wrong pixel, so one mistake does not print
            // thousands of lines.
            ASSERT_EQ(out[at], expected) << "pixel " << at;
        }
    }
}

TEST(ConvertPixels, FloydSteinbergSpreadsEachErrorAsThePlainFormDoes)
{
    for (const PaletteCase& row : PaletteCases())
        for (const double strength : {1.0, 0.5, 0.0}) {
            SCOPED_TRACE(row.name + ", strength " + std::to_string(strength));
            const std::uint8_t transparent = row.allowed[0] ? 3 : 0;
            const ConversionChoices choices{Dither::FloydSteinberg, strength, transparent};
            const std::vector<std::uint32_t> pixels = MixedPicture(row.palette);
            const NearestRgbMatch match(row.palette.entries, row.allowed);
            // The results must agree in every pixel. Both sides therefore depend on the same float
            // arithmetic, and reordering the sums in either one can tip a pixel to another entry.
            EXPECT_EQ(ConvertPixels(pixels, kWidth, match, choices),
                      PlainFloydSteinberg(pixels, row.palette.entries, row.allowed, choices));
        }
}

TEST(ConvertPixels, NoDitherChangesAnEntrysColourOrATransparentPixel)
{
    const CPalette palette = RandomPalette();
    const EntrySet allowed = Allowed("224-239", 7);
    const NearestRgbMatch match(palette.entries, allowed);
    const std::vector<std::uint32_t> pixels = MixedPicture(palette);
    for (const Dither dither : {Dither::None, Dither::FloydSteinberg, Dither::Bayer4, Dither::Bayer8}) {
        SCOPED_TRACE(int(dither));
        const std::vector<std::uint8_t> out = ConvertPixels(pixels, kWidth, match, {dither, 1, 7});
        for (std::size_t at = 0; at < pixels.size(); ++at) {
            // An opaque pixel must get an allowed entry; 7 is outside the allowed set, so it may
            // appear for transparent pixels and nowhere else.
            ASSERT_TRUE(allowed[out[at]] || (out[at] == 7 && Transparent(pixels[at]))) << "pixel " << at;
            // ExactEntry gives an entry when the palette holds the pixel's colour. Such pixels
            // must come through unmoved even at full strength.
            const std::optional<std::uint8_t> exact = match.ExactEntry(ColourAt(pixels[at]));
            if (Transparent(pixels[at]) || exact) {
                ASSERT_EQ(out[at], Transparent(pixels[at]) ? 7 : *exact) << "pixel " << at;
            }
        }
    }
}

TEST(ConvertPixels, OrderedDithersMoveColoursOnlyAsFarAsTheStrengthSays)
{
    const CPalette palette = RampsPalette();
    const NearestRgbMatch match(palette.entries);
    const std::vector<std::uint32_t> pixels = MixedPicture(palette);
    const std::vector<std::uint8_t> plain = ConvertPixels(pixels, kWidth, match, {Dither::None, 1, 0});
    for (const Dither dither : {Dither::Bayer4, Dither::Bayer8}) {
        SCOPED_TRACE(int(dither));
        EXPECT_EQ(ConvertPixels(pixels, kWidth, match, {dither, 0, 0}), plain) << "strength 0 is no dither";
        const std::vector<std::uint8_t> dithered = ConvertPixels(pixels, kWidth, match, {dither, 1, 0});
        // Guards the check below, which a dither that did nothing would pass as well.
        EXPECT_NE(dithered, plain);
        for (std::size_t at = 0; at < pixels.size(); ++at) {
            if (Transparent(pixels[at]))
                continue;
            // The entry chosen is the nearest to a colour at most the reach
            // (and a rounding) away along each axis, so it is at most twice
            // that farther than the nearest.
            const RGB c = ColourAt(pixels[at]);
            const auto distance = [&](RGB got) {
                const double dr = c.r - got.r, dg = c.g - got.g, db = c.b - got.b;
                return std::sqrt(dr * dr + dg * dg + db * db);
            };
            // Each channel may move by the reach plus half a level of rounding, and the square
            // root of 3 turns that into the longest distance in three channels. It is counted
            // twice, once for moving away from the pixel's colour and once for the entry found
            // from there.
            const double moved = std::sqrt(3.0) * (kOrderedDitherReach + 0.5);
            ASSERT_LE(distance(palette.entries[dithered[at]]), distance(palette.entries[plain[at]]) + 2 * moved)
                << "pixel " << at;
        }
    }
}

TEST(ConvertPixels, TheBayerPatternsMixTwoEntriesInTheShareOfTheGreyBetweenThem)
{
    // Between two entries 48 apart, twice the ordered dithers' reach, a grey
    // g of the way up takes the lighter entry on about g / 48 of a tile.
    PaletteEntries twoGreys{};
    twoGreys[1] = {48, 48, 48};
    // The other 254 entries are black like entry 0, so the set is cut down to the two greys to
    // keep index 1 and the black index unambiguous.
    EntrySet allowed;
    allowed.set(0).set(1);
    const NearestRgbMatch match(twoGreys, allowed);
    for (const auto& [dither, side] : {std::pair{Dither::Bayer4, 4}, std::pair{Dither::Bayer8, 8}})
        for (const int grey : {3, 12, 20, 30, 45}) {
            SCOPED_TRACE("side " + std::to_string(side) + ", grey " + std::to_string(grey));
            const auto g = std::uint8_t(grey);
            // The picture is exactly one tile of the pattern, so each threshold is used once and
            // the share of index 1 is that of the whole pattern.
            const std::vector<std::uint32_t> pixels(std::size_t(side * side), Argb(255, {g, g, g}));
            const std::vector<std::uint8_t> out = ConvertPixels(pixels, side, match, {dither, 1, 0});
            const double share = double(std::count(out.begin(), out.end(), 1)) / double(out.size());
            // Grey 12 should give a share of 12 / 48 = 0.25. A tile has few thresholds, so the
            // share moves in steps; the tolerance is 0.375 for side 4 and about 0.19 for side 8.
            EXPECT_NEAR(share, grey / 48.0, 1.5 / side);
        }
}

TEST(TranslatePalette, UnchangedAndKeptOutEntriesKeepTheirIndexAndTheRestMoveToTheNearest)
{
    const CPalette from = RandomPalette();
    // Entries 0, 5, 10 and so on up to 195 are made equal in both palettes, which gives the rule
    // for unchanged entries something to act on.
    CPalette to = RampsPalette();
    for (int i = 0; i < 40; ++i)
        to.entries[i * 5] = from.entries[i * 5]; // kept as they were
    const EntrySet allowed = ~EntriesOfRanges("224-239,255").value();
    const NearestRgbMatch match(to.entries, allowed);
    const PaletteTranslation translation = TranslatePalette(from.entries, match);
    for (int i = 0; i < kPaletteEntries; ++i) {
        // An unchanged entry keeps its own index even if the same colour also stands at a lower
        // one, and an entry outside the allowed set stays put whatever its colour became. Just the
        // remaining ones are looked up.
        const bool keeps = from.entries[i] == to.entries[i] || !allowed[std::size_t(i)];
        EXPECT_EQ(translation[i], keeps ? i : NearestPaletteIndex(to.entries, from.entries[i], allowed))
            << "entry " << i;
    }
}

TEST(EntriesOfRanges, ReadsIndicesAndRangesAndRefusesAnythingElse)
{
    // nullopt means the text must be refused as a whole. Spaces round numbers, dashes and commas
    // are accepted, while empty items, backward ranges, a second dash and hexadecimal are not.
    const struct {
        const char* text;
        std::optional<std::vector<int>> entries;
    } rows[] = {
        {"255", std::vector<int>{255}},
        {"0", std::vector<int>{0}},
        {"224-227,255", std::vector<int>{224, 225, 226, 227, 255}},
        {" 3 - 4 , 9", std::vector<int>{3, 4, 9}},
        {"5-5", std::vector<int>{5}},
        {"", std::nullopt},
        {"256", std::nullopt},
        {"-1", std::nullopt},
        {"4-2", std::nullopt},
        {"1,,2", std::nullopt},
        {"1,", std::nullopt},
        {"1-2-3", std::nullopt},
        {"x", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<EntrySet> read = EntriesOfRanges(row.text);
        // Fatal, because the lines below read both optionals and need them to agree on holding a
        // value.
        ASSERT_EQ(read.has_value(), row.entries.has_value());
        if (!read)
            continue;
        EntrySet expected;
        for (const int i : *row.entries)
            expected.set(std::size_t(i));
        EXPECT_EQ(*read, expected);
    }
}

} // namespace
