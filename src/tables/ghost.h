#pragma once

#include "base/file_result.h"
#include "palette/palette.h"

#include <array>
#include <cstdint>
#include <string>

class NearestColourSearch;

inline constexpr int kGhostSide = 256;
inline constexpr std::size_t kGhostBytes = std::size_t(kGhostSide) * kGhostSide;
// The opacity the window's track bar starts at and the command line takes
// when none is given.
inline constexpr std::uint8_t kDefaultGhostOpacity = 66;

// Byte 256*a + b: colour b laid over colour a at the given opacity (0-100).
void generate_ghost_table(const CPalette& paletteObj, std::uint8_t* table, std::uint8_t opacity);
// As above with the given search, which must be built from paletteObj.
void generate_ghost_table(const CPalette& paletteObj, std::uint8_t* table, std::uint8_t opacity,
                          const NearestColourSearch& search);

// The colour searched for colour b over colour a: per component
// a + (b - a) * opacity / 100, truncated toward zero, kept as 8 bits.
RGB GhostTarget(RGB a, RGB b, std::uint8_t opacity);

class CGhost {
public:
    std::array<std::uint8_t, kGhostBytes> table{};

    void UpdateTable(const CPalette& palObj, std::uint8_t opacity);
    // Rebuilds the table, then writes it; done when the file was written.
    FileResult Generate(const std::string& savePath, const CPalette& palObj, std::uint8_t opacity);
    // Writes the current table unchanged; done when the file was written.
    FileResult Generate(const std::string& savePath) const;
    FileResult Load(const std::string& file);
    // Writes the table as a 256 x 256 bitmap; done when it was written.
    FileResult Export(const std::string& savePath, const PaletteEntries& palette) const;
};
