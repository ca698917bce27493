#pragma once

#include "bmp/image.h"
#include "palette/palette.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kSkySide = 512;
inline constexpr std::size_t kSkyBytes = std::size_t(kSkySide) * kSkySide;
inline constexpr int kSkyFirstEntry = 112;
inline constexpr int kSkyColours = 16;

class CSky {
public:
    std::array<std::uint8_t, kSkyBytes> table{}; // byte y*512 + x names entry 112 + byte
    std::uint8_t loaded = 0;                       // 1 once a file was loaded

    bool Load(const std::string& file);
    bool Export(const std::string& savePath, const PaletteEntries& palette) const;
    // Writes the table built from bmp through objPal; the object is unchanged.
    bool Generate(const std::string& savePath, const CPalette& objPal, const Image& bmp) const;
};
