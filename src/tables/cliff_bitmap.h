#pragma once

#include "bmp/image.h"
#include "palette/palette.h"
#include "tables/cliff.h"

#include <string>

// Load Cliff Bitmap: the top-left 128 x 64 pixels of image, each looked up
// with FindColor over the whole palette, become the cliff table. An image
// smaller than that is refused: the message is returned and the table kept.
// Returns an empty string when the table was replaced.
std::string ConvertCliffBitmap(const Image& image, const CPalette& palette, CCliff& cliff);
