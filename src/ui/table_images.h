#pragma once

#include "palette/palette.h"

#include <QImage>

#include <cstdint>

class Image;

// Pictures of the program's data, one pixel per table byte, palette entry or
// bitmap pixel, built in one pass at every paint.

// Pixel (x, y) is the colour of entry bytes[width * y + x], opaque.
QImage TablePicture(const std::uint8_t* bytes, int width, int height, const PaletteEntries& colours);

// count entries from first, row by row in a 16 x 16 picture; the other
// pixels transparent.
QImage PaletteGridPicture(const PaletteEntries& entries, int first = 0, int count = kPaletteEntries);

// A true-colour copy of an imported bitmap.
QImage BitmapPicture(const Image& image);
