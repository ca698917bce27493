/*
 * Maps colours to palette indices by exact match within a range of entries, first and last
 * included. A whole image goes through a small store of recent colours, so that repeated ones can
 * skip the map.
 */
#include "tables/exact_color_lookup.h"

ExactColorLookup::ExactColorLookup(const CPalette& palette, int first, int last) : notFound_(palette.colorKeys[0])
{
    // Ascending, and emplace keeps the first: a colour held twice gives its lower entry.
    for (int i = first; i <= last; ++i)
        lowestIndexOf_.emplace(ColourKey(palette.entries[i]), static_cast<std::uint8_t>(i));
}

std::uint8_t ExactColorLookup::Find(RGB rgb) const
{
    // The fallback is the palette's colorKeys[0] as it was at construction; later palette changes
    // do not reach this object.
    const auto found = lowestIndexOf_.find(ColourKey(rgb));
    return found == lowestIndexOf_.end() ? notFound_ : found->second;
}

std::vector<std::uint8_t> LookUpPixels(const Image& image, const CPalette& palette, int first, int last)
{
    const ExactColorLookup lookup(palette, first, last);
    const std::vector<std::uint32_t>& pixels = image.Pixels();
    std::vector<std::uint8_t> indices(pixels.size());
    RecentColours recent;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const RGB rgb = RgbOf(pixels[i]);
        const std::uint32_t key = ColourKey(rgb);
        const std::size_t slot = RecentColours::SlotOf(key);
        // A colour its slot lacks is looked up and put there first, so the read below finds this
        // pixel's value either way.
        if (!recent.Holds(slot, key))
            recent.Put(slot, key, lookup.Find(rgb));
        indices[i] = recent.Value(slot);
    }
    return indices;
}
