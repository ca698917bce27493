/*
 * Checks the fade table, 64 rows of 256 bytes in which each byte is the entry found for a scaled
 * version of its column's colour. Two formulas share the rows, and the switch between rows 14 and
 * 15 is where mistakes are likeliest, so the tests look closely at both sides. PlainFade restates
 * the formulas by row and serves as the reference for UpdateTable and for the two passes run by
 * hand.
 */
#include "tables/fade.h"

#include "table_checks.h"

#include <gtest/gtest.h>

namespace {

// The finished table: FadeDark's rows 0-14 (level counters 64-50) stay,
// FadeLight rewrites rows 15-63.
std::uint32_t FinishedTableTarget(int row, std::uint32_t component)
{
    // The passes count levels downwards: row 0 is 64, row 14 is 50, row 15 is 49 and row 63 is 1.
    const std::uint32_t n = 64 - row;
    return row < 15 ? FadeDarkTarget(64, n, component) : FadeLightTarget(64, 35, n, component);
}

struct TargetCase {
    int row;
    std::uint32_t component;
    std::uint32_t expected;
};

TEST(FadeTargets, UnsignedTruncatingAndUnclamped)
{
    // Row 0 with 255 gives (14 * 255 + 128) / 64 = 57, while row 63 gives (63 * 255 + 128) / 35 =
    // 462, which is left above 255.
    const TargetCase cases[] = {
        {0, 255, 57},  {14, 255, 113}, {15, 255, 112}, {35, 255, 258}, {63, 255, 462}, {0, 100, 23}, {14, 100, 45},
        {15, 100, 46}, {35, 100, 103}, {63, 100, 183}, {0, 0, 2},      {14, 0, 2},     {15, 0, 3},   {63, 0, 3},
    };
    for (const TargetCase& row : cases) {
        SCOPED_TRACE("row " + std::to_string(row.row) + ", component " + std::to_string(row.component));
        EXPECT_EQ(FinishedTableTarget(row.row, row.component), row.expected);
    }
}

TEST(FadeTable, BlackSearchesForTwoGreysNeverBlack)
{
    // Entry 1 is the target of rows 0-14, entry 2 that of rows 15-63.
    CPalette palette;
    for (RGB& entry : palette.entries)
        entry = RGB{255, 0, 255};
    palette.entries[0] = RGB{0, 0, 0};
    palette.entries[1] = RGB{2, 2, 2};
    palette.entries[2] = RGB{3, 3, 3};
    CFade fade;
    fade.UpdateTable(palette);
    for (int row = 0; row < 64; ++row)
        EXPECT_EQ(fade.table[256 * row], row < 15 ? 1 : 2) << "row " << row;
}

// Straight from the table of targets, one plain search per byte.
std::vector<std::uint8_t> PlainFade(const CPalette& palette)
{
    std::vector<std::uint8_t> table;
    for (std::uint32_t row = 0; row < 64; ++row) {
        for (const RGB& c : palette.entries) {
            // Component 0 leaves only the 128, so black asks for 128 / 64 = 2 or 128 / 35 = 3.
            const auto target = [&](std::uint32_t v) {
                return std::int32_t(row < 15 ? ((row + 14) * v + 128) / 64 : (row * v + 128) / 35);
            };
            table.push_back(FindColor(palette.Bytes(), target(c.r), target(c.g), target(c.b), 0, 255));
        }
    }
    return table;
}

class FadeOnReferencePalettes : public testing::TestWithParam<const char*> { };

TEST_P(FadeOnReferencePalettes, EqualsThePlainSearch)
{
    const CPalette palette = ReferencePalette(GetParam());
    CFade fade;
    fade.UpdateTable(palette);
    EXPECT_TRUE(SameTable(PlainFade(palette), fade.table, 256));

    // The two passes on their own give the same table.
    std::array<std::uint8_t, kFadeBytes> passes{};
    FadeDark(palette.Bytes(), passes.data(), 64);
    // Has to come second: it replaces rows 15-63 and leaves the dark rows above them.
    FadeLight(palette.Bytes(), passes.data(), 64, 35);
    EXPECT_TRUE(SameTable(fade.table, passes, 256));
}

INSTANTIATE_TEST_SUITE_P(Palettes, FadeOnReferencePalettes, testing::ValuesIn(kReferencePaletteNames));

TEST(FadeTable, NoLevelsWritesNothing)
{
    std::array<std::uint8_t, 256> row;
    row.fill(0xAB);
    const CPalette palette = NumberedPalette();
    FadeDark(palette.Bytes(), row.data(), 0);
    FadeLight(palette.Bytes(), row.data(), 0, 35);
    EXPECT_EQ(row[0], 0xAB);
    EXPECT_EQ(row[255], 0xAB);
}

} // namespace
