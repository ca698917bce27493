/*
 * Checks the quality figures MeasureTable gives for a whole table: exact cells, mean and largest
 * distances, and the list of worst cells. The expected values come from three sources: arithmetic
 * on a palette of a single grey, InspectCell run over each cell, and a second measurement on
 * another number of threads. Tables are made by RegenerateTable with the same settings that are
 * later passed to MeasureTable, since the targets of the cells depend on them. Tests that limit
 * the workers set the limit back to 0.
 */
#include "analysis/table_quality.h"

#include "analysis/colour_difference.h"
#include "analysis/parallel.h"
#include "analysis_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

// With all 256 entries alike, whichever entry a table picks has the same colour, so a cell's error
// depends on its target alone.
CPalette OneGrey()
{
    CPalette palette;
    palette.entries.fill(RGB{100, 100, 100});
    return palette;
}

// The fade target of a component at a row, from the table of the finished
// fade table's rows.
int FadeTarget(int row, int component)
{
    // Integer division rounds down. For component 100, row 0 gives 1528 / 64 = 23, row 34 gives
    // 3528 / 35 = 100 and row 63 gives 6428 / 35 = 183. Rows 33 and 35 give 97 and 103, so only
    // row 34 meets the grey exactly.
    return row < 15 ? ((row + 14) * component + 128) / 64 : (row * component + 128) / 35;
}

TEST(TableQuality, FadeOfOneGreyHitsOnlyRow34)
{
    const CPalette palette = OneGrey();
    const std::vector<std::uint8_t> table = RegenerateTable(TableKind::Fade, palette, TableSettings{0});
    const TableQuality quality = MeasureTable(TableKind::Fade, palette, table, TableSettings{0});

    const LabConverter converter;
    const LabColour grey = converter.ToLab(RGB{100, 100, 100});
    double squaredSum = 0;
    double deltaESum = 0;
    // Starting below zero lets the first row set the maximum. The strict comparison below keeps
    // the earliest row when two are equally bad, which matches the ranking by position.
    double worstDeltaE = -1;
    int worstRow = -1;
    for (int row = 0; row < 64; ++row) {
        const int t = FadeTarget(row, 100);
        const double deltaE = DeltaE2000(converter.ToLab(RGB{std::uint8_t(t), std::uint8_t(t), std::uint8_t(t)}), grey);
        // A row has 256 cells with one target, and all three components are off by the same
        // amount. The targets for 100 stay between 23 and 183, so they fit the byte casts above.
        squaredSum += 256.0 * 3 * (t - 100) * (t - 100);
        deltaESum += 256.0 * deltaE;
        if (deltaE > worstDeltaE) {
            worstDeltaE = deltaE;
            worstRow = row;
        }
    }
    EXPECT_EQ(quality.cells, 16384u);
    EXPECT_EQ(quality.exactCells, 256u);
    EXPECT_DOUBLE_EQ(quality.ExactShare(), 1.0 / 64);
    EXPECT_DOUBLE_EQ(quality.meanSquaredDistance, squaredSum / 16384);
    EXPECT_EQ(quality.maxSquaredDistance, 3 * 83 * 83); // row 63 asks for 183
    // This sum multiplies each row by 256 where a sum over cells would add 256 times, so the
    // rounding may differ and a small tolerance is allowed.
    EXPECT_NEAR(quality.meanDeltaE, deltaESum / 16384, 1e-9);
    EXPECT_EQ(quality.maxDeltaE, worstDeltaE);
    // Equal cells rank by position: the first ten of the worst row.
    ASSERT_EQ(quality.worst.size(), kWorstCellCount);
    for (std::size_t k = 0; k < kWorstCellCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(quality.worst[k].offset, std::size_t(worstRow) * 256 + k);
        EXPECT_EQ(quality.worst[k].target->deltaE, worstDeltaE);
    }
}

TEST(TableQuality, GhostOfOneGreyIsExactEverywhere)
{
    const CPalette palette = OneGrey();
    // Any mix of the grey with itself is the grey again, so each target is in the palette and all
    // errors are zero.
    const TableQuality quality = MeasureTable(
        TableKind::Ghost, palette, RegenerateTable(TableKind::Ghost, palette, TableSettings{66}), TableSettings{66});
    EXPECT_EQ(quality.exactCells, 65536u);
    EXPECT_EQ(quality.maxSquaredDistance, 0);
    EXPECT_EQ(quality.maxDeltaE, 0.0);
    EXPECT_EQ(QualitySummaryLine(quality), "Ghost: 65536 cells, 100.0 % exact, ΔE2000 mean 0.00, max 0.00");
}

// The figures over the whole table are the inspector's figures of each cell,
// bit for bit, and the worst cells are ranked by them.
TEST(TableQuality, FiguresAreTheInspectorsFiguresOfEveryCell)
{
    for (const NamedPalette& checked : CheckedPalettes()) {
        for (const TableKind kind : KindsMadeFromPalette()) {
            SCOPED_TRACE(checked.name + ", " + Describe(kind).name);
            const std::vector<std::uint8_t> table = RegenerateTable(kind, checked.palette, TableSettings{66});
            const TableQuality quality = MeasureTable(kind, checked.palette, table, TableSettings{66});
            const LabConverter converter;
            const int width = Describe(kind).shape.width;
            std::size_t exact = 0;
            double deltaESum = 0;
            double squaredSum = 0;
            // Distances are stored negated so that an ascending sort puts the largest ΔE first,
            // then the largest squared distance, then the lowest offset.
            std::vector<std::tuple<double, std::int32_t, std::size_t>> ranked; // ΔE, squared, offset
            for (std::size_t offset = 0; offset < table.size(); ++offset) {
                // The offset is split by the table's width: at width 256, offset 1000 is column
                // 232 of row 3.
                const CellInspection cell = *InspectCell(kind, checked.palette, table, int(offset % width),
                                                         int(offset / width), TableSettings{66}, converter);
                ranked.emplace_back(-cell.target->deltaE, -cell.target->squaredDistance, offset);
                // The table was made from this palette with these settings, so a fresh search for
                // the cell must arrive at the stored byte.
                ASSERT_EQ(cell.target->searched, cell.byte) << offset;
                exact += cell.target->squaredDistance == 0;
                deltaESum += cell.target->deltaE;
                squaredSum += cell.target->squaredDistance;
                ASSERT_LE(cell.target->deltaE, quality.maxDeltaE) << offset;
            }
            EXPECT_EQ(quality.exactCells, exact);
            // Compared without tolerance: the sum here runs in offset order, and MeasureTable has
            // to reach the same rounded result.
            EXPECT_EQ(quality.meanDeltaE, deltaESum / double(table.size()));
            EXPECT_EQ(quality.meanSquaredDistance, squaredSum / double(table.size()));
            ASSERT_FALSE(quality.worst.empty());
            EXPECT_EQ(quality.worst.front().target->deltaE, quality.maxDeltaE);
            // Only the leading kWorstCellCount places need to be in order, so the rest is left
            // unsorted.
            std::partial_sort(ranked.begin(), ranked.begin() + kWorstCellCount, ranked.end());
            ASSERT_EQ(quality.worst.size(), kWorstCellCount);
            for (std::size_t k = 0; k < kWorstCellCount; ++k)
                EXPECT_EQ(quality.worst[k].offset, std::get<2>(ranked[k])) << k;
        }
    }
}

// The figures do not depend on how many threads measure them.
TEST(TableQuality, OneThreadGivesWhatAllThreadsGive)
{
    const CPalette palette = SpreadPalette();
    for (const TableKind kind : KindsMadeFromPalette()) {
        SCOPED_TRACE(Describe(kind).name);
        const std::vector<std::uint8_t> table = RegenerateTable(kind, palette, TableSettings{66});
        SetWorkerLimit(1);
        const TableQuality alone = MeasureTable(kind, palette, table, TableSettings{66});
        // The limit must be lifted before the second measurement, or both would run on one thread
        // and the comparison would show nothing.
        SetWorkerLimit(0);
        const TableQuality shared = MeasureTable(kind, palette, table, TableSettings{66});
        EXPECT_EQ(alone.exactCells, shared.exactCells);
        EXPECT_EQ(alone.meanSquaredDistance, shared.meanSquaredDistance);
        EXPECT_EQ(alone.meanDeltaE, shared.meanDeltaE);
        EXPECT_EQ(alone.maxDeltaE, shared.maxDeltaE);
        ASSERT_EQ(alone.worst.size(), shared.worst.size());
        for (std::size_t k = 0; k < alone.worst.size(); ++k)
            EXPECT_EQ(alone.worst[k].offset, shared.worst[k].offset);
    }
    EXPECT_GE(WorkerCount(), 1u);
    SetWorkerLimit(3);
    EXPECT_EQ(WorkerCount(), 3u);
    SetWorkerLimit(0);
}

TEST(TableQuality, TakesOnlyWholePaletteDerivedTables)
{
    const CPalette palette = OneGrey();
    // A fade table has 16384 bytes, so 100 are refused for their length. The sky table below has
    // its full length and is refused for its kind.
    const std::vector<std::uint8_t> shortFade(100, 0);
    EXPECT_THROW(MeasureTable(TableKind::Fade, palette, shortFade, TableSettings{66}), std::invalid_argument);
    const std::vector<std::uint8_t> sky(Describe(TableKind::Sky).shape.Bytes(), 0);
    EXPECT_THROW(MeasureTable(TableKind::Sky, palette, sky, TableSettings{66}), std::invalid_argument);
}

} // namespace
