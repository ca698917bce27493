#pragma once

#include "bmp/bmp_writer.h"
#include "palette/palette.h"
#include "support/counting_colours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Inputs of the image commands, made in code.

inline CPalette CountingPalette()
{
    CPalette palette;
    palette.entries = CountingColours();
    return palette;
}

// n distinct colours, none in CountingPalette.
inline std::vector<RGB> DistinctColours(int n)
{
    std::vector<RGB> colours;
    for (int i = 0; i < n; ++i)
        colours.push_back(RGB{std::uint8_t(20 + i), 100, std::uint8_t(200 + i % 50)});
    return colours;
}

// A 24-bit bitmap whose column x is colours[x % n].
inline void WriteStripedBitmap(const std::string& path, int width, int height, const std::vector<RGB>& colours)
{
    BMP bitmap;
    bitmap.SetSize(width, height);
    for (int x = 0; x < width; ++x) {
        const RGB& colour = colours[x % colours.size()];
        for (int y = 0; y < height; ++y)
            bitmap.SetPixel(x, y, RGBApixel{colour.b, colour.g, colour.r, 0});
    }
    ASSERT_TRUE(bitmap.WriteToFile(path));
}
