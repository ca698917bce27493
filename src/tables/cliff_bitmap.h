#pragma once

#include "base/outcome.h"
#include "bmp/image.h"
#include "palette/palette.h"
#include "tables/cliff.h"

#include <string>

// Load Cliff Bitmap: the top-left 128 x 64 pixels of image, each looked up
// with FindColor over the whole palette, become the cliff table. An image
// smaller than that is refused, and the table kept.
Outcome<> ConvertCliffBitmap(const Image& image, const CPalette& palette, CCliff& cliff);
