/*
 * Checks a bitmap's size and its number of distinct colours, then arranges the 112 colours as
 * entries 0 to 111 of the palette in the import state. AddBigFadeColorsToPalette copies them from
 * there into the palette it is given, as a separate step. It takes a non-empty state.colors as the
 * sign that they are ready, and an import fills that list only on acceptance.
 */
#include "tables/bigfade_import.h"

#include "tables/bigfade.h"

#include <algorithm>
#include <cstdint>

namespace {

// ITU-R BT.709 luma, summed in exactly this order: the order decides ties.
double Luminance(RGB rgb)
{
    return (rgb.g * 0.7152 + rgb.r * 0.2126) + rgb.b * 0.0722;
}

std::vector<RGB> RgbOfEach(const std::vector<std::uint32_t>& pixels)
{
    std::vector<RGB> colors(pixels.size());
    std::transform(pixels.begin(), pixels.end(), colors.begin(), RgbOf);
    return colors;
}

} // namespace

std::size_t DarkestColorPosition(const std::vector<RGB>& colors)
{
    std::int32_t best = 2147483647;
    std::size_t position = 0;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const double luminance = Luminance(colors[i]);
        // best keeps only the whole part of a luminance, so the first colour with the lowest whole
        // part wins: after 10.9 a 10.2 is passed over, because 10 > 10.2 is false, but a 9.9 takes
        // its place.
        if (static_cast<double>(best) > luminance) {
            position = i;
            best = static_cast<std::int32_t>(luminance);
        }
    }
    return position;
}

ImportOutcome RejectBigFadeBitmapForSize(BigFadeImport& state)
{
    state.bitmap.reset();
    return WrongSizeOutcome(kBigFadeWidth, kBigFadeHeight);
}

ImportOutcome ImportBigFadeBitmap(std::shared_ptr<const Image> image, BigFadeImport& state)
{
    if (image->Width() != kBigFadeWidth || image->Height() != kBigFadeHeight)
        return RejectBigFadeBitmapForSize(state);
    state.bitmap = std::move(image);

    // Emptied before the colours are counted, so that after a wrong count the colours of an
    // earlier import cannot be added to a palette. The new bitmap stays in the state even then.
    state.colors.clear();
    std::vector<RGB> colors = RgbOfEach(DistinctColorsByColumn(*state.bitmap));
    const int count = static_cast<int>(colors.size());
    if (count > kBigFadeColours)
        return {ImportResult::TooManyColors,
                count,
                TooManyColorsMessage(kBigFadeColours) + " Found: " + std::to_string(count),
                {}};
    if (count < kBigFadeColours)
        return {ImportResult::TooFewColors,
                count,
                "Invalid bitmap! Expected " + std::to_string(kBigFadeColours) + " colors!",
                {}};

    const auto darkest = colors.begin() + static_cast<std::ptrdiff_t>(DarkestColorPosition(colors));
    // Must be copied before the erase, which moves the later colours down by one. With the darkest
    // at position 40, colours 0 to 39 go to entries 1 to 40, and 41 to 111 keep their numbers.
    state.palette.entries[0] = *darkest;
    colors.erase(darkest);
    std::copy(colors.begin(), colors.end(), state.palette.entries.begin() + 1);
    state.colors = std::move(colors);
    return {ImportResult::Accepted, count, {}, {}};
}

std::string AddBigFadeColorsToPalette(const BigFadeImport& state, CPalette& palette, CFade& fade)
{
    std::string message = AddBigFadeColorsToPalette(state, palette);
    // The fade table is computed from the palette, so it is rebuilt after the copy, and not at all
    // when nothing was copied.
    if (message.empty())
        fade.UpdateTable(palette);
    return message;
}

std::string AddBigFadeColorsToPalette(const BigFadeImport& state, CPalette& palette)
{
    if (state.colors.empty())
        return "No BigFade bitmap loaded!";
    // Entries from 112 upwards keep their colours.
    std::copy_n(state.palette.entries.begin(), kBigFadeColours, palette.entries.begin());
    return {};
}
