#pragma once

#include "app/globals.h"

#include <array>
#include <string>
#include <vector>

// How much of what the program holds uses each palette entry: the cells of
// each table in memory and the pixels of each imported picture, a picture's
// pixel counted for the entry its table's lookup gives it.
struct EntryUses {
    std::string what; // "fade table", "BigFade picture"
    bool pixels = false;
    std::array<int, kPaletteEntries> counts{};
};

// The fade, ghost and cliff tables (always made), the BigFade and sky tables
// when a file was loaded into them, and the BigFade and sky pictures when
// imported.
std::vector<EntryUses> PaletteUsage(const ProgramState& state);

// Entries that nothing of uses uses.
std::array<bool, kPaletteEntries> UnusedEntries(const std::vector<EntryUses>& uses);
