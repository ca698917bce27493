/*
 * Tests what the palette check reports: duplicate colours, entries no table names, pairs hardly
 * told apart, and bitmap colours absent from their range. A helper generates the fade, ghost and
 * cliff tables from a palette and passes them in, since unused entries are judged by those tables.
 * Near-duplicates are also compared with a plain measurement of every pair. The range tests pass
 * no tables, only a bitmap.
 */
#include "analysis/palette_check.h"

#include "analysis/cell_targets.h"
#include "analysis/colour_difference.h"
#include "analysis_fixtures.h"

#include <gtest/gtest.h>

#include <array>

namespace {

PaletteCheck CheckWithTablesOf(const CPalette& palette, const CheckBitmaps& bitmaps = {})
{
    const std::vector<std::uint8_t> fade = RegenerateTable(TableKind::Fade, palette, TableSettings{66});
    const std::vector<std::uint8_t> ghost = RegenerateTable(TableKind::Ghost, palette, TableSettings{66});
    const std::vector<std::uint8_t> cliff = RegenerateTable(TableKind::Cliff, palette, TableSettings{66});
    // Spans only view the three vectors, which therefore have to stay alive as named locals until
    // the check has returned.
    const std::array<std::span<const std::uint8_t>, 3> usedBy{fade, ghost, cliff};
    return CheckPalette(palette, usedBy, bitmaps);
}

TEST(PaletteCheck, LaterDuplicatesAreUnreachableAndUnused)
{
    CPalette palette = DistinctGreensAndBlues();
    palette.entries[9] = palette.entries[5];
    palette.entries[200] = palette.entries[5];
    const PaletteCheck check = CheckWithTablesOf(palette);
    ASSERT_EQ(check.duplicates.size(), 1u);
    EXPECT_EQ(check.duplicates[0].colour, palette.entries[5]);
    EXPECT_EQ(check.duplicates[0].kept, 5);
    // Entry 5 is the lowest of the three equal ones, so it is kept, and the later two follow in
    // ascending order. The same two are unused because a search for their colour stops at 5.
    EXPECT_EQ(check.duplicates[0].unreachable, (std::vector<std::uint8_t>{9, 200}));
    EXPECT_EQ(check.unused, (std::vector<std::uint8_t>{9, 200}));
}

TEST(PaletteCheck, DistinctPaletteHasNoDuplicatesAndNoUnusedEntry)
{
    const PaletteCheck check = CheckWithTablesOf(DistinctGreensAndBlues());
    EXPECT_TRUE(check.duplicates.empty());
    // Holds only if each entry is named by at least one of the three tables.
    EXPECT_TRUE(check.unused.empty());
}

// Black at entry 3 behind entry 0: the search gives 0 for (0, 0, 0), the
// dark greys at 1 and 2 win the ties near black, and (40, 0, 0) is nearer to
// the cliff's dark red at level 63. So nothing ever names entry 3.
TEST(PaletteCheck, BlackBehindNearerGreysIsNeverUsed)
{
    CPalette palette;
    // Entry 0 stays white, so 5 to 255 are its copies: one group with 251 unreachable entries.
    // Entry 3 is a colour of its own and may appear only among the unused.
    palette.entries.fill(RGB{255, 255, 255});
    palette.entries[1] = RGB{2, 2, 2};
    palette.entries[2] = RGB{3, 3, 3};
    palette.entries[3] = RGB{0, 0, 0};
    palette.entries[4] = RGB{40, 0, 0};
    const PaletteCheck check = CheckWithTablesOf(palette);
    // front() and begin() + 1 below need a list that is not empty, so an empty one ends the test
    // here.
    ASSERT_FALSE(check.unused.empty());
    EXPECT_EQ(check.unused.front(), 3);
    std::vector<std::uint8_t> whiteDuplicates;
    for (int i = 5; i < kPaletteEntries; ++i)
        whiteDuplicates.push_back(std::uint8_t(i));
    EXPECT_EQ(std::vector<std::uint8_t>(check.unused.begin() + 1, check.unused.end()), whiteDuplicates);
    ASSERT_EQ(check.duplicates.size(), 1u);
    EXPECT_EQ(check.duplicates[0].unreachable, whiteDuplicates);
}

TEST(PaletteCheck, NearDuplicatesAreDistinctColoursBelowTheThreshold)
{
    CPalette palette = DistinctGreensAndBlues();
    palette.entries[10] = RGB{120, 120, 120};
    palette.entries[20] = RGB{120, 120, 121}; // hardly visible
    palette.entries[30] = RGB{120, 120, 120}; // a duplicate of 10, not a near one
    palette.entries[40] = RGB{130, 120, 120}; // clearly redder
    const PaletteCheck check = CheckWithTablesOf(palette);
    const LabConverter converter;
    // Measured with entry 10 first, as in the reported pair, because the two figures are compared
    // exactly below.
    const double expected = DeltaE2000(converter.ToLab(palette.entries[10]), converter.ToLab(palette.entries[20]));
    ASSERT_LT(expected, kNearDuplicateDeltaE);
    bool found = false;
    for (const NearDuplicate& pair : check.nearDuplicates) {
        EXPECT_LT(pair.first, pair.second);
        EXPECT_LT(pair.deltaE, kNearDuplicateDeltaE);
        // Entry 30 equals 10, so the pair 20 and 30 lies just as close as 10 and 20, yet only the
        // lower copy may take part.
        EXPECT_NE(pair.second, 30) << "a duplicate is reported as such, not as a near-duplicate";
        EXPECT_FALSE(pair.first == 10 && pair.second == 40);
        if (pair.first == 10 && pair.second == 20) {
            found = true;
            EXPECT_EQ(pair.deltaE, expected);
        }
    }
    EXPECT_TRUE(found);
}

// Skipping the pairs too far apart in lightness loses no pair: the same
// pairs, in the same order, with the same figures as measuring every pair.
TEST(PaletteCheck, NearDuplicatesEqualMeasuringEveryPair)
{
    std::vector<NamedPalette> palettes = CheckedPalettes();
    CPalette close;
    // Red and green take 8 values each and blue 4, which makes 256 different colours: i = 75 gives
    // (103, 101, 93).
    for (int i = 0; i < kPaletteEntries; ++i)
        close.entries[i] = RGB{std::uint8_t(100 + i % 8), std::uint8_t(100 + i / 8 % 8), std::uint8_t(90 + i / 64 * 3)};
    palettes.push_back({"a small block of the cube", close});
    CPalette greys;
    // Greys differ almost only in lightness, the very measure by which pairs are skipped.
    for (int i = 0; i < kPaletteEntries; ++i)
        greys.entries[i] = RGB{std::uint8_t(i), std::uint8_t(i), std::uint8_t(i)};
    palettes.push_back({"every grey", greys});
    for (const NamedPalette& checked : palettes) {
        SCOPED_TRACE(checked.name);
        const std::vector<NearDuplicate> fast = FindNearDuplicates(checked.palette);
        const std::vector<NearDuplicate> plain = FindNearDuplicatesPlainly(checked.palette);
        ASSERT_EQ(fast.size(), plain.size());
        for (std::size_t k = 0; k < fast.size(); ++k) {
            EXPECT_EQ(fast[k].first, plain[k].first);
            EXPECT_EQ(fast[k].second, plain[k].second);
            // Exact equality, as skipping must not change the arithmetic for the pairs that
            // remain.
            EXPECT_EQ(fast[k].deltaE, plain[k].deltaE);
        }
    }
    // Shows that the comparison had real work: more than 1000 of the block's 32640 pairs count as
    // near.
    EXPECT_GT(FindNearDuplicates(close).size(), 1000u);
}

// One bitmap checked against one range: sky picks which, colours counts its different colours
// whether found or not, and missing lists the absent ones in order of first appearance.
struct RangeCase {
    const char* name;
    bool sky;
    std::vector<std::uint32_t> pixels;
    std::size_t colours;
    std::vector<RGB> missing;
};

TEST(PaletteCheck, RangesHoldTheBitmapsColoursByExactMatch)
{
    CPalette palette;
    // The entries sit on the edges of the ranges: 111 ends BigFade's, 112 and 127 bound the sky's,
    // and 128 lies just outside.
    palette.entries[5] = RGB{1, 2, 3};
    palette.entries[111] = RGB{4, 5, 6};
    palette.entries[112] = RGB{7, 8, 9};
    palette.entries[127] = RGB{10, 11, 12};
    palette.entries[128] = RGB{13, 14, 15};
    const RangeCase cases[] = {
        {"BigFade colours at 5 and 111", false, {MakeArgb(255, 1, 2, 3), MakeArgb(255, 4, 5, 6)}, 2, {}},
        {"alpha does not make a colour", false, {MakeArgb(255, 1, 2, 3), MakeArgb(0, 1, 2, 3)}, 1, {}},
        {"a sky colour is not in the BigFade range",
         false,
         {MakeArgb(255, 7, 8, 9), MakeArgb(255, 1, 2, 3)},
         2,
         {{7, 8, 9}}},
        {"sky colours at 112 and 127", true, {MakeArgb(255, 7, 8, 9), MakeArgb(255, 10, 11, 12)}, 2, {}},
        {"entry 128 is past the sky range",
         true,
         {MakeArgb(255, 13, 14, 15), MakeArgb(255, 99, 99, 99)},
         2,
         {{13, 14, 15}, {99, 99, 99}}},
    };
    for (const RangeCase& row : cases) {
        SCOPED_TRACE(row.name);
        Image image(static_cast<int>(row.pixels.size()), 1);
        for (std::size_t x = 0; x < row.pixels.size(); ++x)
            image.SetPixel(static_cast<int>(x), 0, row.pixels[x]);
        // Only one of the two pointers is set, so the other range must come back unchecked. The
        // image has to outlive the check.
        CheckBitmaps bitmaps;
        (row.sky ? bitmaps.sky : bitmaps.bigFade) = &image;
        const PaletteCheck check = CheckPalette(palette, {}, bitmaps);
        const RangeCheck& range = row.sky ? check.sky : check.bigFade;
        const RangeCheck& other = row.sky ? check.bigFade : check.sky;
        EXPECT_TRUE(range.checked);
        EXPECT_FALSE(other.checked);
        EXPECT_EQ(range.colours, row.colours);
        EXPECT_EQ(range.missingCount, row.missing.size());
        EXPECT_EQ(range.missing, row.missing);
    }
}

TEST(PaletteCheck, KeepsOnlyTheFirstMissingColours)
{
    Image image(100, 1);
    // Green runs from 0 to 99, giving 100 different colours with red 200 that the default palette
    // does not hold.
    for (int x = 0; x < 100; ++x)
        image.SetPixel(x, 0, MakeArgb(255, 200, std::uint8_t(x), 1));
    const CheckBitmaps bitmaps{&image, nullptr};
    const PaletteCheck check = CheckPalette(CPalette(), {}, bitmaps);
    EXPECT_EQ(check.bigFade.colours, 100u);
    EXPECT_EQ(check.bigFade.missingCount, 100u);
    // The count stays at 100 while the list is cut. ASSERT guards the size before element 3, the
    // fourth pixel's colour, is read.
    ASSERT_EQ(check.bigFade.missing.size(), kMissingColoursKept);
    EXPECT_EQ(check.bigFade.missing[3], (RGB{200, 3, 1}));
}

} // namespace
