#pragma once

#include "tables/table_kind.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The names the analysis reads a kind's facts by; each is its descriptor's
// (tables/table_kind.h).

// The tables the generators compute from the palette alone, in report order:
// the kinds whose descriptors are made from the palette, as the list has them.
inline constexpr TableKind kPaletteTableKinds[] = {TableKind::Fade, TableKind::Ghost, TableKind::Cliff,
                                                   TableKind::Alpha};

// The name on the command line: "fade", "ghost", "cliff", "alpha", "bigfade", "sky".
const char* TableKindName(TableKind kind);
// The name people see: "Fade", "Ghost", "Cliff", "Alpha", "BigFade", "Sky".
const char* TableKindTitle(TableKind kind);
std::optional<TableKind> ParseTableKind(std::string_view name);

// Whether the table is computed from the palette (and so has a target per cell).
bool IsMadeFromPalette(TableKind kind);

// Fade 256 x 64, ghost 256 x 256, cliff 128 x 64, alpha 256 x 256 (sixteen
// levels per effect colour), BigFade 256 x 1152, sky 512 x 512.
TableShape ShapeOf(TableKind kind);

// Where a byte sits in the game's terms: "level 12, entry 200" (fade),
// "under entry 4, over entry 200, opacity 66 %" (ghost), "level 40, column 17"
// (cliff), "effect colour #3, level 5, entry 200" (alpha), "pixel (10, 20)"
// (BigFade and sky). The opacity is used by the ghost text only.
std::string CellPositionText(TableKind kind, std::size_t offset, std::uint8_t opacity);
