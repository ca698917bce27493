/*
 * Answers questions about a table kind from the descriptor that Describe gives, so no function
 * here branches on the kind itself. ParseTableKind turns a null result of FindTableKind into an
 * empty optional.
 */
#include "analysis/table_kind.h"

const char* TableKindName(TableKind kind)
{
    return Describe(kind).name;
}

const char* TableKindTitle(TableKind kind)
{
    return Describe(kind).title;
}

std::optional<TableKind> ParseTableKind(std::string_view name)
{
    const TableDescriptor* table = FindTableKind(name);
    return table ? std::optional(table->kind) : std::nullopt;
}

bool IsMadeFromPalette(TableKind kind)
{
    return Describe(kind).MadeFromPalette();
}

TableShape ShapeOf(TableKind kind)
{
    return Describe(kind).shape;
}

std::string CellPositionText(TableKind kind, std::size_t offset, std::uint8_t opacity)
{
    return Describe(kind).PositionText(offset, opacity);
}
