#include "analysis/cell_targets.h"

#include "palette/color_search.h"
#include "tables/alpha.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/sky.h"

#include <algorithm>
#include <stdexcept>

namespace {

Target TargetOf(RGB colour)
{
    return {colour.r, colour.g, colour.b};
}

Target FadeCellTarget(const CPalette& palette, std::size_t row, std::size_t entry)
{
    const RGB colour = palette.entries[entry];
    const auto component = [row](std::uint8_t c) { return static_cast<std::int32_t>(FadeRowTarget(row, c)); };
    return {component(colour.r), component(colour.g), component(colour.b)};
}

RGB EffectColour(std::size_t k)
{
    return RGB{alpha_table_colours[3 * k], alpha_table_colours[3 * k + 1], alpha_table_colours[3 * k + 2]};
}

} // namespace

Target CellTarget(TableKind kind, const CPalette& palette, std::size_t offset, std::uint8_t opacity)
{
    const std::size_t width = static_cast<std::size_t>(ShapeOf(kind).width);
    const std::size_t x = offset % width;
    const std::size_t y = offset / width;
    switch (kind) {
    case TableKind::Fade:
        return FadeCellTarget(palette, y, x);
    case TableKind::Ghost:
        return TargetOf(GhostTarget(palette.entries[y], palette.entries[x], opacity));
    case TableKind::Cliff:
        return CliffTarget(static_cast<int>(y), palette.entries[x], palette.entries[kCliffBlendEntry]);
    case TableKind::Alpha:
        return TargetOf(AlphaTarget(palette.entries[x], EffectColour(y / 16), static_cast<int>(y % 16)));
    case TableKind::BigFade:
    case TableKind::Sky:
        break;
    }
    throw std::invalid_argument("the BigFade and sky tables have no target colours");
}

std::int32_t SquaredDistance(const Target& target, RGB colour)
{
    const std::int32_t dr = target[0] - colour.r;
    const std::int32_t dg = target[1] - colour.g;
    const std::int32_t db = target[2] - colour.b;
    return dr * dr + dg * dg + db * db;
}

RGB ClampedTarget(const Target& target)
{
    const auto clamp = [](std::int32_t c) { return static_cast<std::uint8_t>(std::clamp(c, 0, 255)); };
    return RGB{clamp(target[0]), clamp(target[1]), clamp(target[2])};
}

std::vector<std::uint8_t> RegenerateTable(TableKind kind, const CPalette& palette, std::uint8_t opacity,
                                          const NearestColorSearch& search)
{
    std::vector<std::uint8_t> table(ShapeOf(kind).Bytes());
    switch (kind) {
    case TableKind::Fade:
        generate_fade_table(palette, table.data(), search);
        return table;
    case TableKind::Ghost:
        generate_ghost_table(palette, table.data(), opacity, search);
        return table;
    case TableKind::Cliff:
        generate_cliff_fade(palette.Bytes(), table.data(), search);
        return table;
    case TableKind::Alpha:
        generate_alpha_blocks(palette, table.data(), search);
        return table;
    case TableKind::BigFade:
    case TableKind::Sky:
        break;
    }
    throw std::invalid_argument("the BigFade and sky tables are made from bitmaps, not from the palette");
}

std::vector<std::uint8_t> RegenerateTable(TableKind kind, const CPalette& palette, std::uint8_t opacity)
{
    return RegenerateTable(kind, palette, opacity, NearestColorSearch(palette.Bytes()));
}

std::uint8_t EntryOfByte(TableKind kind, std::uint8_t byte)
{
    return kind == TableKind::Sky ? SkyByteEntry(byte) : byte;
}
