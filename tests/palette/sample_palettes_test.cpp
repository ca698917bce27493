#include "support/sample_palettes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// FNV-1a over the 768 colour bytes.
std::uint32_t Fingerprint(const CPalette& palette)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < kPaletteBytes; ++i)
        hash = (hash ^ palette.Bytes()[i]) * 16777619u;
    return hash;
}

// The colour search tests and the benchmarks measure these very bytes; a
// generator that drew differently on another platform or compiler would
// quietly change what they check.
TEST(SamplePalettes, AreTheSameBytesOnEveryPlatform)
{
    const std::map<std::string, std::uint32_t> expected{
        {"ramps", 0xEDAE5A0Du},
        {"random", 0x28031FF1u},
        {"duplicates", 0x36223506u},
    };
    for (const SamplePalette& sample : SamplePalettes()) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(Fingerprint(sample.palette), expected.at(sample.name));
    }
}

int Lightness(RGB colour)
{
    return colour.r + colour.g + colour.b;
}

std::uint32_t Packed(RGB colour)
{
    return std::uint32_t(colour.r) << 16 | std::uint32_t(colour.g) << 8 | colour.b;
}

TEST(SamplePalettes, RampsRunDarkToLightFromBlack)
{
    const CPalette ramps = RampsPalette();
    EXPECT_EQ(ramps.entries[0], (RGB{0, 0, 0}));
    for (int entry = 1; entry < kPaletteEntries; ++entry) {
        if (entry % 16 == 0)
            continue; // a new ramp starts dark
        EXPECT_LT(Lightness(ramps.entries[entry - 1]), Lightness(ramps.entries[entry])) << "entry " << entry;
    }
}

TEST(SamplePalettes, RandomColoursAllDiffer)
{
    std::set<std::uint32_t> colours;
    for (const RGB& entry : RandomPalette().entries)
        colours.insert(Packed(entry));
    EXPECT_EQ(colours.size(), std::size_t(kPaletteEntries));
}

// Each colour at several entries, so that the lowest index must win; black
// and white only where the palette promises them.
TEST(SamplePalettes, DuplicatesRepeatFewColours)
{
    const CPalette duplicates = DuplicatesPalette();
    std::map<std::uint32_t, std::vector<int>> entriesOf;
    for (int entry = 0; entry < kPaletteEntries; ++entry)
        entriesOf[Packed(duplicates.entries[entry])].push_back(entry);
    EXPECT_EQ(entriesOf.size(), 16u);
    EXPECT_EQ(entriesOf[Packed({0, 0, 0})], (std::vector<int>{0, 7, 200}));
    EXPECT_EQ(entriesOf[Packed({255, 255, 255})], (std::vector<int>{5, 9, 255}));
    for (const auto& [colour, entries] : entriesOf)
        EXPECT_GE(entries.size(), 3u);
}

} // namespace
