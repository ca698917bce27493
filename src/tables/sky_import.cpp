/*
 * Takes a sky image through two steps: ImportSkyBitmap checks it and stages its colours in
 * SkyImport, and AddSkyColorsToPalette later copies the staged range into the real palette. The
 * state between them records the image and its colours even when there are too many, so the second
 * step checks the count again.
 */
#include "tables/sky_import.h"

#include "tables/sky.h"

#include <algorithm>

namespace {

std::string FewColoursWarning(int missing)
{
    if (missing > 3)
        return "The sky bitmap uses way too few colors. I might freak out.";
    if (missing > 0)
        return "This sky bitmap doesn't use a full " + std::to_string(kSkyColours) + " color palette!\n" +
               "There are " + std::to_string(missing) + " more colors available. Filling remaining colors.\n" +
               "This is not a fatal error and you may continue.";
    return {};
}

} // namespace

ImportOutcome RejectSkyBitmapForSize(SkyImport& state)
{
    // Only the bitmap goes; the colours and the staging palette keep what an earlier import left.
    state.bitmap.reset();
    return WrongSizeOutcome(kSkySide, kSkySide);
}

ImportOutcome ImportSkyBitmap(std::shared_ptr<const Image> image, SkyImport& state)
{
    if (image->Width() != kSkySide || image->Height() != kSkySide)
        return RejectSkyBitmapForSize(state);
    state.bitmap = std::move(image);

    // Reads through state.bitmap because image is empty after the move. Alpha counts here, so two
    // pixels that differ only in alpha are two colours.
    state.colours = DistinctColoursByColumn(*state.bitmap);
    const int count = static_cast<int>(state.colours->size());
    if (count > kSkyColours)
        return {ImportResult::TooManyColours, count, TooManyColoursMessage(kSkyColours), {}};

    state.palette.entries.fill(kSkyFillColour);
    // 14 colours leave 2 missing and fill entries 113-126, with 112 and 127 magenta; 13 colours
    // fill 112-124.
    const int missing = kSkyColours - count;
    // Exactly two missing colours leave one magenta entry at each end of the range.
    const int first = missing == 2 ? kSkyFirstEntry + 1 : kSkyFirstEntry;
    std::transform(state.colours->begin(), state.colours->end(), state.palette.entries.begin() + first, RgbOf);
    return {ImportResult::Accepted, count, {}, FewColoursWarning(missing)};
}

Outcome<> AddSkyColorsToPalette(const SkyImport& state, CPalette& palette, CFade& fade)
{
    // The colours go in first, because the fade rows are searched in the finished palette. A
    // refusal leaves fade untouched.
    Outcome<> added = AddSkyColorsToPalette(state, palette);
    if (added)
        fade.UpdateTable(palette);
    return added;
}

Outcome<> AddSkyColorsToPalette(const SkyImport& state, CPalette& palette)
{
    if (!state.colours)
        return Refusal{"No Sky bitmap loaded!"};
    // An import with too many colours stored them but returned before staging, so the staging
    // palette does not hold that image's colours.
    if (state.colours->size() > kSkyColours)
        return Refusal{"Invalid bitmap! Expected at least 1 to" + std::to_string(kSkyColours) + " colors!"};
    std::copy_n(state.palette.entries.begin() + kSkyFirstEntry, kSkyColours, palette.entries.begin() + kSkyFirstEntry);
    return {};
}
