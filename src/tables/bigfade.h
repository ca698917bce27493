#pragma once

#include "bmp/image.h"
#include "palette/palette.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kBigFadeWidth = 256;
inline constexpr int kBigFadeHeight = 1152;
inline constexpr std::size_t kBigFadeBytes = std::size_t(kBigFadeWidth) * kBigFadeHeight;
inline constexpr int kBigFadeColours = 112;

class CBigFade {
public:
    std::array<std::uint8_t, kBigFadeBytes> table{}; // byte y*256 + x
    std::uint8_t loaded = 0;                           // 1 once a file was loaded

    bool Load(const std::string& file);
    bool Export(const std::string& savePath, const PaletteEntries& palette) const;
    // Writes the table built from bmp through objPal; the object is unchanged.
    bool Generate(const std::string& savePath, const CPalette& objPal, const Image& bmp) const;
};
