#include "analysis/table_kind.h"

#include "tables/alpha.h"
#include "tables/bigfade.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/sky.h"

namespace {

struct KindNames {
    TableKind kind;
    const char* name;
    const char* title;
};

constexpr KindNames kKindNames[] = {
    {TableKind::Fade, "fade", "Fade"},          {TableKind::Ghost, "ghost", "Ghost"},
    {TableKind::Cliff, "cliff", "Cliff"},       {TableKind::Alpha, "alpha", "Alpha"},
    {TableKind::BigFade, "bigfade", "BigFade"}, {TableKind::Sky, "sky", "Sky"},
};

const KindNames& NamesOf(TableKind kind)
{
    for (const KindNames& names : kKindNames)
        if (names.kind == kind)
            return names;
    return kKindNames[0];
}

} // namespace

const char* TableKindName(TableKind kind)
{
    return NamesOf(kind).name;
}

const char* TableKindTitle(TableKind kind)
{
    return NamesOf(kind).title;
}

std::optional<TableKind> ParseTableKind(std::string_view name)
{
    for (const KindNames& names : kKindNames)
        if (name == names.name)
            return names.kind;
    return std::nullopt;
}

bool IsMadeFromPalette(TableKind kind)
{
    return kind != TableKind::BigFade && kind != TableKind::Sky;
}

TableShape ShapeOf(TableKind kind)
{
    switch (kind) {
    case TableKind::Fade:
        return {256, static_cast<int>(kFadeRows)};
    case TableKind::Ghost:
        return {256, 256};
    case TableKind::Cliff:
        return {kCliffWidth, kCliffHeight};
    case TableKind::Alpha:
        return {256, static_cast<int>(kAlphaBytes / 256)};
    case TableKind::BigFade:
        return {kBigFadeWidth, kBigFadeHeight};
    case TableKind::Sky:
        return {kSkySide, kSkySide};
    }
    return {};
}

std::string CellPositionText(TableKind kind, std::size_t offset, std::uint8_t opacity)
{
    const TableShape shape = ShapeOf(kind);
    const std::string x = std::to_string(offset % shape.width);
    const std::size_t y = offset / shape.width;
    switch (kind) {
    case TableKind::Fade:
        return "level " + std::to_string(y) + ", entry " + x;
    case TableKind::Ghost:
        return "under entry " + std::to_string(y) + ", over entry " + x + ", opacity " + std::to_string(opacity) + " %";
    case TableKind::Cliff:
        return "level " + std::to_string(y) + ", column " + x;
    case TableKind::Alpha:
        return "effect colour #" + std::to_string(y / 16 + 1) + ", level " + std::to_string(y % 16) + ", entry " + x;
    case TableKind::BigFade:
    case TableKind::Sky:
        break;
    }
    return "pixel (" + x + ", " + std::to_string(y) + ")";
}
