/*
 * Builds a 256-entry palette with integer arithmetic alone: greys go straight into the first
 * sixteen entries, then each hue is stretched into a dark half and a light half that meet at the
 * hue.
 */
#include "palette/sample_palette.h"

#include <array>

namespace {

// The hue each ramp passes at its middle; ramp 7 (entries 112-127) the sky's.
constexpr std::array<RGB, 15> kHues{{
    {200, 40, 40},
    {224, 120, 32},
    {232, 200, 56},
    {120, 168, 48},
    {48, 160, 64},
    {40, 152, 136},
    {72, 120, 200},
    {104, 160, 224},
    {48, 176, 208},
    {56, 72, 192},
    {112, 64, 184},
    {176, 56, 160},
    {216, 104, 144},
    {136, 92, 56},
    {216, 168, 128},
}};

// Multiplying before dividing keeps the fraction until the end: from 16 to 200, step 1 of 8 gives
// 16 + 184 / 8 = 39.
std::uint8_t Between(int from, int to, int step, int steps)
{
    return std::uint8_t(from + (to - from) * step / steps);
}

// Shade 0 near black, shade 8 the hue, shade 15 near white.
RGB Shade(RGB hue, int shade)
{
    constexpr int kDark = 16;
    constexpr int kLight = 240;
    if (shade <= 8)
        return RGB{Between(kDark, hue.r, shade, 8), Between(kDark, hue.g, shade, 8), Between(kDark, hue.b, shade, 8)};
    return RGB{Between(hue.r, kLight, shade - 8, 7), Between(hue.g, kLight, shade - 8, 7),
               Between(hue.b, kLight, shade - 8, 7)};
}

} // namespace

PaletteEntries SamplePaletteOfRamps()
{
    PaletteEntries entries{};
    for (int shade = 0; shade < 16; ++shade) {
        const std::uint8_t grey = std::uint8_t(17 * shade);
        entries[shade] = RGB{grey, grey, grey};
    }
    // Ramp 0 starts at entry 16, past the greys, and ramp 14 ends at 16 * 15 + 15 = 255.
    for (std::size_t ramp = 0; ramp < kHues.size(); ++ramp)
        for (int shade = 0; shade < 16; ++shade)
            entries[16 * (ramp + 1) + shade] = Shade(kHues[ramp], shade);
    return entries;
}
