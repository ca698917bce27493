#include "tables/exact_colour_lookup.h"

#include <span>

ExactColourLookup::ExactColourLookup(const CPalette& palette, int first, int last) : notFound_(palette.colourKeys[0])
{
    // Ascending, and emplace keeps the first: a colour held twice gives its lower entry.
    for (int i = first; i <= last; ++i)
        lowestIndexOf_.emplace(ColourKey(palette.entries[i]), static_cast<std::uint8_t>(i));
}

std::uint8_t ExactColourLookup::Find(RGB rgb) const
{
    const auto found = lowestIndexOf_.find(ColourKey(rgb));
    return found == lowestIndexOf_.end() ? notFound_ : found->second;
}

std::vector<std::uint8_t> LookUpPixels(const Image& image, const CPalette& palette, int first, int last)
{
    const ExactColourLookup lookup(palette, first, last);
    // Spans, not the vectors: a byte stored may alias anything, so the
    // vectors' bounds were read again at every pixel.
    const std::span<const std::uint32_t> pixels(image.Pixels());
    std::vector<std::uint8_t> indices(pixels.size());
    const std::span<std::uint8_t> bytes(indices);
    RecentColours recent;
    // Pictures hold runs of one colour: a pixel of the colour before it takes
    // its byte. No colour key is all ones.
    std::uint32_t runKey = ~0u;
    std::uint8_t runIndex = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t key = ColourKey(RgbOf(pixels[i]));
        if (key != runKey) {
            const std::size_t slot = RecentColours::SlotOf(key);
            if (!recent.Holds(slot, key))
                recent.Put(slot, key, lookup.Find(RgbOf(pixels[i])));
            runKey = key;
            runIndex = recent.Value(slot);
        }
        bytes[i] = runIndex;
    }
    return indices;
}
