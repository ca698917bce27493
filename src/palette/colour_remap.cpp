/*
 * Maps RGB colours to palette indices, limited to the allowed entries. ColourMatch reduces the
 * palette to the first entry of each colour and answers exact lookups from sorted keys behind a
 * hash filter. NearestRgbMatch adds nearest lookups, looking only at the candidates of the
 * colour's cell, through a block scan when it has one and a plain loop otherwise. RemapColours
 * runs any such match over a picture's pixels.
 */
#include "palette/colour_remap.h"

#include <algorithm>
#include <climits>

namespace {

int SquaredDistance(RGB a, RGB b)
{
    const int dr = int(a.r) - int(b.r);
    const int dg = int(a.g) - int(b.g);
    const int db = int(a.b) - int(b.b);
    return dr * dr + dg * dg + db * db;
}

std::uint32_t ColourKey(RGB colour)
{
    return std::uint32_t(colour.r) << 16 | std::uint32_t(colour.g) << 8 | colour.b;
}

std::size_t ExactHash(RGB colour)
{
    // The product wraps at 32 bits, so the shift leaves a value from 0 to 4095.
    return (ColourKey(colour) * 2654435761u) >> 20; // the top 12 bits
}

} // namespace

std::vector<std::uint8_t> FirstOfEachColour(const PaletteEntries& palette, const EntrySet& allowed)
{
    std::vector<std::uint8_t> first;
    for (int i = 0; i < kPaletteEntries; ++i)
        if (allowed[std::size_t(i)] &&
            std::none_of(first.begin(), first.end(), [&](std::uint8_t e) { return palette[e] == palette[i]; }))
            first.push_back(static_cast<std::uint8_t>(i));
    return first;
}

std::uint8_t NearestPaletteIndex(const PaletteEntries& palette, RGB colour, const EntrySet& allowed)
{
    std::uint8_t best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < kPaletteEntries; ++i) {
        const int distance = SquaredDistance(colour, palette[i]);
        // The strict comparison keeps the lowest index among equally near entries. With nothing
        // allowed the result stays 0.
        if (allowed[std::size_t(i)] && distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(i);
        }
    }
    return best;
}

ColourMatch::ColourMatch(const PaletteEntries& palette, const EntrySet& allowed)
    : palette_(palette),
      allowed_(allowed),
      candidates_(FirstOfEachColour(palette, allowed))
{
    for (const std::uint8_t index : candidates_) {
        // Colour above, index in the low byte: colour (1, 2, 3) at entry 5 gives 0x01020305, so
        // sorting orders by colour.
        exactKeys_.push_back(ColourKey(palette[index]) << 8 | index);
        mayBeExact_.set(ExactHash(palette[index]));
    }
    std::sort(exactKeys_.begin(), exactKeys_.end());
}

// nearest must have room for at least as many entries as colours.
void ColourMatch::NearestOfEach(std::span<const RGB> colours, std::span<std::uint8_t> nearest) const
{
    for (std::size_t k = 0; k < colours.size(); ++k)
        nearest[k] = Nearest(colours[k]);
}

std::optional<std::uint8_t> ColourMatch::ExactEntry(RGB colour) const
{
    // A clear bit proves the colour absent. A set bit may come from another colour with the same
    // hash, so the keys still decide.
    if (!mayBeExact_[ExactHash(colour)])
        return std::nullopt;
    const std::uint32_t key = ColourKey(colour) << 8;
    // With a zero index byte the search key is no greater than any stored key of this colour, so
    // the first key at or after it is the match if there is one.
    const auto found = std::lower_bound(exactKeys_.begin(), exactKeys_.end(), key);
    if (found == exactKeys_.end() || (*found >> 8) != (key >> 8))
        return std::nullopt;
    return static_cast<std::uint8_t>(*found & 0xFF);
}

NearestRgbMatch::NearestRgbMatch(const PaletteEntries& palette, const EntrySet& allowed)
    : NearestRgbMatch(palette, allowed, FastestScan())
{
}

NearestRgbMatch::NearestRgbMatch(const PaletteEntries& palette, const EntrySet& allowed, NearestKeyScan scan)
    : ColourMatch(palette, allowed),
      cells_(FindCellCandidates(&palette[0].r, Candidates())),
      scan_(scan)
{
    // Without a scan no blocks are built, and Nearest goes through the cell's candidates itself.
    if (scan_ == nullptr)
        return;
    for (std::size_t cell = 0; cell < kCellCount; ++cell) {
        // The start is taken before AppendEntryBlocks lengthens blocks_; Nearest later cuts out
        // the cell's blocks by this start and count.
        const auto first = static_cast<std::uint32_t>(blocks_.size());
        ranges_[cell] = {first, static_cast<std::uint32_t>(AppendEntryBlocks(&palette[0].r, cells_.Of(cell), blocks_))};
    }
}

std::uint8_t NearestRgbMatch::Nearest(RGB colour) const
{
    const std::size_t cell = CellOf(colour.r, colour.g, colour.b);
    // The key 256 * distance + index: the smallest is the nearest entry, and
    // the lowest index among equally near ones.
    if (scan_ != nullptr) {
        const BlockRange range = ranges_[cell];
        return KeyIndex(scan_(std::span(blocks_).subspan(range.first, range.count), colour.r, colour.g, colour.b));
    }
    int best = INT_MAX;
    // Distance 3 at entry 7 gives 3 * 256 + 7 = 775, ahead of entry 9's 777. The largest distance,
    // 3 * 255 * 255 = 195075, still fits an int after the shift.
    for (const std::uint8_t index : cells_.Of(cell))
        best = std::min(best, SquaredDistance(colour, Palette()[index]) << 8 | index);
    return static_cast<std::uint8_t>(best & 0xFF);
}

// indices must be at least as long as pixels; each result lands at its pixel's position.
void RemapColours(std::span<const std::uint32_t> pixels, const ColourMatch& match, std::span<std::uint8_t> indices)
{
    for (std::size_t at = 0; at < pixels.size(); ++at)
        indices[at] = match.Nearest(ColourOfPixel(pixels[at]));
}
