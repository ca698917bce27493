#pragma once

#include "palette/palette.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Helpers shared by the table tests.

// The palettes every generator is checked on against the plain search: the
// three sample palettes and one seeded random palette.
inline const char* const kReferencePaletteNames[] = {"ramps", "random", "duplicates", "seeded random"};

// One of kReferencePaletteNames.
CPalette ReferencePalette(const std::string& name);

// Equal bytes, or the first differing offset as row and column.
::testing::AssertionResult SameTable(std::span<const std::uint8_t> expected, std::span<const std::uint8_t> actual,
                                     int rowBytes);

// Width, height and pixels of a 24-bit bottom-up BMP as the writer makes it.
struct BmpView {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    explicit BmpView(const std::string& path);
    RGB Pixel(int x, int y) const;
};

// A palette whose entries all differ: entry i is (i, 255 - i, i * 7 mod 256).
CPalette NumberedPalette();
