#pragma once

#include "palette/palette.h"
#include "tables/alpha.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class NearestColourSearch;

// The game's six tables: each is a picture of width x height bytes, byte
// y * width + x, laid out as its preview shows it.
enum class TableKind { Fade, Ghost, Cliff, Alpha, BigFade, Sky };
inline constexpr std::size_t kTableKindCount = 6;

// The red, green and blue a generator hands to the colour search, unclamped:
// fade and cliff targets pass 255 and cliff greens go negative.
using Target = std::array<std::int32_t, 3>;

struct TableShape {
    int width = 0;
    int height = 0;
    std::size_t Bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

// count palette entries from first on.
struct EntryRange {
    int first = 0;
    int count = 0;
    int Last() const { return first + count - 1; }
    bool Holds(int entry) const { return entry >= first && entry < first + count; }
};

// What the tables made from the palette are made from besides it: the
// ghost table's opacity and the alpha table's effect colours.
struct TableSettings {
    std::uint8_t opacity = 0;
    AlphaColourTable effectColours = kBuiltInAlphaColours;
};

// Everything that tells one kind of table from another. A kind made from the
// palette (fade, ghost, cliff, alpha) has a target and a generator; a kind
// made from a bitmap (BigFade, sky) has neither.
struct TableDescriptor {
    TableKind kind;
    const char* name;       // on the command line: "fade", "bigfade"
    const char* title;      // as people see it: "Fade", "BigFade"
    const char* inSentence; // inside a sentence: "fade", "BigFade", "sky"
    TableShape shape;       // of its picture; its file is the picture's bytes
    const char* filePrefix; // of the game's file names: "fade0-"
    // Its file's place among those Generate everything writes for an index,
    // from 0; the palette's file, of no table kind, has kPaletteEverythingStep.
    int everythingStep;
    // Where byte (x, y) sits in the game's terms: "level 12, entry 200". The
    // opacity is read by the ghost only.
    std::string (*positionText)(std::size_t x, std::size_t y, std::uint8_t opacity);
    // The palette entry a byte is drawn with: the byte itself, or SkyByteEntry.
    std::uint8_t (*entryOfByte)(std::uint8_t byte);
    // The entries a bitmap's colours are looked up in, for a kind made from a
    // bitmap (BigFade 0-111, sky 112-127); byte b names entry first + b.
    // Empty for a kind made from the palette.
    EntryRange bitmapEntries;
    // The target the generator searched for at byte (x, y); null for a kind
    // made from a bitmap.
    Target (*target)(const CPalette& palette, std::size_t x, std::size_t y, const TableSettings& settings);
    // Fills table (Bytes() long) as the generator does with search, which must
    // be built from palette; null for a kind made from a bitmap.
    void (*generate)(const CPalette& palette, const TableSettings& settings, const NearestColourSearch& search,
                     std::uint8_t* table);

    std::size_t Bytes() const { return shape.Bytes(); }
    bool MadeFromPalette() const { return generate != nullptr; }
    // The picture's size as help texts give it: "256 x 64".
    std::string SizeText() const;
    std::string PositionText(std::size_t offset, std::uint8_t opacity) const;
    // The colour of each byte value: the palette itself, or for the sky
    // SkyByteColours.
    PaletteEntries ByteColours(const PaletteEntries& palette) const;
    // Both throw std::invalid_argument for a kind made from a bitmap.
    Target TargetAt(const CPalette& palette, std::size_t offset, const TableSettings& settings) const;
    std::vector<std::uint8_t> Regenerate(const CPalette& palette, const TableSettings& settings,
                                         const NearestColourSearch& search) const;

    // The table's file and picture, by the shared fixed-size table unit;
    // table holds Bytes() bytes.
    FileResult Load(const std::string& path, std::span<std::uint8_t> table) const;
    FileResult Save(const std::string& path, std::span<const std::uint8_t> table) const;
    FileResult ExportBitmap(const std::string& path, std::span<const std::uint8_t> table,
                            const PaletteEntries& palette) const;
};

// Generate everything's files in order: BigFade, sky, the palette, alpha,
// fade, ghost, cliff.
inline constexpr int kPaletteEverythingStep = 2;

// Every kind, in the order fade, ghost, cliff, alpha, BigFade, sky.
std::span<const TableDescriptor> TableKinds();
const TableDescriptor& Describe(TableKind kind);
// The kinds made from the palette, in the list's order: fade, ghost, cliff,
// alpha.
std::vector<TableKind> KindsMadeFromPalette();
// The kind of a command-line name; null for any other text.
const TableDescriptor* FindTableKind(std::string_view name);

enum class KindFilter { All, MadeFromPalette };
// The command-line names as a list in a sentence: "fade, ghost, cliff or alpha".
std::string KindNamesText(KindFilter filter);
