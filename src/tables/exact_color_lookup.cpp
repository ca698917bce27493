#include "tables/exact_color_lookup.h"

namespace {

std::uint32_t KeyOf(RGB rgb)
{
    return (std::uint32_t(rgb.r) << 16) | (std::uint32_t(rgb.g) << 8) | rgb.b;
}

} // namespace

ExactColorLookup::ExactColorLookup(const CPalette& palette, int first, int last) : notFound_(palette.colorKeys[0])
{
    // Ascending, and emplace keeps the first: a colour held twice gives its lower entry.
    for (int i = first; i <= last; ++i)
        lowestIndexOf_.emplace(KeyOf(palette.entries[i]), static_cast<std::uint8_t>(i));
}

std::uint8_t ExactColorLookup::Find(RGB rgb) const
{
    const auto found = lowestIndexOf_.find(KeyOf(rgb));
    return found == lowestIndexOf_.end() ? notFound_ : found->second;
}

std::vector<std::uint8_t> LookUpPixels(const Image& image, const CPalette& palette, int first, int last)
{
    const ExactColorLookup lookup(palette, first, last);
    const std::vector<std::uint32_t>& pixels = image.Pixels();
    std::vector<std::uint8_t> indices(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        indices[i] = lookup.Find(RgbOf(pixels[i]));
    return indices;
}
