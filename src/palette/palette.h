#pragma once

#include "base/file_result.h"
#include "base/rgb.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kPaletteEntries = 256;
inline constexpr std::size_t kPaletteBytes = 768;      // entries as red, green, blue bytes
inline constexpr std::size_t kPaletteFileBytes = 1024; // records of red, green, blue, 0

using PaletteEntries = std::array<RGB, kPaletteEntries>;

// The game's 256-colour palette. Regions: 0-111 BigFade colours, 112-127 sky
// colours, 128-255 the rest. Plain value type: copied and stored by value.
class CPalette {
public:
    CPalette();

    PaletteEntries entries{};
    std::uint8_t colourKeys[2];

    // The entries as 768 bytes: red, green, blue of entry 0, then entry 1...
    const std::uint8_t* Bytes() const { return &entries[0].r; }
    std::uint8_t* Bytes() { return &entries[0].r; }

    // Reads a palette file; a failure (with a logged message) when it
    // cannot be opened. A short file fills what it covers; a warning names
    // any file that is not 1024 bytes.
    FileResult Load(const std::string& file);

    // Writes the picture of entries 128-255 to "pal.bmp" in the current
    // directory. Drawn with the bitmap writer, it lives with the pictures of
    // the tables (tables/palette_picture.h).
    FileResult Export() const;

    // Lowest index among the nearest entries by Euclidean distance.
    std::uint8_t FindClosestColor(RGB rgb, bool search_all) const;
    // Exact match with entry 0 or among 128-255; else nearest or colour key.
    std::uint8_t FindColor(RGB rgb, bool closest) const;
    // Exact match among 0-255; else nearest, or a logged message and the key.
    std::uint8_t FindColorAll(RGB rgb, bool closest) const;
    // Exact match among 0-111, else the first colour key.
    std::uint8_t FindBigFadeColor(RGB rgb) const;
    // Exact match among 112-127, else the first colour key.
    std::uint8_t FindSkyColor(RGB rgb) const;
    bool IndexIsColorKey(std::uint8_t index) const;
};

// Nearest entry in min..max by squared distance, taken only when strictly
// nearer than twice the query's squared distance from black; 0 when none
// qualifies (so the query (0, 0, 0) always gives 0). Lowest index wins ties;
// an exact match ends the search. Targets are used unclamped.
std::uint8_t FindColor(const std::uint8_t* palette, std::int32_t r, std::int32_t g, std::int32_t b, std::uint16_t min,
                       std::uint16_t max);

// The palette as a game palette file: 256 records of red, green, blue, 0.
std::array<std::uint8_t, kPaletteFileBytes> PaletteFileBytes(const CPalette& palette);

// Writes a game palette file atomically; on failure logs one line naming the
// file; silent on success (Add to Palette's -o of hueloom-cli import).
FileResult WritePaletteFile(const CPalette& palette, const std::string& path);

// Generate Palette: writes the file and logs "Generated Palette." once it is
// written.
FileResult GeneratePalette(const CPalette& palette, const std::string& path);
