/*
 * Computes the cliff shading table and moves it to and from files. For each level and each of the
 * first 128 palette colours, CliffTarget works out a colour, which the search turns into a palette
 * index. The levels fall into three bands: unchanged, darkened, and pulled towards entry 244.
 */
#include "tables/cliff.h"

#include "base/log.h"
#include "palette/colour_search.h"
#include "tables/table_kind.h"

namespace {

constexpr int kLastPlainLevel = 12;
constexpr int kLastDarkenedLevel = 32;

// Levels 13-32 darken from 40/42 to 21/42 of the colour, plus 2.
float Darkened(int level, float component)
{
    // At level 13, k is 40, so a component of 200 becomes (8000 + 84) / 42 = 192.48, cut to 192 by
    // the caller.
    const int k = 53 - level;
    return static_cast<float>((k * static_cast<double>(component) + 84.0) / 42.0);
}

// The pull towards the blend colour, rounded to single precision as the
// game's tables were made.
float Blended(float component, std::uint8_t blend, float f)
{
    const double c = component;
    return static_cast<float>(c + (blend - c) * static_cast<double>(f) / 14.0);
}

} // namespace

std::array<std::int32_t, 3> CliffTarget(int level, RGB colour, RGB entry244)
{
    // Falls from 6 at level 0 to 0 at level 63, where the colour drops out altogether: red is
    // 63.5, cut to 63, and green is -62.5. Only the levels above 32 use it.
    const float f = static_cast<float>(6.0 - 6.0 * level / 63.0);
    float r = colour.r;
    float g = colour.g;
    float b = colour.b;
    if (level > kLastDarkenedLevel) {
        const double d = level;
        const double red = static_cast<double>(Blended(r, entry244.r, f)) * f + (d + 0.5);
        const double green = static_cast<double>(Blended(g, entry244.g, f)) * f + (0.5 - d);
        // Truncation toward zero matters: -62.5 must give -62.
        return {static_cast<std::int32_t>(red), static_cast<std::int32_t>(green), 0};
    }
    if (level > kLastPlainLevel) {
        r = Darkened(level, r);
        g = Darkened(level, g);
        b = Darkened(level, b);
    }
    return {static_cast<std::int32_t>(r), static_cast<std::int32_t>(g), static_cast<std::int32_t>(b)};
}

void generate_cliff_fade(const std::uint8_t* palette, std::uint8_t* table)
{
    generate_cliff_fade(palette, table, NearestColourSearch(palette));
}

void generate_cliff_fade(const std::uint8_t* palette, std::uint8_t* table, const NearestColourSearch& search)
{
    // The palette is read as three bytes per entry and must reach entry 244, although only entries
    // 0 to 127 get a column.
    const std::uint8_t* blend = palette + 3 * kCliffBlendEntry;
    const RGB entry244{blend[0], blend[1], blend[2]};
    for (int level = 0; level < kCliffHeight; ++level) {
        for (int j = 0; j < kCliffWidth; ++j) {
            const std::uint8_t* colour = palette + 3 * j;
            const auto [r, g, b] = CliffTarget(level, RGB{colour[0], colour[1], colour[2]}, entry244);
            *table++ = search.Find(r, g, b);
        }
    }
}

void CCliff::Generate(const CPalette& palObj)
{
    generate_cliff_fade(palObj.Bytes(), table.data());
}

// Saves without recomputing, so the overload taking a palette, or a load, has to come first for
// the file to hold anything but zeros.
FileResult CCliff::Generate(const std::string& savePath) const
{
    return LogIfWritten(Describe(TableKind::Cliff).Save(savePath, table), "Generated Cliff\n");
}

FileResult CCliff::Load(const std::string& file)
{
    return Describe(TableKind::Cliff).Load(file, table);
}

FileResult CCliff::Export(const std::string& savePath, const PaletteEntries& palette) const
{
    return LogIfWritten(Describe(TableKind::Cliff).ExportBitmap(savePath, table, palette), "Exported Cliff bitmap\n");
}
