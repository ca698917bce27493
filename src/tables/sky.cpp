/*
 * Holds the sky picture as bytes that count from entry 112, and converts between that form and
 * palette entries. Load fills the table from a file and Export draws it through a palette, while
 * Generate goes from an image straight to a file and leaves the table alone.
 */
#include "tables/sky.h"

#include "base/file_read.h"
#include "base/log.h"
#include "tables/exact_colour_lookup.h"
#include "tables/table_kind.h"

#include <algorithm>

PaletteEntries SkyByteColours(const PaletteEntries& palette)
{
    PaletteEntries colours;
    // An int counter, since an 8-bit one would wrap to 0 after 255 and the loop would not end.
    for (int b = 0; b < kPaletteEntries; ++b)
        colours[b] = palette[SkyByteEntry(static_cast<std::uint8_t>(b))];
    return colours;
}

FileResult CSky::Load(const std::string& file)
{
    const FilePrefixRead read = ReadFilePrefix(file, table);
    if (!read.result) {
        LogFailure("%s\n", CouldNotOpenLine(read.result).c_str());
        return read.result;
    }
    WarnIfUnexpectedSize(file, read.fileSize, table.size());
    // Set even when the size was unexpected, which only warns; a file that could not be opened
    // returned above and leaves the flag as it was.
    loaded = 1;
    // Only the bytes this file holds: a short file keeps the rest from an
    // earlier one, which is not this file's fault.
    const auto fromFile =
        table.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(read.fileSize, kSkyBytes));
    const auto unnamed = std::count_if(table.begin(), fromFile, [](std::uint8_t b) { return b > kSkyLastNamedByte; });
    if (unnamed != 0)
        LogWarning("Warning: %s: %td sky bytes above 143 name no palette entry; they are drawn as entry 255.\n",
                   file.c_str(), unnamed);
    return read.result;
}

FileResult CSky::Export(const std::string& savePath, const PaletteEntries& palette) const
{
    return LogIfWritten(Describe(TableKind::Sky).ExportBitmap(savePath, table, palette), "Exported Sky bitmap\n");
}

FileResult CSky::Generate(const std::string& savePath, const CPalette& objPal, const Image& bmp) const
{
    // Looks only in entries 112-127, so a colour held elsewhere in the palette counts as not
    // found. Entry 115 is then written as 3.
    std::vector<std::uint8_t> bytes = LookUpPixels(bmp, objPal, kSkyFirstEntry, kSkyFirstEntry + kSkyColours - 1);
    // Offsets from the sky range, modulo 256: the colour key 255 becomes 143.
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(byte - kSkyFirstEntry);
    return LogIfWritten(Describe(TableKind::Sky).Save(savePath, bytes), "Generated Sky\n");
}
