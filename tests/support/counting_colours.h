#pragma once

#include "palette/palette.h"

#include <cstdint>

// Entry i is (i, 255 - i, i / 2): every entry differs from every other, so a
// picture drawn through the wrong entry shows the wrong colour.
inline PaletteEntries CountingColours()
{
    PaletteEntries colours;
    for (int i = 0; i < kPaletteEntries; ++i)
        colours[i] = RGB{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)};
    return colours;
}
