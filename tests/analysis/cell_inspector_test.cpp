#include "analysis/cell_inspector.h"

#include "analysis/colour_difference.h"
#include "analysis_fixtures.h"
#include "tables/fade.h"
#include "tables/ghost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Computes the expected difference with the library's own conversion, so the tests can compare
// doubles for exact equality.
double DeltaEOf(RGB x, RGB y)
{
    const LabConverter converter;
    return DeltaE2000(converter.ToLab(x), converter.ToLab(y));
}

TEST(CellInspector, FadeCellPastTheCubeIsShownClampedAndMeasuredUnclamped)
{
    const CPalette palette = FewColoursPalette();
    CFade fade;
    fade.UpdateTable(palette);
    const std::optional<CellInspection> cell =
        InspectCell(TableKind::Fade, palette, fade.table, 1, 63, TableSettings{66});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->offset, 63u * 256 + 1);
    EXPECT_EQ(cell->position, "level 63, entry 1");
    EXPECT_EQ(cell->byte, 1);
    EXPECT_EQ(cell->colour, (RGB{255, 255, 255}));
    ASSERT_TRUE(cell->target);
    EXPECT_EQ(cell->target->target, (Target{462, 462, 462}));
    EXPECT_EQ(cell->target->shown, (RGB{255, 255, 255}));
    EXPECT_EQ(cell->target->searched, 1);
    EXPECT_EQ(cell->target->squaredDistance, 3 * 207 * 207);
    EXPECT_EQ(cell->target->deltaE, 0.0);
    EXPECT_EQ(InspectionText(*cell), "Fade, level 63, entry 1\n"
                                     "  stored:   byte 1 (255, 255, 255)\n"
                                     "  target:   (462, 462, 462), shown as (255, 255, 255)\n"
                                     "  search:   gives this byte\n"
                                     "  distance: squared 128547, ΔE2000 0.00\n");
}

TEST(CellInspector, LoadedGhostByteThatTheSearchWouldNotGiveIsNamed)
{
    const CPalette palette = FewColoursPalette();
    CGhost ghost;
    ghost.UpdateTable(palette, 66);
    ASSERT_EQ(ghost.table[2 * 256 + 3], 3);
    ghost.table[2 * 256 + 3] = 2; // as a table made from another palette might hold
    const std::optional<CellInspection> cell =
        InspectCell(TableKind::Ghost, palette, ghost.table, 3, 2, TableSettings{66});
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->target);
    EXPECT_EQ(cell->target->target, (Target{68, 100, 168}));
    EXPECT_EQ(cell->target->searched, 3);
    EXPECT_EQ(cell->target->searchedColour, (RGB{0, 100, 255}));
    EXPECT_EQ(cell->target->squaredDistance, 132 * 132 + 168 * 168);
    const double deltaE = DeltaEOf(RGB{68, 100, 168}, RGB{200, 100, 0});
    EXPECT_EQ(cell->target->deltaE, deltaE);
    EXPECT_GT(deltaE, 10.0);
    EXPECT_EQ(InspectionText(*cell), "Ghost, under entry 2, over entry 3, opacity 66 %\n"
                                     "  stored:   byte 2 (200, 100, 0)\n"
                                     "  target:   (68, 100, 168)\n"
                                     "  search:   gives 3 (0, 100, 255), not this byte\n"
                                     "  distance: squared 45648, ΔE2000 " +
                                         DeltaEText(deltaE) + "\n");
    EXPECT_EQ(InspectionLine(*cell), "Ghost, under entry 2, over entry 3, opacity 66 %: byte 2 (200, 100, 0); "
                                     "target (68, 100, 168); squared 45648, ΔE2000 " +
                                         DeltaEText(deltaE) + "; the search gives 3 (0, 100, 255), not this byte");
}

// byte is what the table stores and entry the palette entry it is drawn with; for sky tables the
// two differ. With namesNoEntry set, entry is only a fallback for drawing.
struct ImageCellCase {
    const char* name;
    TableKind kind;
    std::uint8_t byte;
    std::uint8_t entry;
    bool namesNoEntry;
    RGB colour;
    const char* line;
};

TEST(CellInspector, BigFadeAndSkyCellsShowTheirPixelAndColourWithoutTarget)
{
    const ImageCellCase cases[] = {
        {"BigFade byte names its entry",
         TableKind::BigFade,
         2,
         2,
         false,
         {200, 100, 0},
         "BigFade, pixel (10, 20): byte 2 (200, 100, 0)"},
        {"sky byte 3 names entry 115",
         TableKind::Sky,
         3,
         115,
         false,
         {12, 34, 56},
         "Sky, pixel (10, 20): byte 3 = entry 115 (12, 34, 56)"},
        {"sky byte 143 is entry 255",
         TableKind::Sky,
         143,
         255,
         false,
         {9, 8, 7},
         "Sky, pixel (10, 20): byte 143 = entry 255 (9, 8, 7)"},
        {"sky byte past 143 names none",
         TableKind::Sky,
         200,
         255,
         true,
         {9, 8, 7},
         "Sky, pixel (10, 20): byte 200 names no entry, drawn as entry 255 (9, 8, 7)"},
    };
    const CPalette palette = FewColoursPalette();
    for (const ImageCellCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint8_t> table(Describe(row.kind).shape.Bytes(), 0);
        table[20 * Describe(row.kind).shape.width + 10] = row.byte;
        const std::optional<CellInspection> cell = InspectCell(row.kind, palette, table, 10, 20, TableSettings{66});
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->byte, row.byte);
        EXPECT_EQ(cell->entry, row.entry);
        EXPECT_EQ(cell->namesNoEntry, row.namesNoEntry);
        EXPECT_EQ(cell->colour, row.colour);
        EXPECT_FALSE(cell->target);
        EXPECT_EQ(InspectionLine(*cell), row.line);
    }
}

// The table's size is given apart from its kind, so a case can pass a table shorter than its
// picture.
struct OutsideCase {
    const char* name;
    TableKind kind;
    int x, y;
    std::size_t tableBytes;
};

TEST(CellInspector, NoCellOutsideThePictureOrPastTheTablesEnd)
{
    const OutsideCase cases[] = {
        {"fade column 256", TableKind::Fade, 256, 0, kFadeBytes},
        {"fade row 64", TableKind::Fade, 0, 64, kFadeBytes},
        {"negative column", TableKind::Ghost, -1, 3, kGhostBytes},
        {"cliff column 128", TableKind::Cliff, 128, 0, 8192},
        {"short table", TableKind::Fade, 0, 1, 256},
        {"empty table", TableKind::Sky, 0, 0, 0},
    };
    const CPalette palette = FewColoursPalette();
    for (const OutsideCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<std::uint8_t> table(row.tableBytes, 0);
        EXPECT_FALSE(InspectCell(row.kind, palette, table, row.x, row.y, TableSettings{66}));
    }
}

} // namespace
