#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The game's six tables as the analysis sees them: each is a picture of
// width x height bytes, byte y * width + x, laid out as its preview shows it.
enum class TableKind { Fade, Ghost, Cliff, Alpha, BigFade, Sky };

// The tables the generators compute from the palette alone, in report order.
inline constexpr TableKind kPaletteTableKinds[] = {TableKind::Fade, TableKind::Ghost, TableKind::Cliff,
                                                   TableKind::Alpha};

// The name on the command line: "fade", "ghost", "cliff", "alpha", "bigfade", "sky".
const char* TableKindName(TableKind kind);
// The name people see: "Fade", "Ghost", "Cliff", "Alpha", "BigFade", "Sky".
const char* TableKindTitle(TableKind kind);
std::optional<TableKind> ParseTableKind(std::string_view name);

// Whether the table is computed from the palette (and so has a target per cell).
bool IsMadeFromPalette(TableKind kind);

struct TableShape {
    int width = 0;
    int height = 0;
    std::size_t Bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

// Fade 256 x 64, ghost 256 x 256, cliff 128 x 64, alpha 256 x 256 (sixteen
// levels per effect colour), BigFade 256 x 1152, sky 512 x 512.
TableShape ShapeOf(TableKind kind);

// Where a byte sits in the game's terms: "level 12, entry 200" (fade),
// "under entry 4, over entry 200, opacity 66 %" (ghost), "level 40, column 17"
// (cliff), "effect colour #3, level 5, entry 200" (alpha), "pixel (10, 20)"
// (BigFade and sky). The opacity is used by the ghost text only.
std::string CellPositionText(TableKind kind, std::size_t offset, std::uint8_t opacity);
