/*
 * Builds palettes by formula or by hand so that tests can work out expected colours from an
 * entry's number; each call returns a fresh copy.
 */
#include "analysis_fixtures.h"

#include "support/sample_palettes.h"

CPalette FewColoursPalette()
{
    CPalette palette;
    palette.entries[1] = RGB{255, 255, 255};
    palette.entries[2] = RGB{200, 100, 0};
    palette.entries[3] = RGB{0, 100, 255};
    palette.entries[115] = RGB{12, 34, 56};
    palette.entries[244] = RGB{200, 100, 50};
    palette.entries[255] = RGB{9, 8, 7};
    return palette;
}

CPalette DistinctGreensAndBlues()
{
    CPalette palette;
    // Green equals the entry's number, so no two entries match. Black would need green and blue
    // both 0, but they always add up to 255.
    for (int i = 0; i < kPaletteEntries; ++i)
        palette.entries[i] = RGB{std::uint8_t(i % 2 * 255), std::uint8_t(i), std::uint8_t(255 - i)};
    return palette;
}

CPalette SpreadPalette()
{
    CPalette palette;
    // Red alone makes the entries distinct; the factors 97 and 53, taken modulo 256, scatter green
    // and blue so that neighbours lie far apart.
    for (int i = 0; i < kPaletteEntries; ++i)
        palette.entries[i] = RGB{std::uint8_t(i), std::uint8_t((i * 97 + 31) % 256), std::uint8_t((i * 53) % 256)};
    return palette;
}

std::vector<NamedPalette> CheckedPalettes()
{
    std::vector<NamedPalette> palettes;
    for (const SamplePalette& sample : SamplePalettes())
        palettes.push_back({sample.name, sample.palette});
    palettes.push_back({"spread", SpreadPalette()});
    CPalette few;
    // The periods 4, 3 and 5 combine to 60 different colours, so entry i + 60 repeats entry i and
    // each colour occurs four or five times.
    for (int i = 0; i < kPaletteEntries; ++i)
        few.entries[i] = RGB{std::uint8_t(i % 4 * 85), std::uint8_t(i % 3 * 127), std::uint8_t(255 - i % 5 * 60)};
    palettes.push_back({"few colours repeated", few});
    CPalette grey;
    grey.entries.fill(RGB{100, 100, 100});
    palettes.push_back({"one grey", grey});
    return palettes;
}
