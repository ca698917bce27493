#include "tables/sky.h"

#include "base/log.h"
#include "tables/exact_color_lookup.h"
#include "tables/table_file.h"

#include <algorithm>

PaletteEntries SkyByteColours(const PaletteEntries& palette)
{
    PaletteEntries colours;
    for (int b = 0; b < kPaletteEntries; ++b)
        colours[b] = palette[SkyByteEntry(static_cast<std::uint8_t>(b))];
    return colours;
}

bool CSky::Load(const std::string& file)
{
    if (!LoadTableFile(file, table))
        return false;
    loaded = 1;
    const auto unnamed = std::count_if(table.begin(), table.end(), [](std::uint8_t b) { return b > kSkyLastNamedByte; });
    if (unnamed != 0)
        LogPrintf("Warning: %s: %td sky bytes above 143 name no palette entry; they are drawn as entry 255.\n",
                  file.c_str(), unnamed);
    return true;
}

bool CSky::Export(const std::string& savePath, const PaletteEntries& palette) const
{
    return LogIfWritten(ExportTableBitmap(savePath, table, kSkySide, kSkySide, SkyByteColours(palette)),
                        "Exported Sky bitmap\n");
}

bool CSky::Generate(const std::string& savePath, const CPalette& objPal, const Image& bmp) const
{
    std::vector<std::uint8_t> bytes = LookUpPixels(bmp, objPal, kSkyFirstEntry, kSkyFirstEntry + kSkyColours - 1);
    // Offsets from the sky range, modulo 256: the colour key 255 becomes 143.
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(byte - kSkyFirstEntry);
    return LogIfWritten(SaveTableFile(savePath, bytes), "Generated Sky\n");
}
