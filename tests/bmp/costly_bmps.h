#pragma once

// BMP files of under 1 MB whose pictures are as large as the pixel limit
// allows, in the shapes that cost a reader the most; the ceiling test and
// the decode benchmark share them. Include bmp_file_builder.h first.

#include <algorithm>
#include <cstdint>
#include <utility>

inline BmpLayout Rle(int bits, int width, int height, Bytes data)
{
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bits = std::uint16_t(bits);
    layout.compression = bits == 8 ? 1 : 2;
    layout.palette.assign(std::size_t(1) << bits, 0x336699);
    layout.pixels = std::move(data);
    return layout;
}

// Every row filled with runs of 255 pixels (and a shorter last one).
inline Bytes FullRuns(int width, int height)
{
    Bytes data;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += 255) {
            data.push_back(std::uint8_t(std::min(255, width - x)));
            data.push_back(0x21);
        }
        data.push_back(0); // end of line
        data.push_back(0);
    }
    data.push_back(0); // end of bitmap
    data.push_back(1);
    return data;
}

// Deltas of 255 rows up from the bottom to the top row, one pixel there.
inline Bytes DeltasToTheTop(int height)
{
    const Bytes delta = {0, 2, 0, 255};
    Bytes data;
    for (int y = 0; y + 255 < height; y += 255)
        data.insert(data.end(), delta.begin(), delta.end());
    const Bytes lastPixel = {1, 3, 0, 1};
    data.insert(data.end(), lastPixel.begin(), lastPixel.end());
    return data;
}

inline BmpLayout OneBit(int width, int height)
{
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bits = 1;
    layout.palette = {0x000000, 0xFFFFFF};
    layout.pixels.assign(((std::size_t(width) + 31) / 32 * 4) * height, 0x5A);
    return layout;
}

inline const Bytes kEndOfBitmap = {0, 0, 0, 1}; // one end of line, then the end of bitmap
