#include "analysis/table_quality.h"

#include "analysis/color_difference.h"
#include "analysis/parallel.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <stdexcept>

namespace {

// The per-cell figures of a whole table, kept flat for the ranking.
struct CellDistances {
    std::vector<std::int32_t> squared;
    std::vector<double> deltaE;
};

// The distances of the cells of one slice. ΔE is worked out only where the
// shown target is not the stored colour, with all those targets converted
// in one call.
void MeasureSlice(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table, std::uint8_t opacity,
                  const LabConverter& converter, const std::array<LabColour, kPaletteEntries>& paletteLab, Slice slice,
                  CellDistances& distances)
{
    std::vector<RGB> shown;
    std::vector<std::size_t> shownCells;
    for (std::size_t offset = slice.begin; offset < slice.end; ++offset) {
        const Target target = CellTarget(kind, palette, offset, opacity);
        const RGB colour = palette.entries[table[offset]];
        distances.squared[offset] = SquaredDistance(target, colour);
        const RGB clamped = ClampedTarget(target);
        if (clamped != colour) {
            shown.push_back(clamped);
            shownCells.push_back(offset);
        }
    }
    std::vector<LabColour> shownLab(shown.size());
    converter.ToLab(shown, shownLab);
    for (std::size_t k = 0; k < shownCells.size(); ++k)
        distances.deltaE[shownCells[k]] = DeltaE2000(shownLab[k], paletteLab[table[shownCells[k]]]);
}

CellDistances DistancesOf(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                          std::uint8_t opacity, const LabConverter& converter)
{
    CellDistances distances{std::vector<std::int32_t>(table.size()), std::vector<double>(table.size(), 0.0)};
    std::array<LabColour, kPaletteEntries> paletteLab;
    converter.ToLab(palette.entries, paletteLab);
    const std::size_t slices = WorkerCount();
    ParallelFor(slices, [&](std::size_t k) {
        MeasureSlice(kind, palette, table, opacity, converter, paletteLab, SliceOf(table.size(), slices, k), distances);
    });
    return distances;
}

std::vector<std::uint32_t> WorstCells(const CellDistances& distances)
{
    std::vector<std::uint32_t> cells(distances.squared.size());
    std::iota(cells.begin(), cells.end(), 0u);
    const std::size_t count = std::min(kWorstCellCount, cells.size());
    std::partial_sort(cells.begin(), cells.begin() + count, cells.end(), [&](std::uint32_t x, std::uint32_t y) {
        if (distances.deltaE[x] != distances.deltaE[y])
            return distances.deltaE[x] > distances.deltaE[y];
        if (distances.squared[x] != distances.squared[y])
            return distances.squared[x] > distances.squared[y];
        return x < y;
    });
    cells.resize(count);
    return cells;
}

} // namespace

TableQuality MeasureTable(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                          std::uint8_t opacity)
{
    if (!IsMadeFromPalette(kind) || table.size() != ShapeOf(kind).Bytes())
        throw std::invalid_argument("MeasureTable takes a whole fade, ghost, cliff or alpha table");
    const LabConverter converter;
    const CellDistances distances = DistancesOf(kind, palette, table, opacity, converter);

    TableQuality quality;
    quality.kind = kind;
    quality.opacity = opacity;
    quality.cells = table.size();
    quality.exactCells = static_cast<std::size_t>(std::count(distances.squared.begin(), distances.squared.end(), 0));
    quality.meanSquaredDistance =
        std::accumulate(distances.squared.begin(), distances.squared.end(), 0.0) / double(quality.cells);
    quality.maxSquaredDistance = *std::max_element(distances.squared.begin(), distances.squared.end());
    quality.meanDeltaE = std::accumulate(distances.deltaE.begin(), distances.deltaE.end(), 0.0) / double(quality.cells);
    quality.maxDeltaE = *std::max_element(distances.deltaE.begin(), distances.deltaE.end());
    const int width = ShapeOf(kind).width;
    for (const std::uint32_t offset : WorstCells(distances))
        quality.worst.push_back(*InspectCell(kind, palette, table, static_cast<int>(offset % width),
                                             static_cast<int>(offset / width), opacity, converter));
    return quality;
}

std::string QualitySummaryLine(const TableQuality& quality)
{
    char share[32];
    std::snprintf(share, sizeof share, "%.1f", 100.0 * quality.ExactShare());
    std::string line = std::string(TableKindTitle(quality.kind)) + ": " + std::to_string(quality.cells) + " cells, " +
                       share + " % exact, ΔE2000 mean " + DeltaEText(quality.meanDeltaE) + ", max " +
                       DeltaEText(quality.maxDeltaE);
    if (!quality.worst.empty() && quality.maxDeltaE > 0)
        line += " at " + quality.worst.front().position;
    return line;
}
