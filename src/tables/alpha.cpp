/*
 * Builds, saves, loads and draws the table that maps a palette index, an effect colour and a blend
 * level to the nearest palette index. Building blends every palette entry towards each effect
 * colour and searches the palette for the result. The effect colours come from the global
 * alpha_table_colours, read at the moment of an update, so a later edit shows in the table only
 * after the next one. Loading and exporting work on the bytes as they are.
 */
#include "tables/alpha.h"

#include "base/file_read.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/work_folders.h"
#include "palette/colour_search.h"
#include "tables/table_kind.h"

AlphaColourTable alpha_table_colours = kBuiltInAlphaColours;

namespace {

// The blend divided by the 16 levels, rounded toward minus infinity also
// when it goes down: an arithmetic shift by 4 is exactly that, without the
// division and the correction of its remainder.
static_assert(kAlphaLevels == 1 << 4);
// With a numerator of -1 the shift gives -1 where a division would give 0, so going from 10
// towards 9 already reaches 9 at level 1.
int FloorDivByLevels(int numerator)
{
    return numerator >> 4;
}

// Level is at most 15, so the result stays between p and c and the cast loses nothing: 0 towards
// 255 at level 15 is 3825 >> 4 = 239.
std::uint8_t AlphaComponent(std::uint8_t p, std::uint8_t c, int level)
{
    return static_cast<std::uint8_t>(p + FloorDivByLevels((c - p) * level));
}

// Writes kAlphaBlockBytes bytes, level by level. Level 0 is searched like the others, so its row
// holds the search's answers for the palette's own colours, not simply 0 to 255.
void FillBlock(const CPalette& palette, const NearestColourSearch& search, std::uint8_t* block, RGB effect)
{
    for (int level = 0; level < kAlphaLevels; ++level) {
        for (const RGB& colour : palette.entries) {
            const RGB target = AlphaTarget(colour, effect, level);
            *block++ = search.Find(target.r, target.g, target.b);
        }
    }
}

std::string InWorkFolder(const char* folder, const std::string& file)
{
    return WorkFolderPath(folder) + file;
}

} // namespace

RGB EffectColour(const AlphaColourTable& colours, int k)
{
    return RGB{colours[3 * k], colours[3 * k + 1], colours[3 * k + 2]};
}

RGB AlphaTarget(RGB p, RGB c, int level)
{
    return RGB{AlphaComponent(p.r, c.r, level), AlphaComponent(p.g, c.g, level), AlphaComponent(p.b, c.b, level)};
}

void generate_alpha_table(const CPalette& paletteObj, std::uint8_t* table, std::uint8_t r, std::uint8_t g,
                          std::uint8_t b)
{
    FillBlock(paletteObj, NearestColourSearch(paletteObj.Bytes()), table, RGB{r, g, b});
}

// One search serves all sixteen blocks, where generate_alpha_table builds its own on each call.
// Block 1 starts at byte 4096.
void generate_alpha_blocks(const CPalette& paletteObj, const AlphaColourTable& colours, std::uint8_t* table,
                           const NearestColourSearch& search)
{
    for (int k = 0; k < kAlphaEffectColours; ++k)
        FillBlock(paletteObj, search, table + k * kAlphaBlockBytes, EffectColour(colours, k));
}

void CAlpha::UpdateTable(const CPalette& paletteObj)
{
    generate_alpha_blocks(paletteObj, alpha_table_colours, table.data(), NearestColourSearch(paletteObj.Bytes()));
}

FileResult CAlpha::Generate(const std::string& file, const CPalette& paletteObj, bool create_bitmap)
{
    return GenerateDialogPath(InWorkFolder(kOutputFolder, file), paletteObj, create_bitmap);
}

// The bitmap is attempted even when the table could not be written.
FileResult CAlpha::GenerateDialogPath(const std::string& file, const CPalette& paletteObj, bool create_bitmap)
{
    // The table is rebuilt before anything is written, so it has changed in memory even when
    // saving then fails.
    UpdateTable(paletteObj);
    const FileResult tableWritten = Describe(TableKind::Alpha).Save(file, table);
    const FileResult bitmapWritten =
        create_bitmap ? Describe(TableKind::Alpha).ExportBitmap(file + ".bmp", table, paletteObj.entries)
                      : FileResult();
    return LogIfWritten(tableWritten.Then(bitmapWritten), "Alpha::Generate done\n");
}

FileResult CAlpha::Load(const std::string& file)
{
    // The bare name goes along for the failure message, which would otherwise show the whole path.
    return LoadFile(InWorkFolder(kInputFolder, file), file);
}

FileResult CAlpha::LoadFile(const std::string& path, const std::string& shownName)
{
    const FilePrefixRead read = ReadFilePrefix(path, table);
    if (!read.result) {
        LogFailure("Failed to load the alpha table, ensure the following file exists:\n    %s\n", shownName.c_str());
        return read.result;
    }
    // The size check leaves the result alone: a file that could be read counts as loaded whatever
    // its length.
    WarnIfUnexpectedSize(path, read.fileSize, kAlphaBytes);
    return read.result;
}

FileResult CAlpha::Export(const std::string& file, const PaletteEntries& palette) const
{
    return ExportBitmap(InWorkFolder(kOutputFolder, file) + ".bmp", palette);
}

FileResult CAlpha::ExportBitmap(const std::string& bitmapPath, const PaletteEntries& palette) const
{
    return LogIfWritten(Describe(TableKind::Alpha).ExportBitmap(bitmapPath, table, palette), "Alpha::Export done\n");
}
