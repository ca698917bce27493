/*
 * Pins down which index the palette's colour searches return. The members of CPalette are tested
 * on small palettes made by PaletteWith, mainly at the ends of the index ranges they scan, where
 * 255 stands for no match. The free FindColor works on raw palette bytes with an index range and
 * answers 0 when nothing is near enough; its rules are spelled out as a table of named cases.
 */
#include "palette/palette.h"

#include <gtest/gtest.h>

namespace {

// Entries not listed keep the colour a default CPalette gives them. If an index is listed twice,
// the later colour stays.
CPalette PaletteWith(std::initializer_list<std::pair<int, RGB>> entries)
{
    CPalette palette;
    for (const auto& [index, colour] : entries)
        palette.entries[index] = colour;
    return palette;
}

TEST(PaletteSearch, ExactSearchesTakeTheLowestIndexOfTheirRange)
{
    const RGB grey{40, 50, 60};
    // One colour sits twice in each range, so a search that ran backwards or kept the last match
    // would return 9 or 120.
    const CPalette twice = PaletteWith({{5, grey}, {9, grey}, {115, grey}, {120, grey}});
    EXPECT_EQ(twice.FindColorAll(grey, false), 5);
    EXPECT_EQ(twice.FindBigFadeColor(grey), 5);
    EXPECT_EQ(twice.FindSkyColor(grey), 115);

    const CPalette onlyAt112 = PaletteWith({{112, grey}});
    EXPECT_EQ(onlyAt112.FindBigFadeColor(grey), 255) << "112 is past the BigFade range";
    const CPalette onlyAt111 = PaletteWith({{111, grey}});
    EXPECT_EQ(onlyAt111.FindSkyColor(grey), 255) << "111 is before the sky range";
    // 111 and 127 hold different colours to show that each search still reaches the last entry of
    // its range.
    const CPalette atEnds = PaletteWith({{0, grey}, {111, RGB{1, 1, 1}}, {127, RGB{2, 2, 2}}});
    EXPECT_EQ(atEnds.FindBigFadeColor(RGB{1, 1, 1}), 111);
    EXPECT_EQ(atEnds.FindSkyColor(RGB{2, 2, 2}), 127);
}

TEST(PaletteSearch, MemberFindColorLooksOnlyAtEntryZeroAndTheUpperHalf)
{
    const RGB colour{10, 20, 30};
    const CPalette at50 = PaletteWith({{50, colour}});
    EXPECT_EQ(at50.FindColor(colour, false), 255);
    EXPECT_EQ(at50.FindColorAll(colour, false), 50);
    EXPECT_EQ(at50.FindColor(colour, true), 50) << "the nearest search covers every entry";

    // The match at 50 has the lower index but lies in the gap between entry 0 and the upper half,
    // so the exact search passes over it.
    const CPalette at200 = PaletteWith({{50, colour}, {200, colour}});
    EXPECT_EQ(at200.FindColor(colour, false), 200);
    EXPECT_EQ(PaletteWith({{0, colour}, {130, colour}}).FindColor(colour, false), 0);
}

TEST(PaletteSearch, ClosestColorTakesTheLowestOfTheNearest)
{
    CPalette palette = PaletteWith({{3, RGB{100, 100, 100}}});
    for (int i = 0; i < 256; ++i)
        palette.entries[i] = RGB{200, 200, 200};
    // Both candidates are one level from 10,10,10, on either side of it. The higher index is
    // written first, so the answer 4 can only come from the scan order.
    palette.entries[7] = RGB{11, 10, 10};
    palette.entries[4] = RGB{9, 10, 10};
    EXPECT_EQ(palette.FindClosestColor(RGB{10, 10, 10}, true), 4);
    EXPECT_EQ(palette.FindColorAll(RGB{10, 10, 10}, true), 4);
}

TEST(PaletteSearch, FindColorAllWithoutMatchLogsAndGivesTheColourKey)
{
    const CPalette palette;
    // The message goes to standard output, so the capture must start before the search;
    // GetCapturedStdout ends it and returns the text.
    testing::internal::CaptureStdout();
    EXPECT_EQ(palette.FindColorAll(RGB{1, 2, 3}, false), 255);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Couldn't find RGB: 1, 2, 3. Using color key instead.\n");
}

TEST(PaletteSearch, ColourKeys)
{
    const CPalette palette;
    EXPECT_TRUE(palette.IndexIsColorKey(255));
    EXPECT_FALSE(palette.IndexIsColorKey(0));
}

// The target channels are signed and wider than a byte because some rows ask for values below 0 or
// above 255. min and max are both part of the range, and min above max makes it empty.
struct FreeFindColorCase {
    const char* name;
    std::vector<std::pair<int, RGB>> entries; // all others stay black
    std::int32_t r, g, b;
    std::uint16_t min, max;
    int expected;
};

class FreeFindColor : public testing::TestWithParam<FreeFindColorCase> { };

TEST_P(FreeFindColor, MatchesTheScanRules)
{
    const FreeFindColorCase& row = GetParam();
    CPalette palette;
    // Entries a row does not list hold a light grey that lies too far from the targets used to win
    // in any row.
    for (int i = 0; i < 256; ++i)
        palette.entries[i] = RGB{250, 250, 250};
    for (const auto& [index, colour] : row.entries)
        palette.entries[index] = colour;
    EXPECT_EQ(FindColor(palette.Bytes(), row.r, row.g, row.b, row.min, row.max), row.expected);
}

const RGB kBlack{0, 0, 0};
const RGB kWhite{255, 255, 255};

// An entry counts only if its squared distance to the target is less than twice the target's
// squared distance from black. For 10,0,0 the bound is 200, and 20,10,0 is exactly 100 + 100 = 200
// away, so it loses. For 10,1,0 the bound is 202: entry 6 is 101 away and wins over entry 8 at
// 197. A black target has a bound of 0, which nothing can be below, so the answer is 0 even with
// black at 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeFindColor,
    testing::Values(
        FreeFindColorCase{"BlackQueryGivesZeroEvenWithBlackAt7", {{0, kWhite}, {7, kBlack}}, 0, 0, 0, 0, 255, 0},
        FreeFindColorCase{"TieGoesToLowerIndex", {{3, {11, 10, 10}}, {4, {11, 10, 10}}}, 10, 10, 10, 0, 255, 3},
        FreeFindColorCase{"ExactMatchStopsTheSearch", {{9, {10, 10, 10}}, {2, {11, 10, 10}}}, 10, 10, 10, 0, 255, 9},
        FreeFindColorCase{"NothingWithinTwiceTheDistanceFromBlackGivesZero", {}, 10, 10, 10, 0, 255, 0},
        FreeFindColorCase{"NothingWithinBoundGivesZeroWhateverMin", {}, 10, 10, 10, 100, 255, 0},
        FreeFindColorCase{"BoundIsStrict", {{6, {20, 10, 0}}}, 10, 0, 0, 0, 255, 0},
        FreeFindColorCase{"JustInsideTheBound", {{6, {20, 0, 0}}, {8, {24, 0, 0}}}, 10, 1, 0, 0, 255, 6},
        FreeFindColorCase{"RangeLimitsTheSearch", {{3, {10, 10, 10}}, {40, {12, 10, 10}}}, 10, 10, 10, 4, 255, 40},
        FreeFindColorCase{"EmptyRangeGivesZero", {{3, {10, 10, 10}}}, 10, 10, 10, 9, 8, 0},
        FreeFindColorCase{"TargetsAboveRangeAreUnclamped", {{1, {255, 0, 0}}, {2, {200, 0, 0}}}, 462, 0, 0, 0, 255, 1},
        FreeFindColorCase{"NegativeTargetsAreUnclamped", {{1, {60, 0, 0}}, {2, {63, 0, 0}}}, 63, -62, 0, 0, 255, 2},
        FreeFindColorCase{"RangeIncludesMax", {{255, {10, 10, 10}}}, 10, 10, 10, 200, 255, 255}),
    [](const testing::TestParamInfo<FreeFindColorCase>& row) { return std::string(row.param.name); });

} // namespace
