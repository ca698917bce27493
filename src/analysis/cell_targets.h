#pragma once

#include "palette/palette.h"
#include "tables/table_kind.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

class NearestColourSearch;

// The target the generator searched for at a byte of a palette-derived table
// (fade, ghost, cliff, alpha), by its descriptor's target function. Ghost
// targets depend on the opacity, alpha targets on the effect colours.
Target CellTarget(TableKind kind, const CPalette& palette, std::size_t offset, const TableSettings& settings);

// The distance the colour search compares: the sum of squared differences.
// Inline, as the analysis takes it for every cell of every table.
inline std::int32_t SquaredDistance(const Target& target, RGB colour)
{
    const std::int32_t dr = target[0] - colour.r;
    const std::int32_t dg = target[1] - colour.g;
    const std::int32_t db = target[2] - colour.b;
    return dr * dr + dg * dg + db * db;
}

// The target brought into the colour cube, the nearest colour a screen can
// show; the ΔE figures compare this with the chosen colour.
inline RGB ClampedTarget(const Target& target)
{
    const auto clamp = [](std::int32_t c) { return static_cast<std::uint8_t>(std::clamp(c, 0, 255)); };
    return RGB{clamp(target[0]), clamp(target[1]), clamp(target[2])};
}

// A palette-derived table as its descriptor's generator makes it from the
// palette, with the given search (built from the same palette).
std::vector<std::uint8_t> RegenerateTable(TableKind kind, const CPalette& palette, const TableSettings& settings,
                                          const NearestColourSearch& search);
std::vector<std::uint8_t> RegenerateTable(TableKind kind, const CPalette& palette, const TableSettings& settings);

// The palette entry a table byte stands for: the byte itself, except in the
// sky table, whose byte b names entry 112 + b (a byte past 143 names none and
// is drawn as entry 255).
std::uint8_t EntryOfByte(TableKind kind, std::uint8_t byte);
