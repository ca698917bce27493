#pragma once

#include "palette/palette.h"
#include "tables/table_kind.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <span>

class Image;

// Pictures of the program's data, one pixel per table byte, palette entry or
// bitmap pixel, built in one pass at every paint.

// The size of a table's picture, a cell a byte.
QSize PictureSize(TableKind kind);

// The table's picture: each byte opaque in the colour its descriptor gives it
// through palette. table holds the whole table.
QImage TablePicture(TableKind kind, std::span<const std::uint8_t> table, const PaletteEntries& palette);

// count entries from first, row by row in a 16 x 16 picture; the other
// pixels transparent.
QImage PaletteGridPicture(const PaletteEntries& entries, int first = 0, int count = kPaletteEntries);

// A true-colour copy of an imported bitmap.
QImage BitmapPicture(const Image& image);

// Marks row y of a 32-bit picture across its whole width: white at even x,
// magenta at odd x, starting with white at the left edge.
void StripeRow(QImage& picture, int y);
