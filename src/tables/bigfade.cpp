#include "tables/bigfade.h"

#include "base/log.h"
#include "tables/exact_color_lookup.h"
#include "tables/table_file.h"

bool CBigFade::Load(const std::string& file)
{
    if (!LoadTableFile(file, table))
        return false;
    loaded = 1;
    return true;
}

bool CBigFade::Export(const std::string& savePath, const PaletteEntries& palette) const
{
    return LogIfWritten(ExportTableBitmap(savePath, table, kBigFadeWidth, kBigFadeHeight, palette),
                        "Exported BigFade bitmap\n");
}

bool CBigFade::Generate(const std::string& savePath, const CPalette& objPal, const Image& bmp) const
{
    return LogIfWritten(SaveTableFile(savePath, LookUpPixels(bmp, objPal, 0, kBigFadeColours - 1)),
                        "Generated BigFade\n");
}
