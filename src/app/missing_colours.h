#pragma once

#include "bmp/image.h"
#include "palette/palette.h"

#include <optional>
#include <string>

// A BigFade or sky table written from a picture whose colours the palette
// lacks holds colour keys where the picture has colour: the bytes are what
// the game's rules give, but not what the modder wants. These say so, for
// the window and the command line alike.

// How many of the picture's distinct colours no entry of the table's range
// holds, out of how many.
struct MissingColours {
    int missing = 0;
    int total = 0;
};

MissingColours CountBigFadeColoursMissing(const CPalette& palette, const Image& bitmap);
MissingColours CountSkyColoursMissing(const CPalette& palette, const Image& bitmap);

// The warning for a table about to be written from bitmap through palette,
// or nothing when every colour is there. refused: the bitmap is the one its
// import refused for its colour count, which Add to Palette cannot add.
std::optional<std::string> BigFadeColoursWarning(const CPalette& palette, const Image& bitmap, bool refused);
std::optional<std::string> SkyColoursWarning(const CPalette& palette, const Image& bitmap, bool refused);

// The same for the program's current BigFade and sky bitmaps through
// g_Palette; nothing without a bitmap.
std::optional<std::string> CurrentBigFadeColoursWarning();
std::optional<std::string> CurrentSkyColoursWarning();
