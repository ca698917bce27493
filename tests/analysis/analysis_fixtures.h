#pragma once

#include "palette/palette.h"

#include <string>
#include <vector>

// Palettes the analysis tests share.

struct NamedPalette {
    std::string name;
    CPalette palette;
};

// The sample palettes, then more palettes made in code: spread colours, few
// colours with many repeats, and one grey everywhere.
std::vector<NamedPalette> CheckedPalettes();

// Entry 1 white, 2 (200, 100, 0), 3 (0, 100, 255), 115 (12, 34, 56), 244
// (200, 100, 50), 255 (9, 8, 7); the rest black.
CPalette FewColoursPalette();

// Entry i is (255 for odd i else 0, i, 255 - i): no two alike and no black,
// so every entry is used, at least by the ghost cell laying it over itself.
CPalette DistinctGreensAndBlues();

// 256 colours, all different, spread over the cube.
CPalette SpreadPalette();
