/*
 * Checks the facts kept about each kind of table: its name, its size, whether a palette makes it,
 * and how an offset is put into words. Rows of expected values are run through the lookup
 * functions, and the fixed list of palette-made kinds is compared with the registry.
 */
#include "analysis/table_kind.h"

#include "tables/alpha.h"
#include "tables/bigfade.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/sky.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct KindCase {
    const char* name;
    TableKind kind;
    // Taken from the constants of the table headers, so the shape's width and height must multiply
    // to the size that the generators use.
    std::size_t bytes;
    bool fromPalette;
};

TEST(TableKinds, NamesSizesAndOrigins)
{
    const KindCase cases[] = {
        {"fade", TableKind::Fade, kFadeBytes, true},           {"ghost", TableKind::Ghost, kGhostBytes, true},
        {"cliff", TableKind::Cliff, kCliffBytes, true},        {"alpha", TableKind::Alpha, kAlphaBytes, true},
        {"bigfade", TableKind::BigFade, kBigFadeBytes, false}, {"sky", TableKind::Sky, kSkyBytes, false},
    };
    for (const KindCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Reading and writing a name must be inverses, so a name that is printed can be parsed
        // again.
        EXPECT_EQ(ParseTableKind(row.name), row.kind);
        EXPECT_STREQ(TableKindName(row.kind), row.name);
        EXPECT_EQ(ShapeOf(row.kind).Bytes(), row.bytes);
        EXPECT_EQ(IsMadeFromPalette(row.kind), row.fromPalette);
    }
    // Names are matched in lower case only, so a capital letter makes the name unknown.
    EXPECT_EQ(ParseTableKind("Fade"), std::nullopt);
    EXPECT_EQ(ParseTableKind(""), std::nullopt);
}

// The report's list is written out so that it can be checked at compile time;
// it must stay the registry's palette-made kinds in the registry's order.
TEST(TableKinds, PaletteTableKindsAreTheRegistrysKindsMadeFromThePalette)
{
    std::vector<TableKind> madeFromPalette;
    for (const TableDescriptor& table : TableKinds())
        if (table.MadeFromPalette())
            madeFromPalette.push_back(table.kind);
    // Comparing whole vectors checks the order as well as the members. A new palette-made kind in
    // the registry fails here until the list has it too.
    EXPECT_EQ(std::vector<TableKind>(std::begin(kPaletteTableKinds), std::end(kPaletteTableKinds)), madeFromPalette);
}

struct PositionCase {
    TableKind kind;
    std::size_t offset;
    const char* expected;
};

TEST(TableKinds, PositionsInTheGamesTerms)
{
    // The row is the offset divided by the width and the column is the remainder. For the sky, 20
    // * 512 + 511 gives column 511 in row 20, written with the column first. Alpha rows split
    // further: row 37 is 2 * 16 + 5, so the third colour at level 5.
    const PositionCase cases[] = {
        {TableKind::Fade, 63 * 256 + 200, "level 63, entry 200"},
        {TableKind::Ghost, 4 * 256 + 200, "under entry 4, over entry 200, opacity 37 %"},
        {TableKind::Cliff, 40 * 128 + 17, "level 40, column 17"},
        {TableKind::Alpha, (2 * 16 + 5) * 256 + 200, "effect colour #3, level 5, entry 200"},
        {TableKind::BigFade, 1151 * 256 + 3, "pixel (3, 1151)"},
        {TableKind::Sky, 20 * 512 + 511, "pixel (511, 20)"},
    };
    for (const PositionCase& row : cases) {
        SCOPED_TRACE(row.expected);
        // The opacity is passed for every kind, but only the ghost text may show it.
        EXPECT_EQ(CellPositionText(row.kind, row.offset, 37), row.expected);
    }
}

} // namespace
