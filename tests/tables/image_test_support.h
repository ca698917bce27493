#pragma once

#include "bmp/image.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// Small pictures for the import and generation tests, and a reader for the
// pixels of the bitmaps the exports write.

// n distinct opaque colours, none black, each brighter than (40, 40, 40).
inline std::vector<std::uint32_t> DistinctColors(int n)
{
    std::vector<std::uint32_t> colors;
    for (int i = 0; i < n; ++i)
        colors.push_back(MakeArgb(255, std::uint8_t(20 + i), std::uint8_t(100 + i % 7), std::uint8_t(255 - i)));
    return colors;
}

// Column x is colors[x % n] from top to bottom, so the colours are first met
// in list order whichever way the pixels are visited.
inline std::shared_ptr<Image> StripedImage(int width, int height, const std::vector<std::uint32_t>& colors)
{
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->SetPixel(x, y, colors[x % colors.size()]);
    return image;
}

// Filled with colors[0]; colors[k] (k >= 1) is the single pixel at
// (n - k, k). Visited column by column the colours come as colors[0],
// colors[n-1], ..., colors[1]; row by row they would come in list order.
inline std::shared_ptr<Image> AntiDiagonalImage(int width, int height, const std::vector<std::uint32_t>& colors)
{
    auto image = std::make_shared<Image>(width, height);
    std::fill(image->Pixels().begin(), image->Pixels().end(), colors[0]);
    const int n = static_cast<int>(colors.size());
    for (int k = 1; k < n; ++k)
        image->SetPixel(n - k, k, colors[k]);
    return image;
}

// The colour of pixel (x, y) in a 24-bit bitmap file of the given size whose
// rows need no padding (every width the exports use).
inline RGB BitmapPixel(const std::vector<std::uint8_t>& file, int width, int height, int x, int y)
{
    const std::size_t at = 54 + (std::size_t(height - 1 - y) * width + x) * 3;
    return RGB{file.at(at + 2), file.at(at + 1), file.at(at)};
}
