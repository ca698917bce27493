#pragma once

#include "base/rgb.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The colour of pixel (x, y) in a 24-bit bottom-up bitmap file of the given
// size with the 54-byte headers the project's writer makes. Rows are padded
// to four bytes, as the format wants.
inline RGB BitmapPixel(const std::vector<std::uint8_t>& file, int width, int height, int x, int y)
{
    const std::size_t rowBytes = (3 * std::size_t(width) + 3) & ~std::size_t(3);
    const std::size_t at = 54 + rowBytes * std::size_t(height - 1 - y) + 3 * std::size_t(x);
    return RGB{file.at(at + 2), file.at(at + 1), file.at(at)};
}
