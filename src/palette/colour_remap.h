#pragma once

#include "palette/colour_search_cells.h"
#include "palette/colour_search_scans.h"
#include "palette/palette.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Putting colours into the palette: for each colour the nearest of a chosen
// set of entries, the lowest index among equally near ones. The Look
// preview, picture conversion and the move of art to a changed palette all
// ask here.

// The red, green and blue of an ARGB pixel (0xAARRGGBB), alpha left aside.
inline RGB ColourOfPixel(std::uint32_t argb)
{
    return RGB{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb)};
}

// The entries a match may answer with, by index.
using EntrySet = std::bitset<kPaletteEntries>;

inline EntrySet EveryEntry()
{
    return EntrySet().set();
}

// The first of each colour among the allowed entries, in index order: a
// later entry of the same colour loses every tie, so only these can answer.
std::vector<std::uint8_t> FirstOfEachColour(const PaletteEntries& palette, const EntrySet& allowed);

// The allowed entry nearest to colour by squared RGB distance, the lowest
// index among equally near ones: a plain scan of every entry, the reference
// the faster search is proved against. 0 when nothing is allowed.
std::uint8_t NearestPaletteIndex(const PaletteEntries& palette, RGB colour, const EntrySet& allowed = EveryEntry());

// A way of choosing the entry for a colour among the allowed entries of one
// palette. Every way answers a colour that is exactly an allowed entry with
// the lowest such entry.
class ColourMatch {
public:
    // allowed must hold at least one entry.
    ColourMatch(const PaletteEntries& palette, const EntrySet& allowed);
    virtual ~ColourMatch() = default;
    ColourMatch(const ColourMatch&) = delete;
    ColourMatch& operator=(const ColourMatch&) = delete;

    virtual std::uint8_t Nearest(RGB colour) const = 0;
    // Nearest of every colour into nearest, which must be as long.
    virtual void NearestOfEach(std::span<const RGB> colours, std::span<std::uint8_t> nearest) const;
    // Whether NearestOfEach is far quicker than a Nearest per colour (it
    // shares the work among the processor's cores), so that a caller gathers
    // a picture's colours for it first.
    virtual bool AnswersInBatches() const { return false; }

    // The lowest allowed entry of exactly this colour, if there is one.
    std::optional<std::uint8_t> ExactEntry(RGB colour) const;

    const PaletteEntries& Palette() const { return palette_; }
    const EntrySet& Allowed() const { return allowed_; }
    // The entries that can answer: FirstOfEachColour of the allowed ones.
    std::span<const std::uint8_t> Candidates() const { return candidates_; }

private:
    PaletteEntries palette_;
    EntrySet allowed_;
    std::vector<std::uint8_t> candidates_;
    std::vector<std::uint32_t> exactKeys_; // colour << 8 | index of each candidate, sorted
    // Set at each candidate's hash: most colours of a picture are no entry's,
    // and one bit tells so without a search.
    std::bitset<4096> mayBeExact_;
};

// NearestPaletteIndex's answers, found faster: a colour is compared only with
// the few entries that can be nearest in its cell of the colour cube, eight
// at a time by the tables' vector scan where the processor has one.
class NearestRgbMatch final : public ColourMatch {
public:
    NearestRgbMatch(const PaletteEntries& palette, const EntrySet& allowed = EveryEntry());
    // As above with a given scan; null compares one entry at a time. Lets
    // both ways be checked against the plain scan.
    NearestRgbMatch(const PaletteEntries& palette, const EntrySet& allowed, NearestKeyScan scan);

    std::uint8_t Nearest(RGB colour) const override;

private:
    struct BlockRange {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    CellCandidates cells_;
    NearestKeyScan scan_;
    std::vector<EntryBlock> blocks_;            // each cell's candidates, eight to a block
    std::array<BlockRange, kCellCount> ranges_; // each cell's blocks
};

// Each ARGB pixel's colour (alpha left aside) put into the palette as
// match gives it, into indices, which must be as long as pixels.
void RemapColours(std::span<const std::uint32_t> pixels, const ColourMatch& match, std::span<std::uint8_t> indices);
