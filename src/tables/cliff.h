#pragma once

#include "palette/palette.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kCliffWidth = 128;
inline constexpr int kCliffHeight = 64;
inline constexpr std::size_t kCliffBytes = kCliffWidth * kCliffHeight;

// Byte 128*i + j: palette index j (0-127) at shading level i (0-63).
void generate_cliff_fade(const std::uint8_t* palette, std::uint8_t* table);

class CCliff {
public:
    std::array<std::uint8_t, kCliffBytes> table{};

    // Recomputes the table from the palette, in memory only.
    void Generate(const CPalette& palObj);
    // Writes the current table unchanged; true when the file was written.
    bool Generate(const std::string& savePath) const;
    bool Load(const std::string& file);
};
