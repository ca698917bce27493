/*
 * Builds the table of 64 shades, dark to bright, of every palette colour, and saves, loads and
 * exports it. For each row and colour a target is computed per component, and NearestColourSearch
 * turns the three targets into the palette entry that is stored. FadeDark and FadeLight do this as
 * two passes over one buffer, dark first, because the light pass overwrites the rows it shares;
 * generate_fade_table reaches the result in one pass through FadeRowTarget. File work goes through
 * the Fade descriptor.
 */
#include "tables/fade.h"

#include "base/log.h"
#include "palette/colour_search.h"
#include "tables/table_kind.h"

namespace {

constexpr std::uint32_t kFadeLevels = 64;
constexpr std::uint32_t kFadeLightness = 35;
// Level counters from here up belong to FadeDark alone; they get the extra.
constexpr std::uint32_t kDarkOnlyFrom = 50;
constexpr std::uint32_t kDarkExtra = 14;
constexpr int kRowBytes = kFadeWidth;

// One row: every palette colour's target, looked up in the palette.
template <typename TargetOf>
void FillRow(const std::uint8_t* palette, const NearestColourSearch& search, std::uint8_t* row, TargetOf target)
{
    // Row byte i belongs to palette entry i, whose three components start at palette + 3 * i.
    // Targets reach the search unclamped, as signed values that may exceed 255.
    for (int i = 0; i < kRowBytes; ++i) {
        const std::uint8_t* colour = palette + 3 * i;
        row[i] = search.Find(static_cast<std::int32_t>(target(colour[0])), static_cast<std::int32_t>(target(colour[1])),
                             static_cast<std::int32_t>(target(colour[2])));
    }
}

void FadeDarkRows(const std::uint8_t* palette, const NearestColourSearch& search, std::uint8_t* fade,
                  std::uint32_t numlights)
{
    // n counts down while fade moves forward, so the first row has n = numlights. The unsigned
    // count ends at 0, before it could wrap.
    for (std::uint32_t n = numlights; n >= 1; --n, fade += kRowBytes)
        FillRow(palette, search, fade, [&](std::uint32_t c) { return FadeDarkTarget(numlights, n, c); });
}

void FadeLightRows(const std::uint8_t* palette, const NearestColourSearch& search, std::uint8_t* fade,
                   std::uint32_t numlights, std::uint32_t lightness)
{
    for (std::uint32_t n = numlights; n >= 1; --n, fade += kRowBytes) {
        // Rows at 50 or above are stepped over, not written: fade still advances, so they keep
        // what the dark pass stored.
        if (n < kDarkOnlyFrom) {
            FillRow(palette, search, fade,
                    [&](std::uint32_t c) { return FadeLightTarget(numlights, lightness, n, c); });
        }
    }
}

} // namespace

std::uint32_t FadeDarkTarget(std::uint32_t numlights, std::uint32_t n, std::uint32_t component)
{
    // With 64 lights and component 255, n = 64 gives factor 14 and (3570 + 128) / 64 = 57, so the
    // first row is not black.
    const std::uint32_t extra = n >= kDarkOnlyFrom ? kDarkExtra : 0;
    const std::uint32_t factor = numlights + extra - n;
    return (factor * component + 2 * numlights) / numlights;
}

std::uint32_t FadeLightTarget(std::uint32_t numlights, std::uint32_t lightness, std::uint32_t n,
                              std::uint32_t component)
{
    const std::uint32_t factor = numlights - n;
    // With 64 lights, lightness 35 and component 255, n = 49 gives (3825 + 128) / 35 = 112, next
    // to the 113 of the dark row at n = 50; n = 1 gives 462.
    return (factor * component + 2 * numlights) / lightness;
}

std::uint32_t FadeRowTarget(std::size_t row, std::uint32_t component)
{
    // row must be below 64. Row 14 is n = 50, the last dark one; row 15 is n = 49, the first light
    // one.
    const std::uint32_t n = kFadeLevels - static_cast<std::uint32_t>(row);
    return n >= kDarkOnlyFrom ? FadeDarkTarget(kFadeLevels, n, component)
                              : FadeLightTarget(kFadeLevels, kFadeLightness, n, component);
}

void FadeDark(const std::uint8_t* palette, std::uint8_t* fade, std::uint32_t numlights)
{
    FadeDarkRows(palette, NearestColourSearch(palette), fade, numlights);
}

void FadeLight(const std::uint8_t* palette, std::uint8_t* fade, std::uint32_t numlights, std::uint32_t lightness)
{
    FadeLightRows(palette, NearestColourSearch(palette), fade, numlights, lightness);
}

void generate_fade_table(const CPalette& palObj, std::uint8_t* table)
{
    generate_fade_table(palObj, table, NearestColourSearch(palObj.Bytes()));
}

// The dark pass and then the light pass, which rewrites the rows below level
// counter 50: each row is searched once, for the pass that finishes it.
void generate_fade_table(const CPalette& palObj, std::uint8_t* table, const NearestColourSearch& search)
{
    for (std::size_t row = 0; row < kFadeRows; ++row)
        FillRow(palObj.Bytes(), search, table + row * kRowBytes,
                [row](std::uint32_t c) { return FadeRowTarget(row, c); });
}

void CFade::UpdateTable(const CPalette& palObj)
{
    generate_fade_table(palObj, table.data());
}

FileResult CFade::Generate(const std::string& savePath, const CPalette& palObj)
{
    UpdateTable(palObj);
    return Generate(savePath);
}

FileResult CFade::Generate(const std::string& savePath) const
{
    return LogIfWritten(Describe(TableKind::Fade).Save(savePath, table), "Generated Fade\n");
}

FileResult CFade::Load(const std::string& file)
{
    return Describe(TableKind::Fade).Load(file, table);
}

FileResult CFade::Export(const std::string& savePath, const PaletteEntries& palette) const
{
    return LogIfWritten(Describe(TableKind::Fade).ExportBitmap(savePath, table, palette), "Exported Fade bitmap\n");
}
