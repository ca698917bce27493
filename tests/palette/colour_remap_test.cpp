/*
 * Checks NearestRgbMatch, the fast lookup of the palette entry nearest to a colour, against
 * NearestPaletteIndex, a plain scan that serves as the reference. Both are run over many colours,
 * over palettes chosen to cause ties, and with sets of entries that may be used; among equally
 * near entries the lowest allowed index must win. The reference itself is held against
 * FindClosestColor, so that the two cannot drift together unnoticed. RemapColours is then checked
 * to apply the same match to packed pixels.
 */
#include "palette/colour_remap.h"

#include "support/sample_palettes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Colours off the palette: a lattice through the whole cube that falls at
// every place within the search's cells, every value beside a border of its
// cells, and random colours.
std::vector<RGB> ColoursOffThePalette()
{
    // The lattice gives 52 values per axis, or 140608 colours; the borders add 1000 and the random
    // part 20000. Since 5 and 16 share no factor, 16 successive steps, 0 to 75, reach all 16
    // offsets within a stretch of 16 values.
    std::vector<RGB> colours;
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5)
                colours.push_back({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
    const int borders[] = {0, 15, 16, 31, 32, 127, 128, 239, 240, 255};
    for (int r : borders)
        for (int g : borders)
            for (int b : borders)
                colours.push_back({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
    std::mt19937 random(19);
    for (int n = 0; n < 20000; ++n) {
        const auto v = static_cast<std::uint32_t>(random());
        colours.push_back({std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16)});
    }
    return colours;
}

// Entries 50 apart on every axis, in a random order and the last 40 again:
// a colour halfway between entries ties exactly, so the lowest index must
// win wherever the search cuts the cube.
CPalette ShuffledLattice()
{
    std::vector<RGB> lattice;
    // Six values per axis make 216 different colours, so entries 216 to 255 repeat entries 0 to
    // 39. The colour (25, 0, 0) is 25 away from both (0, 0, 0) and (50, 0, 0), and the lattice of
    // step 5 above contains such middles.
    for (int r = 0; r <= 250; r += 50)
        for (int g = 0; g <= 250; g += 50)
            for (int b = 0; b <= 250; b += 50)
                lattice.push_back({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
    // The seed fixes the order for one standard library, but std::shuffle may order differently in
    // another, so no test may rely on which index a colour gets.
    std::shuffle(lattice.begin(), lattice.end(), std::mt19937(7));
    CPalette palette;
    for (int i = 0; i < kPaletteEntries; ++i)
        palette.entries[i] = lattice[i % lattice.size()];
    return palette;
}

std::vector<SamplePalette> PalettesToSearch()
{
    std::vector<SamplePalette> palettes = SamplePalettes();
    CPalette oneGrey; // every entry black but one: most colours tie far away
    oneGrey.entries[77] = {128, 128, 128};
    palettes.push_back({"black but one grey", oneGrey});
    palettes.push_back({"a shuffled lattice, its middles tied", ShuffledLattice()});
    return palettes;
}

// Both ends are left out too. Sets made this way combine with &, which keeps only the entries that
// both allow.
EntrySet Excluding(int first, int last)
{
    EntrySet allowed = EveryEntry();
    for (int i = first; i <= last; ++i)
        allowed.reset(std::size_t(i));
    return allowed;
}

struct AllowedCase {
    const char* name;
    EntrySet allowed;
};

std::vector<AllowedCase> AllowedCases()
{
    EntrySet oneEntry;
    oneEntry.set(200);
    return {{"every entry", EveryEntry()},
            {"224-239 and 255 left out", Excluding(224, 239) & Excluding(255, 255)},
            {"only the upper half", Excluding(0, 127)},
            {"entry 0 left out", Excluding(0, 0)},
            {"only entry 200", oneEntry}};
}

std::string ColourText(RGB c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

TEST(NearestRgbMatch, FindsWhatThePlainScanFinds)
{
    // The colours are built once and shared by all palettes and sets. ASSERT stops at the first
    // wrong colour, where EXPECT could print thousands of lines for one fault.
    const std::vector<RGB> colours = ColoursOffThePalette();
    for (const SamplePalette& sample : PalettesToSearch())
        for (const AllowedCase& row : AllowedCases()) {
            SCOPED_TRACE(sample.name + ", " + row.name);
            const NearestRgbMatch match(sample.palette.entries, row.allowed);
            for (const RGB& c : colours)
                ASSERT_EQ(match.Nearest(c), NearestPaletteIndex(sample.palette.entries, c, row.allowed))
                    << "colour " << ColourText(c);
        }
}

TEST(NearestRgbMatch, ThePalettesOwnColoursAreTheirLowestAllowedEntry)
{
    for (const SamplePalette& sample : PalettesToSearch())
        for (const AllowedCase& row : AllowedCases()) {
            SCOPED_TRACE(sample.name + ", " + row.name);
            const PaletteEntries& entries = sample.palette.entries;
            const NearestRgbMatch match(entries, row.allowed);
            for (int i = 0; i < kPaletteEntries; ++i) {
                // Finds the first allowed entry of the same colour. In the shuffled lattice entry
                // 216 repeats entry 0, so the answer for that colour is 0 with every entry
                // allowed, but 216 when entry 0 is left out.
                int lowest = 0;
                while (lowest < kPaletteEntries && !(row.allowed[std::size_t(lowest)] && entries[lowest] == entries[i]))
                    ++lowest;
                const std::optional<std::uint8_t> exact = match.ExactEntry(entries[i]);
                // With only entry 200 allowed, a colour that differs from it has no exact entry.
                // Nearest would then return some other colour's index, which the test above
                // covers.
                if (lowest == kPaletteEntries) {
                    EXPECT_FALSE(exact) << "entry " << i << " has no allowed twin";
                    continue;
                }
                EXPECT_EQ(exact, std::uint8_t(lowest)) << "entry " << i;
                EXPECT_EQ(match.Nearest(entries[i]), lowest) << "entry " << i;
            }
        }
}

// The other tests trust the plain scan, so it needs a check against a search of its own kind;
// repeated colours make the two agree on ties as well.
TEST(NearestRgbMatch, ThePlainScanAgreesWithTheEuclideanSearch)
{
    const CPalette palette = DuplicatesPalette();
    for (const RGB& c : ColoursOffThePalette())
        ASSERT_EQ(NearestPaletteIndex(palette.entries, c), palette.FindClosestColor(c, true))
            << "colour " << ColourText(c);
}

TEST(RemapColours, EveryPixelIsItsColoursMatchWhateverItsAlpha)
{
    const CPalette palette = RandomPalette();
    const NearestRgbMatch match(palette.entries);
    // The top byte is alpha and differs between pixels: 0x80123456 must be matched as the colour
    // (0x12, 0x34, 0x56). The casts below drop the higher bits in the same way.
    const std::vector<std::uint32_t> pixels = {0x00FFFFFFu, 0x80123456u, 0xFF000000u, 0xFFFEDCBAu};
    std::vector<std::uint8_t> indices(pixels.size());
    RemapColours(pixels, match, indices);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const RGB c{std::uint8_t(pixels[at] >> 16), std::uint8_t(pixels[at] >> 8), std::uint8_t(pixels[at])};
        EXPECT_EQ(indices[at], NearestPaletteIndex(palette.entries, c)) << "pixel " << at;
    }
}

} // namespace
