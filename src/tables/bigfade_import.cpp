/*
 * Takes a picture's colours into the palette in two steps. An import checks size and colour count,
 * then writes the colours to a staging palette and records them in the state; adding copies the
 * staged entries into the real palette. A non-empty colour list is what tells the second step that
 * the first was accepted.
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
    std::vector<RGB> colours(pixels.size());
    std::transform(pixels.begin(), pixels.end(), colours.begin(), RgbOf);
    return colours;
}

} // namespace

std::size_t DarkestColourPosition(const std::vector<RGB>& colours)
{
    // Above any luminance, which ends near 255, so the first colour is always taken; an empty list
    // gives 0.
    std::int32_t best = 2147483647;
    std::size_t position = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const double luminance = Luminance(colours[i]);
        if (static_cast<double>(best) > luminance) {
            position = i;
            // Once best is 0 nothing later can win: a blue of 1 (0.0722) met first stays ahead of
            // pure black.
            best = static_cast<std::int32_t>(luminance);
        }
    }
    return position;
}

ImportOutcome RejectBigFadeBitmapForSize(BigFadeImport& state)
{
    // Only the bitmap goes; colours staged by an earlier accepted import remain and can still be
    // added.
    state.bitmap.reset();
    return WrongSizeOutcome(kBigFadeWidth, kBigFadeHeight);
}

ImportOutcome ImportBigFadeBitmap(std::shared_ptr<const Image> image, BigFadeImport& state)
{
    if (image->Width() != kBigFadeWidth || image->Height() != kBigFadeHeight)
        return RejectBigFadeBitmapForSize(state);
    state.bitmap = std::move(image);

    // Cleared before the count is checked, so that either count refusal leaves nothing to add.
    state.colours.clear();
    std::vector<RGB> colours = RgbOfEach(DistinctColoursByColumn(*state.bitmap));
    const int count = static_cast<int>(colours.size());
    if (count > kBigFadeColours)
        return {ImportResult::TooManyColours,
                count,
                TooManyColoursMessage(kBigFadeColours) + " Found: " + std::to_string(count),
                {}};
    if (count < kBigFadeColours)
        return {ImportResult::TooFewColours,
                count,
                "Invalid bitmap! Expected " + std::to_string(kBigFadeColours) + " colors!",
                {}};

    const auto darkest = colours.begin() + static_cast<std::ptrdiff_t>(DarkestColourPosition(colours));
    // Copied before the erase, which invalidates the iterator; the other 111 keep their order and
    // fill entries 1 to 111.
    state.palette.entries[0] = *darkest;
    colours.erase(darkest);
    std::copy(colours.begin(), colours.end(), state.palette.entries.begin() + 1);
    state.colours = std::move(colours);
    return {ImportResult::Accepted, count, {}, {}};
}

Outcome<> AddBigFadeColorsToPalette(const BigFadeImport& state, CPalette& palette, CFade& fade)
{
    Outcome<> added = AddBigFadeColorsToPalette(state, palette);
    if (added)
        fade.UpdateTable(palette);
    return added;
}

Outcome<> AddBigFadeColorsToPalette(const BigFadeImport& state, CPalette& palette)
{
    if (state.colours.empty())
        return Refusal{"No BigFade bitmap loaded!"};
    // Reads the staging palette, not state.colours, because that list lacks the darkest colour of
    // entry 0.
    std::copy_n(state.palette.entries.begin(), kBigFadeColours, palette.entries.begin());
    return {};
}
