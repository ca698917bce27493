#pragma once

#include "bmp/image.h"
#include "palette/palette_format.h"

#include <optional>
#include <vector>

// Palettes in pictures: the colour table of an indexed PNG, BMP or GIF, or
// a swatch, a square picture of 16 x 16 cells of one colour each, entry 0
// top left, read in rows. A picture that is a swatch is read by its cells
// (their order is what it shows), any other by its colour table. Written as
// a 256 x 256 swatch of 16-pixel cells whose colour table is the palette in
// its order, so that either reading gives back the 256 entries.

// Every kind of palette file Hueloom reads and writes, the pictures among
// them, in the order a file is tried against them.
PaletteCodecs AllPaletteCodecs();

// The swatch's cells as colours, or nothing when image is not a swatch.
std::optional<std::vector<RGB>> SwatchColours(const Image& image);
