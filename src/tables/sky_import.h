#pragma once

#include "base/outcome.h"
#include "bmp/image.h"
#include "palette/palette.h"
#include "tables/fade.h"
#include "tables/image_import.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a sky import leaves behind.
struct SkyImport {
    explicit SkyImport(CPalette& stagingPalette) : palette(stagingPalette) { }

    // The last imported image, also one refused for too many colours; none
    // at start and after a size rejection.
    std::shared_ptr<const Image> bitmap;
    // The distinct pixel values of the last image that passed the size
    // check, in the order first met column by column; none until then.
    std::optional<std::vector<std::uint32_t>> colours;
    // Rewritten whole by an accepted import: magenta, with the image's colours
    // from entry 112 (or 113) on. Only entries 112-127 are read.
    CPalette& palette;
};

inline constexpr RGB kSkyFillColour{255, 0, 255};

// Checks a 512 x 512 image with at most 16 distinct colours and stages its
// colours in the sky range. An image with fewer than 16 is accepted with a
// warning. image must not be null.
[[nodiscard]] ImportOutcome ImportSkyBitmap(std::shared_ptr<const Image> image, SkyImport& state);

// The refusal of a picture that is not 512 x 512, known from its header
// before its pixels are decoded: the state is left as an import of it leaves
// it, with no bitmap.
[[nodiscard]] ImportOutcome RejectSkyBitmapForSize(SkyImport& state);

// Add to Palette: copies entries 112-127 of the staging palette into palette
// and rebuilds fade from it. Refused, changing nothing, when there is nothing
// to add.
Outcome<> AddSkyColorsToPalette(const SkyImport& state, CPalette& palette, CFade& fade);
// The same without the fade table, for a caller that adds the colours of
// both pictures and builds the table once after.
Outcome<> AddSkyColorsToPalette(const SkyImport& state, CPalette& palette);
