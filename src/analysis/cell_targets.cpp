#include "analysis/cell_targets.h"

#include "palette/colour_search.h"

Target CellTarget(TableKind kind, const CPalette& palette, std::size_t offset, std::uint8_t opacity)
{
    return Describe(kind).TargetAt(palette, offset, opacity);
}

std::vector<std::uint8_t> RegenerateTable(TableKind kind, const CPalette& palette, std::uint8_t opacity,
                                          const NearestColourSearch& search)
{
    return Describe(kind).Regenerate(palette, opacity, search);
}

std::vector<std::uint8_t> RegenerateTable(TableKind kind, const CPalette& palette, std::uint8_t opacity)
{
    return RegenerateTable(kind, palette, opacity, NearestColourSearch(palette.Bytes()));
}

std::uint8_t EntryOfByte(TableKind kind, std::uint8_t byte)
{
    return Describe(kind).entryOfByte(byte);
}
