/*
 * Tallies how often each palette entry is used, one histogram per table or picture, and finds the
 * entries that no histogram touches. Table bytes are mapped straight to entries, while picture
 * colours go through the palette's lookup for that kind of picture. PaletteUsage lists tables
 * first, then pictures, and UnusedEntries takes such a list.
 */
#include "app/palette_usage.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Bytes are tallied by value first, so entryOfByte runs at most 256 times whatever the table's
// size. Values that share an entry add up: 10 cells of one and 5 of another give 15.
EntryUses TableUses(const TableDescriptor& table, std::span<const std::uint8_t> bytes)
{
    EntryUses uses{std::string(table.inSentence) + " table", false, {}};
    std::array<int, 256> byValue{};
    for (const std::uint8_t byte : bytes)
        ++byValue[byte];
    for (int value = 0; value < 256; ++value)
        if (byValue[value] > 0)
            uses.counts[table.entryOfByte(std::uint8_t(value))] += byValue[value];
    return uses;
}

// Each distinct colour once, looked up as the table's generator looks it up.
template <class Lookup> EntryUses PictureUses(const char* what, const Image& image, Lookup lookup)
{
    // Neighbours mostly share a colour: a run is counted before its colour is
    // looked up.
    std::unordered_map<std::uint32_t, int> colours;
    const std::vector<std::uint32_t>& pixels = image.Pixels();
    for (std::size_t at = 0; at < pixels.size();) {
        const std::uint32_t colour = pixels[at] & 0xFFFFFFu;
        // Pixels A A A B give a run from 0 to 3, adding 3 to A, then one from 3 to 4, adding 1 to
        // B.
        std::size_t end = at + 1;
        while (end < pixels.size() && (pixels[end] & 0xFFFFFFu) == colour)
            ++end;
        colours[colour] += int(end - at);
        at = end;
    }
    EntryUses uses{what, true, {}};
    for (const auto& [colour, count] : colours) {
        const int entry = lookup(RgbOf(colour));
        // A negative entry means not found: its pixels are left out, so the counts can sum to less
        // than the picture's pixels.
        if (entry >= 0)
            uses.counts[entry] += count;
    }
    return uses;
}

} // namespace

std::vector<EntryUses> PaletteUsage(const ProgramState& state)
{
    std::vector<EntryUses> all;
    const auto table = [&](TableKind kind) {
        all.push_back(TableUses(Describe(kind), TableBytes(const_cast<ProgramState&>(state), kind)));
    };
    for (const TableKind kind : {TableKind::Fade, TableKind::Ghost, TableKind::Cliff})
        table(kind);
    if (state.bigFade.loaded)
        table(TableKind::BigFade);
    if (state.sky.loaded)
        table(TableKind::Sky);
    const CPalette& palette = state.palette;
    // A colour the lookup does not find gives the colour key, which is no use of it.
    const auto found = [&palette](std::uint8_t entry) { return palette.IndexIsColorKey(entry) ? -1 : int(entry); };
    if (const std::shared_ptr<const Image>& picture = state.bigFadeImport.bitmap)
        all.push_back(PictureUses("BigFade picture", *picture,
                                  [&](RGB colour) { return found(palette.FindBigFadeColor(colour)); }));
    if (const std::shared_ptr<const Image>& picture = state.skyImport.bitmap)
        all.push_back(
            PictureUses("sky picture", *picture, [&](RGB colour) { return found(palette.FindSkyColor(colour)); }));
    return all;
}

std::array<bool, kPaletteEntries> UnusedEntries(const std::vector<EntryUses>& uses)
{
    std::array<bool, kPaletteEntries> unused{};
    // One non-zero count in any element makes an entry used; an empty list leaves every entry
    // unused.
    for (int entry = 0; entry < kPaletteEntries; ++entry)
        unused[entry] =
            std::all_of(uses.begin(), uses.end(), [entry](const EntryUses& use) { return use.counts[entry] == 0; });
    return unused;
}
