#pragma once

#include "analysis/cell_targets.h"
#include "palette/palette.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

class LabConverter;

// What the generator asked for at a cell of a palette-derived table, and how
// far the stored colour is from it.
struct TargetFigures {
    Target target{};                  // as handed to the search, unclamped
    RGB shown;                        // the target clamped into the colour cube
    std::uint8_t searched = 0;        // the byte the generator's search gives for the target
    RGB searchedColour;               // the colour of that entry
    std::int32_t squaredDistance = 0; // the search's distance, target to stored colour
    double deltaE = 0;                // ΔE 2000, shown target to stored colour
};

// Everything the inspector tells about one byte of a table.
struct CellInspection {
    TableKind kind = TableKind::Fade;
    std::size_t offset = 0;
    int x = 0;
    int y = 0;
    std::uint8_t opacity = 0;            // the ghost opacity the target was computed for
    std::string position;                // in the game's terms (its descriptor's PositionText)
    std::uint8_t byte = 0;               // as stored in the table
    std::uint8_t entry = 0;              // the palette entry it names (sky: 112 + byte)
    bool namesNoEntry = false;           // a sky byte past 143, drawn as entry 255
    RGB colour;                          // of that entry
    std::optional<TargetFigures> target; // palette-derived tables only
};

// Inspects the byte at picture position (x, y) of a table (laid out as
// its descriptor's shape); nullopt when the position lies outside the picture or past
// the end of table. Reads only; changes nothing.
std::optional<CellInspection> InspectCell(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                                          int x, int y, const TableSettings& settings);
// As above with a converter the caller keeps, for many cells in a row.
std::optional<CellInspection> InspectCell(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                                          int x, int y, const TableSettings& settings, const LabConverter& converter);

// The inspection on a few lines, for the command line and a tooltip.
std::string InspectionText(const CellInspection& cell);
// The inspection on one line, for a status bar: the table, the position,
// then CellFiguresText.
std::string InspectionLine(const CellInspection& cell);
// The stored byte, the target and the distances on one line, without the
// position: "byte 12 (100, 60, 10); target (104, 62, 9); squared 21, ΔE2000 1.52".
std::string CellFiguresText(const CellInspection& cell);

// "(12, 34, 56)"; a target's components may lie outside 0-255.
std::string ColourText(RGB colour);
std::string TargetText(const Target& target);
// A ΔE figure with two decimals.
std::string DeltaEText(double deltaE);
