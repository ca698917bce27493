#include "sample_pictures.h"

#include "bmp/bmp_writer.h"

#include <algorithm>
#include <cmath>

namespace {

struct Stop {
    double at;
    double r, g, b;
};

// The colour at t (0 to 1) along a gradient of stops.
RGBApixel Along(const Stop* stops, int count, double t)
{
    int i = 0;
    while (i + 2 < count && t > stops[i + 1].at)
        ++i;
    const Stop& a = stops[i];
    const Stop& b = stops[i + 1];
    const double f = std::clamp((t - a.at) / (b.at - a.at), 0.0, 1.0);
    RGBApixel pixel;
    pixel.Red = static_cast<std::uint8_t>(a.r + (b.r - a.r) * f);
    pixel.Green = static_cast<std::uint8_t>(a.g + (b.g - a.g) * f);
    pixel.Blue = static_cast<std::uint8_t>(a.b + (b.b - a.b) * f);
    return pixel;
}

} // namespace

bool WriteSampleBigFade(const std::string& path)
{
    // Rows from the deep water at the top to the cliffs at the bottom, each
    // of 112 bands one colour; columns shade it lighter to the right.
    static const Stop terrain[] = {{0.0, 10, 30, 90},  {0.11, 40, 90, 160}, {0.13, 220, 200, 140}, {0.2, 90, 150, 60},
                                   {0.6, 40, 100, 30}, {0.8, 110, 90, 60},  {1.0, 200, 200, 200}};
    BMP bitmap;
    bitmap.SetSize(256, 1152);
    for (int y = 0; y < 1152; ++y) {
        for (int x = 0; x < 256; ++x) {
            // 16 bands down by 7 shades across: 112 colours.
            const int band = y * 16 / 1152;
            const int shade = x * 7 / 256;
            RGBApixel pixel = Along(terrain, 7, band / 15.0);
            pixel.Red = static_cast<std::uint8_t>(std::min(255, pixel.Red + 8 * shade));
            pixel.Green = static_cast<std::uint8_t>(std::min(255, pixel.Green + 8 * shade));
            pixel.Blue = static_cast<std::uint8_t>(std::min(255, pixel.Blue + 8 * shade));
            bitmap.SetPixel(x, y, pixel);
        }
    }
    return bitmap.WriteToFile(path).Ok();
}

bool WriteSampleSky(const std::string& path)
{
    static const Stop sky[] = {{0.0, 30, 60, 150}, {0.7, 120, 170, 230}, {1.0, 240, 240, 250}};
    // Darker at the top, clouds below; stretched so that all 16 shades occur.
    auto height = [](int x, int y) {
        const double cloud = 0.5 + 0.25 * std::sin(x / 37.0) * std::cos(y / 23.0) + 0.25 * std::sin((x + y) / 61.0);
        return y / 512.0 * 0.7 + cloud * 0.3;
    };
    double lowest = 1e9, highest = -1e9;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            lowest = std::min(lowest, height(x, y));
            highest = std::max(highest, height(x, y));
        }
    BMP bitmap;
    bitmap.SetSize(512, 512);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            const double t = (height(x, y) - lowest) / (highest - lowest);
            const int level = std::min(15, static_cast<int>(t * 16));
            bitmap.SetPixel(x, y, Along(sky, 3, level / 15.0));
        }
    }
    return bitmap.WriteToFile(path).Ok();
}
