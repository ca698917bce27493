#pragma once

#include "base/file_result.h"
#include "bmp/image.h"
#include "palette/palette.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kSkySide = 512;
inline constexpr std::size_t kSkyBytes = std::size_t(kSkySide) * kSkySide;
inline constexpr int kSkyFirstEntry = 112;
inline constexpr int kSkyColours = 16;
// A sky byte b names entry 112 + b, so 143 names entry 255, the byte written
// for a colour not found; larger bytes (only in a loaded file) name none.
inline constexpr std::uint8_t kSkyLastNamedByte = 143;

// The entry a sky byte is drawn with: 112 + b, or 255 (drawn as a colour not
// found) for a byte that names no entry. Every picture of the sky uses it.
constexpr std::uint8_t SkyByteEntry(std::uint8_t b)
{
    return b > kSkyLastNamedByte ? 255 : static_cast<std::uint8_t>(kSkyFirstEntry + b);
}

// The colour of each of the 256 byte values, by SkyByteEntry.
PaletteEntries SkyByteColours(const PaletteEntries& palette);

// The game's sky picture as offsets into the sky range of the palette. Its
// file is the table's bytes, nothing else.
class CSky {
public:
    std::array<std::uint8_t, kSkyBytes> table{}; // byte y*512 + x names entry 112 + byte
    std::uint8_t loaded = 0;                     // 1 once a file was loaded

    // Reads a sky file into the table and marks it loaded; a failure (with a
    // logged line) when it cannot be opened. A short file fills what it
    // covers; bytes past the table are ignored. Logs one warning line with the
    // count of bytes read from the file that name no entry, if there are any.
    FileResult Load(const std::string& file);
    // Draws the table through palette as a 512 x 512 bitmap; logs
    // "Exported Sky bitmap" and is done once it was written.
    FileResult Export(const std::string& savePath, const PaletteEntries& palette) const;
    // Writes the table built from bmp through objPal; the object is unchanged.
    // Every pixel becomes the offset of the entry of 112-127 holding its
    // colour, or 143. Logs "Generated Sky" and is done once the file was
    // written.
    FileResult Generate(const std::string& savePath, const CPalette& objPal, const Image& bmp) const;
};
