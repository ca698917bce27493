#pragma once

#include "palette/palette.h"

#include <optional>
#include <string>
#include <vector>

// Palettes the analysis tests share.

struct NamedPalette {
    std::string name;
    CPalette palette;
};

// A sample palette of ../shared/palettes by file name; nullopt when absent.
std::optional<CPalette> SamplePalette(const std::string& file);

// The sample palettes that are present, then palettes made in code: spread
// colours, few colours with many repeats, and one grey everywhere.
std::vector<NamedPalette> CheckedPalettes();

// 256 colours, all different, spread over the cube.
CPalette SpreadPalette();

// Message for a skipped sample-palette test.
std::string NoSamplesMessage();
