#pragma once

#include "base/file_result.h"
#include "palette/palette.h"

#include <array>
#include <cstdint>
#include <string>

class NearestColourSearch;

inline constexpr std::size_t kFadeRows = 64;
inline constexpr int kFadeWidth = 256; // a row holds every palette entry
inline constexpr std::size_t kFadeBytes = kFadeRows * kFadeWidth;

// Level r (0 darkest .. 63 brightest) of palette index i is byte 256*r + i.
void FadeDark(const std::uint8_t* palette, std::uint8_t* fade, std::uint32_t numlights);
void FadeLight(const std::uint8_t* palette, std::uint8_t* fade, std::uint32_t numlights, std::uint32_t lightness);
void generate_fade_table(const CPalette& palObj, std::uint8_t* table);
// As above with the given search, which must be built from palObj.
void generate_fade_table(const CPalette& palObj, std::uint8_t* table, const NearestColourSearch& search);

// The component FadeDark searches for at level counter n (numlights .. 1):
// unsigned and unclamped, so it can pass 255.
std::uint32_t FadeDarkTarget(std::uint32_t numlights, std::uint32_t n, std::uint32_t component);
// The component FadeLight searches for at level counter n (only below 50).
std::uint32_t FadeLightTarget(std::uint32_t numlights, std::uint32_t lightness, std::uint32_t n,
                              std::uint32_t component);
// The component searched for at row 0-63 of the finished table: FadeDark's
// for the rows it keeps, FadeLight's for the rows it rewrites.
std::uint32_t FadeRowTarget(std::size_t row, std::uint32_t component);

class CFade {
public:
    std::array<std::uint8_t, kFadeBytes> table{};

    void UpdateTable(const CPalette& palObj);
    // Rebuilds the table, then writes it; done when the file was written.
    FileResult Generate(const std::string& savePath, const CPalette& palObj);
    // Writes the current table unchanged; done when the file was written.
    FileResult Generate(const std::string& savePath) const;
    FileResult Load(const std::string& file);
    // Writes the table as a 256 x 64 bitmap; done when it was written.
    FileResult Export(const std::string& savePath, const PaletteEntries& palette) const;
};
