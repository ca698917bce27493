/*
 * Checks the blending table, in which the row is the colour underneath, the column the colour over
 * it, and the byte the entry nearest to their mix. Opacity is a percentage. GhostTarget is checked
 * on single colours first, then complete tables are compared with PlainGhost, and the last test
 * fixes which index is the row.
 */
#include "tables/ghost.h"

#include "table_checks.h"

#include <gtest/gtest.h>

namespace {

struct TargetCase {
    const char* name;
    RGB under, over;
    std::uint8_t opacity;
    RGB expected;
};

// Truncation applies to the step, not to the result: from 10 towards 0 at 66 the step is -660 /
// 100 = -6, giving 4, where rounding down would give 3.
TEST(GhostTargets, TruncateTowardZero)
{
    const TargetCase cases[] = {
        {"mixed blend at 66", {200, 100, 0}, {0, 100, 255}, 66, {68, 100, 168}},
        {"10 towards 0 stays nearer 10", {10, 10, 10}, {0, 0, 0}, 66, {4, 4, 4}},
        {"255 towards 0", {255, 255, 255}, {0, 0, 0}, 66, {87, 87, 87}},
        {"opacity 0 is the colour underneath", {1, 2, 3}, {200, 150, 100}, 0, {1, 2, 3}},
        {"opacity 100 is the colour over it", {1, 2, 3}, {200, 150, 100}, 100, {200, 150, 100}},
    };
    for (const TargetCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GhostTarget(row.under, row.over, row.opacity), row.expected);
    }
}

std::vector<std::uint8_t> PlainGhost(const CPalette& palette, int opacity)
{
    std::vector<std::uint8_t> table;
    for (const RGB& a : palette.entries) {
        for (const RGB& b : palette.entries) {
            // Needs signed values, as y - x is negative whenever the upper colour is darker.
            const auto blend = [&](int x, int y) { return x + (y - x) * opacity / 100; };
            table.push_back(FindColor(palette.Bytes(), blend(a.r, b.r), blend(a.g, b.g), blend(a.b, b.b), 0, 255));
        }
    }
    return table;
}

class GhostOnReferencePalettes : public testing::TestWithParam<const char*> { };

TEST_P(GhostOnReferencePalettes, EqualsThePlainSearch)
{
    const CPalette palette = ReferencePalette(GetParam());
    for (const int opacity : {66, 25}) {
        SCOPED_TRACE("opacity " + std::to_string(opacity));
        CGhost ghost;
        ghost.UpdateTable(palette, std::uint8_t(opacity));
        EXPECT_TRUE(SameTable(PlainGhost(palette, opacity), ghost.table, 256));
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, GhostOnReferencePalettes, testing::ValuesIn(kReferencePaletteNames));

TEST(GhostTable, RowIsTheColourUnderneathAtZeroAndColumnTheColourOverAtHundred)
{
    const CPalette palette = NumberedPalette();
    CGhost clear, solid;
    clear.UpdateTable(palette, 0);
    solid.UpdateTable(palette, 100);
    // Swapped indices would show here: byte 256 * 77 + 130 has to be 77 at opacity 0 and 130 at
    // opacity 100.
    for (const int a : {1, 77, 255}) {
        for (const int b : {2, 130}) {
            EXPECT_EQ(clear.table[256 * a + b], a) << a << " under " << b;
            EXPECT_EQ(solid.table[256 * a + b], b) << b << " over " << a;
        }
    }
}

} // namespace
