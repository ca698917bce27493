#pragma once

#include "analysis/cell_inspector.h"
#include "palette/palette.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class LabConverter;

inline constexpr std::size_t kWorstCellCount = 10;

// How near the bytes of a palette-derived table come to what its generator
// asked for, over every cell. Distances are measured from each cell's target
// (CellTarget) to the colour of the byte stored there.
struct TableQuality {
    TableKind kind = TableKind::Fade;
    std::uint8_t opacity = 0; // the ghost opacity the targets were computed for
    std::size_t cells = 0;
    std::size_t exactCells = 0;     // the stored colour is the target itself
    double meanSquaredDistance = 0; // the search's own distance
    std::int32_t maxSquaredDistance = 0;
    double meanDeltaE = 0; // ΔE 2000 from the target clamped into the colour cube
    double maxDeltaE = 0;
    std::vector<CellInspection> worst; // up to kWorstCellCount, largest ΔE first

    double ExactShare() const { return cells == 0 ? 0.0 : double(exactCells) / double(cells); }
};

// Measures a whole table of a palette-derived kind (fade, ghost, cliff or
// alpha) against the palette; table must hold as many bytes as such a table.
// The worst cells are ranked by ΔE, then by squared distance, then by
// position. Reads only; changes nothing.
TableQuality MeasureTable(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                          const TableSettings& settings);
// As above with a converter the caller keeps, for several tables in a row
// (building one costs about a millisecond).
TableQuality MeasureTable(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                          const TableSettings& settings, const LabConverter& converter);

// One line for a table's tab: "Fade: 16384 cells, 3.1 % exact, ΔE2000 mean
// 1.84, max 9.71 at level 40, entry 17".
std::string QualitySummaryLine(const TableQuality& quality);
