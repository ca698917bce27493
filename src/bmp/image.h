#pragma once

#include "base/rgb.h"

#include <cstdint>
#include <vector>

// A picture's size in pixels.
struct ImageSize {
    int width = 0;
    int height = 0;
};

// A decoded picture as the import code sees it: width, height and the 32-bit
// ARGB value (0xAARRGGBB) of every pixel, row 0 at the top. Pixels start
// transparent black, the value of every pixel a file leaves undefined.
class Image {
public:
    Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, 0u)
    {
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t Pixel(int x, int y) const { return pixels_[Offset(x, y)]; }
    void SetPixel(int x, int y, std::uint32_t argb) { pixels_[Offset(x, y)] = argb; }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    std::vector<std::uint32_t>& Pixels() { return pixels_; }

private:
    std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

inline constexpr std::uint32_t MakeArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}

// The red, green and blue of an ARGB value; alpha dropped.
inline constexpr RGB RgbOf(std::uint32_t argb)
{
    return RGB{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb)};
}

// The largest picture any import accepts, checked from the header before
// anything is allocated: far above the game's 512 x 512 and 256 x 1152.
inline constexpr std::int64_t kMaxImagePixels = 4096 * 4096;
