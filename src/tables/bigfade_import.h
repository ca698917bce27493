#pragma once

#include "base/outcome.h"
#include "base/rgb.h"
#include "bmp/image.h"
#include "palette/palette.h"
#include "tables/fade.h"
#include "tables/image_import.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// What a BigFade import leaves behind.
struct BigFadeImport {
    explicit BigFadeImport(CPalette& stagingPalette) : palette(stagingPalette) { }

    // The last imported image, also one refused for its colour count; none
    // at start and after a size rejection.
    std::shared_ptr<const Image> bitmap;
    // The 111 colours that went to entries 1-111 of the staging palette, in
    // entry order; empty until an import is accepted and after a colour-count
    // rejection.
    std::vector<RGB> colours;
    // Entries 0-111 receive an accepted image's colours; nothing else is written.
    CPalette& palette;
};

// Checks a 256 x 1152 image with exactly 112 distinct colours and stages its
// colours: the darkest in entry 0, the others in the order first met column
// by column. image must not be null.
[[nodiscard]] ImportOutcome ImportBigFadeBitmap(std::shared_ptr<const Image> image, BigFadeImport& state);

// The refusal of a picture that is not 256 x 1152, known from its header
// before its pixels are decoded: the state is left as an import of it leaves
// it, with no bitmap.
[[nodiscard]] ImportOutcome RejectBigFadeBitmapForSize(BigFadeImport& state);

// Add to Palette: copies entries 0-111 of the staging palette into palette
// and rebuilds fade from it. Refused, changing nothing, when there are no
// accepted colours.
Outcome<> AddBigFadeColorsToPalette(const BigFadeImport& state, CPalette& palette, CFade& fade);
// The same without the fade table, for a caller that adds the colours of
// both pictures and builds the table once after.
Outcome<> AddBigFadeColorsToPalette(const BigFadeImport& state, CPalette& palette);

// Position in colours of the colour that becomes entry 0. The running best is
// kept as a truncated whole number, so a later colour wins only when it is
// darker than the candidate's luminance rounded down (10.7 stays before 10.3).
std::size_t DarkestColourPosition(const std::vector<RGB>& colours);
