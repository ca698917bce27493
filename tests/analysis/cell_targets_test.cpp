#include "analysis/cell_targets.h"

#include "analysis_fixtures.h"
#include "tables/alpha.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"

#include <gtest/gtest.h>

namespace {

// Includes both ends, 0 and 100, where one of the two layers drops out. The first value also
// serves the kinds that ignore opacity.
constexpr std::uint8_t kOpacities[] = {66, 37, 0, 100};

// The table as the program itself makes it, through the table classes.
std::vector<std::uint8_t> ProgramTable(TableKind kind, const CPalette& palette, std::uint8_t opacity)
{
    // Any kind without a case of its own gets the alpha table, so the function must be given only
    // kinds that are made from a palette.
    switch (kind) {
    case TableKind::Fade: {
        CFade fade;
        fade.UpdateTable(palette);
        return {fade.table.begin(), fade.table.end()};
    }
    case TableKind::Ghost: {
        CGhost ghost;
        ghost.UpdateTable(palette, opacity);
        return {ghost.table.begin(), ghost.table.end()};
    }
    case TableKind::Cliff: {
        CCliff cliff;
        cliff.Generate(palette);
        return {cliff.table.begin(), cliff.table.end()};
    }
    default: {
        CAlpha alpha;
        alpha.UpdateTable(palette);
        return {alpha.table.begin(), alpha.table.end()};
    }
    }
}

// The rule every figure rests on: each cell's target, searched with the plain
// FindColor, gives exactly the byte the program stores there.
TEST(CellTargets, SearchedWithFindColorGiveEveryByteOfTheProgramsTables)
{
    for (const NamedPalette& checked : CheckedPalettes()) {
        for (const TableKind kind : KindsMadeFromPalette()) {
            for (const std::uint8_t opacity : kOpacities) {
                if (kind != TableKind::Ghost && opacity != kOpacities[0])
                    continue;
                SCOPED_TRACE(checked.name + ", " + Describe(kind).name + " at " + std::to_string(opacity));
                const std::vector<std::uint8_t> table = ProgramTable(kind, checked.palette, opacity);
                ASSERT_EQ(RegenerateTable(kind, checked.palette, TableSettings{opacity}), table);
                std::size_t disagreeing = 0;
                for (std::size_t offset = 0; offset < table.size(); ++offset) {
                    const Target t = CellTarget(kind, checked.palette, offset, TableSettings{opacity});
                    disagreeing += FindColor(checked.palette.Bytes(), t[0], t[1], t[2], 0, 255) != table[offset];
                }
                EXPECT_EQ(disagreeing, 0u);
            }
        }
    }
}

struct TargetCase {
    const char* name;
    TableKind kind;
    std::size_t offset;
    std::uint8_t opacity;
    Target expected;
};

TEST(CellTargets, AreTheGeneratorsTargetsAtTheRightCells)
{
    const TargetCase cases[] = {
        {"fade row 0 of white", TableKind::Fade, 1, 0, {57, 57, 57}},
        {"fade row 14 of white", TableKind::Fade, 14 * 256 + 1, 0, {113, 113, 113}},
        {"fade row 15 of white", TableKind::Fade, 15 * 256 + 1, 0, {112, 112, 112}},
        {"fade row 63 of white, unclamped", TableKind::Fade, 63 * 256 + 1, 0, {462, 462, 462}},
        {"fade of black is never black", TableKind::Fade, 63 * 256 + 0, 0, {3, 3, 3}},
        {"ghost: entry 3 over entry 2 at 66", TableKind::Ghost, 2 * 256 + 3, 66, {68, 100, 168}},
        {"ghost: white over black at 37", TableKind::Ghost, 0 * 256 + 1, 37, {94, 94, 94}},
        {"cliff level 63 of any column", TableKind::Cliff, 63 * 128 + 2, 0, {63, -62, 0}},
        {"cliff level 33 of black, pulled to entry 244", TableKind::Cliff, 33 * 128 + 0, 0, {150, 25, 0}},
        {"cliff level 13 of white", TableKind::Cliff, 13 * 128 + 1, 0, {244, 244, 244}},
        {"alpha #1 level 8 of black", TableKind::Alpha, 8 * 256 + 0, 0, {122, 24, 18}},
        {"alpha #9 level 15 of white, rounded down", TableKind::Alpha, (8 * 16 + 15) * 256 + 1, 0, {15, 15, 15}},
    };
    const CPalette palette = FewColoursPalette();
    for (const TargetCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CellTarget(row.kind, palette, row.offset, TableSettings{row.opacity}), row.expected);
    }
}

// Against pure red the target (462, -62, 0) is 207² + 62² = 46693 away, while its clamped form
// (255, 0, 0) would be at distance 0. Values already within 0 to 255, like the 17, pass through
// clamping unchanged.
TEST(CellTargets, SquaredDistanceAndShownTargetUseTheUnclampedTarget)
{
    EXPECT_EQ(SquaredDistance({462, -62, 0}, RGB{255, 0, 0}), 207 * 207 + 62 * 62);
    EXPECT_EQ(ClampedTarget({462, -62, 17}), (RGB{255, 0, 17}));
}

// Bytes 143 and 200 both answer 255, so the entry alone does not tell whether a sky byte is valid.
// The same 200 in a BigFade table is simply entry 200.
TEST(CellTargets, SkyBytesNameEntriesFrom112AndNothingPast143)
{
    EXPECT_EQ(EntryOfByte(TableKind::Sky, 0), 112);
    EXPECT_EQ(EntryOfByte(TableKind::Sky, 143), 255);
    EXPECT_EQ(EntryOfByte(TableKind::Sky, 200), 255);
    EXPECT_EQ(EntryOfByte(TableKind::BigFade, 200), 200);
    EXPECT_EQ(EntryOfByte(TableKind::Fade, 7), 7);
}

} // namespace
