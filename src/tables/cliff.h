#pragma once

#include "base/file_result.h"
#include "palette/palette.h"

#include <array>
#include <cstdint>
#include <string>

class NearestColourSearch;

inline constexpr int kCliffWidth = 128;
inline constexpr int kCliffHeight = 64;
inline constexpr std::size_t kCliffBytes = kCliffWidth * kCliffHeight;
// The palette entry the upper levels blend towards.
inline constexpr int kCliffBlendEntry = 244;

// Byte 128*i + j: palette index j (0-127) at shading level i (0-63).
void generate_cliff_fade(const std::uint8_t* palette, std::uint8_t* table);
// As above with the given search, which must be built from palette.
void generate_cliff_fade(const std::uint8_t* palette, std::uint8_t* table, const NearestColourSearch& search);

// Red, green, blue searched for a colour at a level, with entry 244's colour
// as the blend colour of levels 33-63. Unclamped: red can pass 255 and green
// goes negative (-62 at level 63).
std::array<std::int32_t, 3> CliffTarget(int level, RGB colour, RGB entry244);

class CCliff {
public:
    std::array<std::uint8_t, kCliffBytes> table{};

    // Recomputes the table from the palette, in memory only.
    void Generate(const CPalette& palObj);
    // Writes the current table unchanged; done when the file was written.
    FileResult Generate(const std::string& savePath) const;
    FileResult Load(const std::string& file);
    // Writes the table as a 128 x 64 bitmap; done when it was written.
    FileResult Export(const std::string& savePath, const PaletteEntries& palette) const;
};
