/*
 * Checks the colour each cliff level asks for, the table built by searching the palette for those
 * colours, and the saving of a loaded table. The table has 64 rows, one per level, of 128 columns,
 * one for each of palette entries 0-127. CliffTarget is tested against fixed numbers, then whole
 * tables are compared with PlainCliff, which recomputes the targets independently. Targets are
 * signed and may lie outside 0-255, since they only steer the search for the nearest entry.
 */
#include "tables/cliff.h"

#include "base/log.h"
#include "support/temp_dir.h"
#include "table_checks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Target = std::array<std::int32_t, 3>;

struct TargetCase {
    const char* name;
    int level;
    RGB colour;
    Target expected;
};

TEST(CliffTargets, SinglePrecisionStepsTruncatedTowardZero)
{
    const RGB grey{128, 128, 128}, black{0, 0, 0}, white{255, 255, 255};
    const TargetCase cases[] = {
        {"levels 0-12 keep the colour", 12, grey, {128, 128, 128}},
        {"level 13 darkens to 40/42", 13, grey, {123, 123, 123}},
        {"level 32 darkens to 21/42", 32, grey, {66, 66, 66}},
        {"level 33 pulls towards entry 244", 33, grey, {441, 316, 0}},
        {"level 50", 50, grey, {216, 105, 0}},
        {"level 62 goes negative", 62, grey, {74, -49, 0}},
        {"black at level 0", 0, black, {0, 0, 0}},
        {"black at level 13", 13, black, {2, 2, 2}},
        {"black at level 33", 33, black, {150, 25, 0}},
        {"black at level 40", 40, black, {109, -5, 0}},
        {"white at level 13", 13, white, {244, 244, 244}},
        {"white at level 32", 32, white, {129, 129, 129}},
        {"level 63: -62.5 becomes -62 (grey)", 63, grey, {63, -62, 0}},
        {"level 63 for black", 63, black, {63, -62, 0}},
        {"level 63 for white", 63, white, {63, -62, 0}},
    };
    for (const TargetCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CliffTarget(row.level, row.colour, RGB{200, 100, 50}), row.expected);
    }
}

TEST(CliffTargets, EntryTwoFortyFourMovesOnlyTheUpperLevels)
{
    // Near the top the pull shrinks to less than one step, so look up to 55.
    const RGB colour{90, 160, 30};
    // Between a black and a white entry 244 the red target differs by 255 * f * f / 14, with f as
    // in PlainCliffTarget: about 10.6 at level 55 but only 0.17 at level 62, which truncation can
    // hide.
    for (int level = 0; level <= 55; ++level) {
        const bool moves = level >= 33;
        EXPECT_EQ(CliffTarget(level, colour, RGB{0, 0, 0}) != CliffTarget(level, colour, RGB{255, 255, 255}), moves)
            << "level " << level;
    }
}

// All in double precision, which gives the same integers as the game's
// single-precision steps.
Target PlainCliffTarget(int level, RGB c, RGB p)
{
    // Falls from 6 at level 0 to 0 at level 63, where the source colour and entry 244 no longer
    // count and the target is (63, -62, 0).
    const double f = 6.0 - 6.0 * level / 63.0;
    if (level <= 12)
        return {c.r, c.g, c.b};
    if (level <= 32) {
        const int k = 53 - level;
        // Adding 84 lifts the result by 2, so black at level 13 gives 2, and 128 gives (40 * 128 +
        // 84) / 42 = 123.
        return {(k * c.r + 84) / 42, (k * c.g + 84) / 42, (k * c.b + 84) / 42};
    }
    // For grey 128 at level 33 with red 200 in entry 244, f is 2.857 and xr is 142.69; xr * f +
    // 33.5 is 441.2, cut to 441.
    const double xr = c.r + (p.r - c.r) * f / 14;
    const double xg = c.g + (p.g - c.g) * f / 14;
    return {std::int32_t(std::trunc(xr * f + (level + 0.5))), std::int32_t(std::trunc(xg * f + (0.5 - level))), 0};
}

std::vector<std::uint8_t> PlainCliff(const CPalette& palette)
{
    std::vector<std::uint8_t> table;
    for (int level = 0; level < 64; ++level) {
        for (int j = 0; j < 128; ++j) {
            const Target t = PlainCliffTarget(level, palette.entries[j], palette.entries[244]);
            table.push_back(FindColor(palette.Bytes(), t[0], t[1], t[2], 0, 255));
        }
    }
    return table;
}

class CliffOnReferencePalettes : public testing::TestWithParam<const char*> { };

TEST_P(CliffOnReferencePalettes, EqualsThePlainSearch)
{
    const CPalette palette = ReferencePalette(GetParam());
    CCliff cliff;
    cliff.Generate(palette);
    EXPECT_TRUE(SameTable(PlainCliff(palette), cliff.table, 128));
}

INSTANTIATE_TEST_SUITE_P(Palettes, CliffOnReferencePalettes, testing::ValuesIn(kReferencePaletteNames));

TEST(CliffTable, LastLevelIsOneIndexInEveryColumn)
{
    // Entry 9 is the dark red (63, -62, 0) comes nearest to.
    CPalette palette = NumberedPalette();
    palette.entries[9] = RGB{63, 0, 0};
    CCliff cliff;
    cliff.Generate(palette);
    for (int j = 0; j < 128; ++j)
        EXPECT_EQ(cliff.table[128 * 63 + j], 9) << "column " << j;
}

TEST(CliffTable, SavingALoadedFileWritesTheSameBytes)
{
    TempDir dir;
    std::vector<std::uint8_t> bytes(kCliffBytes);
    // The factor 31 is odd, so any 256 neighbouring bytes all differ and a shifted or swapped byte
    // shows up.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i * 31 + 7);
    WriteAll(dir.File("in.dat"), bytes);
    CCliff cliff;
    ScopedLogCapture log;
    ASSERT_TRUE(cliff.Load(dir.File("in.dat")));
    // Given only a path, Generate writes the table as loaded, without a palette.
    ASSERT_TRUE(cliff.Generate(dir.File("out.dat")));
    EXPECT_EQ(log.Text(), "Generated Cliff\n");
    EXPECT_EQ(ReadAll(dir.File("out.dat")), bytes);
}

} // namespace
