#pragma once

#include "base/file_result.h"
#include "bmp/image.h"
#include "palette/palette.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kBigFadeWidth = 256;
inline constexpr int kBigFadeHeight = 1152;
inline constexpr std::size_t kBigFadeBytes = std::size_t(kBigFadeWidth) * kBigFadeHeight;
inline constexpr int kBigFadeColours = 112; // held by palette entries 0 to 111

// The terrain colours from the water up to the cliffs, as palette indices.
// Its file is the table's bytes, nothing else.
class CBigFade {
public:
    std::array<std::uint8_t, kBigFadeBytes> table{}; // byte y*256 + x
    std::uint8_t loaded = 0;                         // 1 once a file was loaded

    // Reads a BigFade file into the table and marks it loaded; a failure (with a
    // logged line) when it cannot be opened. A short file fills what it
    // covers; bytes past the table are ignored.
    FileResult Load(const std::string& file);
    // Draws the table through palette as a 256 x 1152 bitmap; logs
    // "Exported BigFade bitmap" and is done once it was written.
    FileResult Export(const std::string& savePath, const PaletteEntries& palette) const;
    // Writes the table built from bmp through objPal; the object is unchanged.
    // Every pixel becomes the entry of 0-111 holding its colour, or 255. Logs
    // "Generated BigFade" and is done once the file was written.
    FileResult Generate(const std::string& savePath, const CPalette& objPal, const Image& bmp) const;
};
