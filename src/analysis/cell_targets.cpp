#include "analysis/cell_targets.h"

#include "palette/color_search.h"

#include <algorithm>

Target CellTarget(TableKind kind, const CPalette& palette, std::size_t offset, std::uint8_t opacity)
{
    return Describe(kind).TargetAt(palette, offset, opacity);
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
    return Describe(kind).Regenerate(palette, opacity, search);
}

std::vector<std::uint8_t> RegenerateTable(TableKind kind, const CPalette& palette, std::uint8_t opacity)
{
    return RegenerateTable(kind, palette, opacity, NearestColorSearch(palette.Bytes()));
}

std::uint8_t EntryOfByte(TableKind kind, std::uint8_t byte)
{
    return Describe(kind).entryOfByte(byte);
}
