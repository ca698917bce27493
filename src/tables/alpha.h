#pragma once

#include "base/file_result.h"
#include "palette/palette.h"

#include <array>
#include <cstdint>
#include <string>

class NearestColourSearch;

inline constexpr int kAlphaLevels = 16;        // the rows of one block
inline constexpr int kAlphaEffectColours = 16; // one block each
inline constexpr std::size_t kAlphaBlockBytes = kAlphaLevels * 256;
inline constexpr std::size_t kAlphaBytes = kAlphaEffectColours * kAlphaBlockBytes;
// The table's picture: the 256 entries across, the blocks one under another.
inline constexpr int kAlphaSide = 256;
static_assert(kAlphaBytes == std::size_t(kAlphaSide) * kAlphaSide);
inline constexpr std::size_t kAlphaColourBytes = 51;

// Seventeen red, green, blue triples; the first sixteen are the effect
// colours, the seventeenth only travels with presets.
using AlphaColourTable = std::array<std::uint8_t, kAlphaColourBytes>;

// The colours the program starts with; a project without a preset gets
// them back.
inline constexpr AlphaColourTable kBuiltInAlphaColours = {
    245, 49,  37,  // #1
    247, 175, 0,   // #2
    245, 223, 204, // #3
    0,   255, 0,   // #4
    0,   0,   255, // #5
    251, 215, 51,  // #6
    145, 105, 70,  // #7
    175, 185, 255, // #8; #9 to #16 and the seventeenth triple start black
};

// The effect colours the Alpha tab edits and the alpha table is built from.
extern AlphaColourTable alpha_table_colours;

// One block: byte 256*j + i is palette index i blended j/16 towards (r, g, b).
void generate_alpha_table(const CPalette& paletteObj, std::uint8_t* table, std::uint8_t r, std::uint8_t g,
                          std::uint8_t b);
// All 16 blocks (kAlphaBytes), block k towards effect colour k of colours,
// with the given search, which must be built from paletteObj.
void generate_alpha_blocks(const CPalette& paletteObj, const AlphaColourTable& colours, std::uint8_t* table,
                           const NearestColourSearch& search);
// Effect colour k (0 to 15) of colours.
RGB EffectColour(const AlphaColourTable& colours, int k);

// Palette colour p blended level/16 of the way towards effect colour c, per
// component p + (c - p) * level / 16 rounded down (toward minus infinity).
RGB AlphaTarget(RGB p, RGB c, int level);

class CAlpha {
public:
    std::array<std::uint8_t, kAlphaBytes> table{};

    // Builds all 16 blocks from the palette and alpha_table_colours, in
    // memory only.
    void UpdateTable(const CPalette& paletteObj);
    // Builds all 16 blocks and writes output-files/file (and file + ".bmp"
    // when asked); done when every requested file was written (else the first failure).
    FileResult Generate(const std::string& file, const CPalette& paletteObj, bool create_bitmap);
    // As Generate, but writes to the full path file (and file + ".bmp").
    FileResult GenerateDialogPath(const std::string& file, const CPalette& paletteObj, bool create_bitmap);
    // Reads input-files/file.
    FileResult Load(const std::string& file);
    // Reads the file at path; when it cannot be opened, the message names
    // shownName, the name the user chose.
    FileResult LoadFile(const std::string& path, const std::string& shownName);
    // Writes output-files/file + ".bmp".
    FileResult Export(const std::string& file, const PaletteEntries& palette) const;
    // Writes the table as a 256 x 256 bitmap to exactly bitmapPath.
    FileResult ExportBitmap(const std::string& bitmapPath, const PaletteEntries& palette) const;
};
