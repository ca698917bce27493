/*
 * Forwards each question about a table kind to the descriptor that Describe finds for it, so what
 * differs between kinds stays out of these functions.
 */
#include "analysis/cell_targets.h"

#include "palette/colour_search.h"

Target CellTarget(TableKind kind, const CPalette& palette, std::size_t offset, const TableSettings& settings)
{
    return Describe(kind).TargetAt(palette, offset, settings);
}

std::vector<std::uint8_t> RegenerateTable(TableKind kind, const CPalette& palette, const TableSettings& settings,
                                          const NearestColourSearch& search)
{
    return Describe(kind).Regenerate(palette, settings, search);
}

std::vector<std::uint8_t> RegenerateTable(TableKind kind, const CPalette& palette, const TableSettings& settings)
{
    // The search is a temporary that lasts until the call returns, so every call builds a new one.
    return RegenerateTable(kind, palette, settings, NearestColourSearch(palette.Bytes()));
}

std::uint8_t EntryOfByte(TableKind kind, std::uint8_t byte)
{
    return Describe(kind).entryOfByte(byte);
}
