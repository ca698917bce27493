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
    for (const std::uint8_t index : candidates_)
        exactKeys_.push_back(ColourKey(palette[index]) << 8 | index);
    std::sort(exactKeys_.begin(), exactKeys_.end());
}

std::optional<std::uint8_t> ColourMatch::ExactEntry(RGB colour) const
{
    const std::uint32_t key = ColourKey(colour) << 8;
    const auto found = std::lower_bound(exactKeys_.begin(), exactKeys_.end(), key);
    if (found == exactKeys_.end() || (*found >> 8) != (key >> 8))
        return std::nullopt;
    return static_cast<std::uint8_t>(*found & 0xFF);
}

NearestRgbMatch::NearestRgbMatch(const PaletteEntries& palette, const EntrySet& allowed)
    : ColourMatch(palette, allowed),
      cells_(FindCellCandidates(&palette[0].r, Candidates()))
{
}

std::uint8_t NearestRgbMatch::Nearest(RGB colour) const
{
    // The key 256 * distance + index: the smallest is the nearest entry, and
    // the lowest index among equally near ones.
    int best = INT_MAX;
    for (const std::uint8_t index : cells_.Of(CellOf(colour.r, colour.g, colour.b)))
        best = std::min(best, SquaredDistance(colour, Palette()[index]) << 8 | index);
    return static_cast<std::uint8_t>(best & 0xFF);
}

void RemapColours(std::span<const std::uint32_t> pixels, const ColourMatch& match, std::span<std::uint8_t> indices)
{
    for (std::size_t at = 0; at < pixels.size(); ++at)
        indices[at] = match.Nearest(ColourOfPixel(pixels[at]));
}
