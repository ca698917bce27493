/*
 * Builds the table that answers which palette entry looks most like one palette colour laid over
 * another at a given opacity, and saves, loads and exports it. Each pair of entries is blended by
 * GhostTarget and the blend is looked up with NearestColourSearch. The opacity is not stored with
 * the table, so it has to be passed again for each rebuild.
 */
#include "tables/ghost.h"

#include "base/log.h"
#include "palette/colour_search.h"
#include "tables/table_kind.h"

namespace {

// Signed division truncates toward zero, so a blend towards a darker
// component stays nearer the colour underneath (10 -> 0 at 66 % gives 4).
std::uint8_t GhostComponent(std::uint8_t a, std::uint8_t b, std::uint8_t opacity)
{
    // The product comes before the division, as opacity / 100 alone would be 0 for anything below
    // 100. An opacity of 0-100 keeps the blend between a and b, so the cast to 8 bits loses
    // nothing.
    const std::int32_t blend = a + (b - a) * opacity / 100;
    return static_cast<std::uint8_t>(blend);
}

} // namespace

RGB GhostTarget(RGB a, RGB b, std::uint8_t opacity)
{
    return RGB{GhostComponent(a.r, b.r, opacity), GhostComponent(a.g, b.g, opacity), GhostComponent(a.b, b.b, opacity)};
}

void generate_ghost_table(const CPalette& paletteObj, std::uint8_t* table, std::uint8_t opacity)
{
    generate_ghost_table(paletteObj, table, opacity, NearestColourSearch(paletteObj.Bytes()));
}

void generate_ghost_table(const CPalette& paletteObj, std::uint8_t* table, std::uint8_t opacity,
                          const NearestColourSearch& search)
{
    // The colour underneath is the outer loop, which makes it the row: table advances one byte per
    // pair, 256 for each colour underneath.
    for (const RGB& under : paletteObj.entries) {
        for (const RGB& over : paletteObj.entries) {
            const RGB target = GhostTarget(under, over, opacity);
            *table++ = search.Find(target.r, target.g, target.b);
        }
    }
}

void CGhost::UpdateTable(const CPalette& palObj, std::uint8_t opacity)
{
    generate_ghost_table(palObj, table.data(), opacity);
}

FileResult CGhost::Generate(const std::string& savePath, const CPalette& palObj, std::uint8_t opacity)
{
    UpdateTable(palObj, opacity);
    return Generate(savePath);
}

FileResult CGhost::Generate(const std::string& savePath) const
{
    return LogIfWritten(Describe(TableKind::Ghost).Save(savePath, table), "Generated Ghost\n");
}

FileResult CGhost::Load(const std::string& file)
{
    return Describe(TableKind::Ghost).Load(file, table);
}

FileResult CGhost::Export(const std::string& savePath, const PaletteEntries& palette) const
{
    return LogIfWritten(Describe(TableKind::Ghost).ExportBitmap(savePath, table, palette), "Exported Ghost bitmap\n");
}
