#pragma once

#include "base/file_result.h"
#include "base/rgb.h"

#include <cstdint>
#include <string>
#include <vector>

// A picture of palette indices, row 0 at the top, with the colour table its
// file gives them (up to 256 colours; an index past the table names none).
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::vector<RGB> colours;
};

// The picture as an uncompressed 8-bit BMP whose colour table is its
// colours, all of them in order:
//    0 14  file header: "BM", file size, 0, offset of the pixels
//   14 40  info header: 40, width, height (bottom row first), 1 plane,
//          8 bits, no compression, pixel bytes, 3780 x 3780 pixels per
//          metre (96 dots per inch), colours in the table, 0
//   54     the table: blue, green, red, 0 per colour
//          then the rows, each padded to a multiple of 4 bytes
std::vector<std::uint8_t> IndexedBmpBytes(const IndexedPicture& picture);

// Writes IndexedBmpBytes atomically; silent, the result says how it went.
FileResult WriteIndexedBmp(const IndexedPicture& picture, const std::string& path);
