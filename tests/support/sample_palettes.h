#pragma once

#include "palette/palette.h"

#include <string>
#include <vector>

// The sample palettes the tests and benchmarks share, made in code so that
// every checkout has them. They use no randomness from the clock and no
// library distribution, so every platform and compiler gets the same bytes.

// Sixteen ramps of sixteen shades, dark to light, shaped like a game
// palette: the greys first (entry 0 black, entry 15 white), the sky ramp at
// entries 112-127.
CPalette RampsPalette();

// 256 pseudo-random colours from a fixed seed.
CPalette RandomPalette();

// Few distinct colours, each repeated many times at scattered entries: black
// at entries 0, 7 and 200 only, white at 5, 9 and 255 only, the rest from
// fourteen colours that tie in distance to many targets, several of them on
// the colour search's cell borders. Every tie-break of the colour searches
// shows on it.
CPalette DuplicatesPalette();

struct SamplePalette {
    std::string name;
    CPalette palette;
};

// The names of the three, in this order.
inline const char* const kSamplePaletteNames[] = {"ramps", "random", "duplicates"};

// One of kSamplePaletteNames.
CPalette SamplePaletteNamed(const std::string& name);

// All three, named as in kSamplePaletteNames.
std::vector<SamplePalette> SamplePalettes();
