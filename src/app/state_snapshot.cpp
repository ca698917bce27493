#include "app/state_snapshot.h"

#include "app/globals.h"

#include <algorithm>

namespace {

template <std::size_t N> std::vector<std::uint8_t> CopyOf(const std::array<std::uint8_t, N>& table)
{
    return {table.begin(), table.end()};
}

template <std::size_t N> void PutBack(const std::vector<std::uint8_t>& bytes, std::array<std::uint8_t, N>& table)
{
    std::copy_n(bytes.begin(), std::min(bytes.size(), N), table.begin());
}

template <std::size_t N> LoadedTableCopy CopyOf(const std::array<std::uint8_t, N>& table, std::uint8_t loaded)
{
    return {CopyOf(table), loaded};
}

template <class T> void CaptureIf(bool wanted, std::optional<T>& slot, const T& value)
{
    if (wanted)
        slot = value;
}

} // namespace

StateSnapshot CaptureState(StateParts parts)
{
    StateSnapshot s;
    CaptureIf(parts.Has(StatePart::Palette), s.palette, g_Palette.entries);
    if (parts.Has(StatePart::Fade))
        s.fade = CopyOf(g_Fade.table);
    if (parts.Has(StatePart::Ghost))
        s.ghost = CopyOf(g_Ghost.table);
    if (parts.Has(StatePart::Cliff))
        s.cliff = CopyOf(g_Cliff.table);
    CaptureIf(parts.Has(StatePart::BigFadeImport), s.bigFadeImport,
              {g_BigFadeBitmap, g_BigFadeColors, g_BigFadePalette.entries});
    if (parts.Has(StatePart::BigFadeTable))
        s.bigFadeTable = CopyOf(g_BigFade.table, g_BigFade.loaded);
    CaptureIf(parts.Has(StatePart::SkyImport), s.skyImport, {g_SkyBitmap, g_SkyColors, g_SkyPalette.entries});
    if (parts.Has(StatePart::SkyTable))
        s.skyTable = CopyOf(g_Sky.table, g_Sky.loaded);
    CaptureIf(parts.Has(StatePart::AlphaColours), s.alphaColours, alpha_table_colours);
    return s;
}

void RestoreState(const StateSnapshot& s)
{
    if (s.palette)
        g_Palette.entries = *s.palette;
    if (s.fade)
        PutBack(*s.fade, g_Fade.table);
    if (s.ghost)
        PutBack(*s.ghost, g_Ghost.table);
    if (s.cliff)
        PutBack(*s.cliff, g_Cliff.table);
    if (s.bigFadeImport) {
        g_BigFadeBitmap = s.bigFadeImport->bitmap;
        g_BigFadeColors = s.bigFadeImport->colours;
        g_BigFadePalette.entries = s.bigFadeImport->staged;
    }
    if (s.bigFadeTable) {
        PutBack(s.bigFadeTable->bytes, g_BigFade.table);
        g_BigFade.loaded = s.bigFadeTable->loaded;
    }
    if (s.skyImport) {
        g_SkyBitmap = s.skyImport->bitmap;
        g_SkyColors = s.skyImport->colours;
        g_SkyPalette.entries = s.skyImport->staged;
    }
    if (s.skyTable) {
        PutBack(s.skyTable->bytes, g_Sky.table);
        g_Sky.loaded = s.skyTable->loaded;
    }
    if (s.alphaColours)
        alpha_table_colours = *s.alphaColours;
}

bool KeepOnlyChanges(StateSnapshot& before, StateSnapshot& after)
{
    DropIfSame(before.palette, after.palette);
    DropIfSame(before.fade, after.fade);
    DropIfSame(before.ghost, after.ghost);
    DropIfSame(before.cliff, after.cliff);
    DropIfSame(before.bigFadeImport, after.bigFadeImport);
    DropIfSame(before.bigFadeTable, after.bigFadeTable);
    DropIfSame(before.skyImport, after.skyImport);
    DropIfSame(before.skyTable, after.skyTable);
    DropIfSame(before.alphaColours, after.alphaColours);
    return before != StateSnapshot() || after != StateSnapshot();
}
