#include "support/sample_palettes.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

// SplitMix64: 64-bit unsigned arithmetic only, so the sequence is the same
// everywhere (std::uniform_int_distribution is not).
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) { }

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

std::uint8_t ByteOf(std::uint64_t value, int byte)
{
    return std::uint8_t(value >> (8 * byte));
}

// The colour each hue ramp passes at its twelfth shade, before it pales
// towards white. Ramp 7 (entries 112-127) is the sky's blue.
constexpr std::array<RGB, 15> kRampHues{{
    {224, 32, 32},   // red
    {232, 120, 24},  // orange
    {240, 216, 48},  // yellow
    {120, 176, 40},  // grass
    {40, 184, 56},   // green
    {32, 168, 144},  // teal
    {96, 160, 240},  // sky
    {48, 200, 224},  // cyan
    {40, 72, 216},   // blue
    {88, 48, 200},   // indigo
    {152, 56, 200},  // violet
    {208, 48, 168},  // magenta
    {232, 112, 152}, // pink
    {144, 96, 56},   // brown
    {224, 176, 136}, // skin
}};

constexpr int kShades = 16;
constexpr int kShadesToHue = 12;

// Shade 0 near black, shade 11 the hue itself, shades 12-15 paler.
std::uint8_t Shade(int hue, int shade)
{
    if (shade < kShadesToHue)
        return std::uint8_t(hue * (shade + 1) / kShadesToHue);
    return std::uint8_t(hue + (255 - hue) * (shade - kShadesToHue + 1) / 5);
}

// Greys and chromatic colours with coordinates on or beside multiples of
// 32: many targets are equally far from two of them, often in different
// cells, and permuted triples tie along the grey axis.
constexpr std::array<RGB, 14> kRepeatedColours{{
    {16, 16, 16},
    {48, 48, 48},
    {96, 96, 96},
    {160, 160, 160},
    {224, 224, 224},
    {64, 0, 0},
    {0, 64, 0},
    {0, 0, 64},
    {192, 64, 64},
    {64, 192, 64},
    {64, 64, 192},
    {128, 128, 32},
    {128, 32, 128},
    {31, 127, 127},
}};

} // namespace

CPalette RampsPalette()
{
    CPalette palette;
    for (int shade = 0; shade < kShades; ++shade) {
        const std::uint8_t grey = std::uint8_t(shade * 17);
        palette.entries[shade] = RGB{grey, grey, grey};
    }
    for (std::size_t ramp = 0; ramp < kRampHues.size(); ++ramp) {
        const RGB hue = kRampHues[ramp];
        for (int shade = 0; shade < kShades; ++shade)
            palette.entries[(ramp + 1) * kShades + shade] =
                RGB{Shade(hue.r, shade), Shade(hue.g, shade), Shade(hue.b, shade)};
    }
    return palette;
}

CPalette RandomPalette()
{
    SplitMix64 random(256);
    CPalette palette;
    for (RGB& entry : palette.entries) {
        const std::uint64_t value = random.Next();
        entry = RGB{ByteOf(value, 7), ByteOf(value, 6), ByteOf(value, 5)};
    }
    return palette;
}

CPalette DuplicatesPalette()
{
    SplitMix64 random(200);
    CPalette palette;
    for (RGB& entry : palette.entries)
        entry = kRepeatedColours[random.Next() % kRepeatedColours.size()];
    for (const int black : {0, 7, 200})
        palette.entries[black] = RGB{0, 0, 0};
    for (const int white : {5, 9, 255})
        palette.entries[white] = RGB{255, 255, 255};
    return palette;
}

CPalette SamplePaletteNamed(const std::string& name)
{
    if (name == "ramps")
        return RampsPalette();
    if (name == "random")
        return RandomPalette();
    if (name == "duplicates")
        return DuplicatesPalette();
    throw std::invalid_argument("no sample palette named " + name);
}

std::vector<SamplePalette> SamplePalettes()
{
    std::vector<SamplePalette> palettes;
    for (const char* name : kSamplePaletteNames)
        palettes.push_back({name, SamplePaletteNamed(name)});
    return palettes;
}
