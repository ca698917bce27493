/*
 * Moves the BigFade table between memory, its file and a bitmap, and writes a new file straight
 * from a picture without going through the table.
 */
#include "tables/bigfade.h"

#include "base/log.h"
#include "tables/exact_colour_lookup.h"
#include "tables/table_kind.h"

FileResult CBigFade::Load(const std::string& file)
{
    FileResult read = Describe(TableKind::BigFade).Load(file, table);
    // The mark is set only on success and not cleared on failure, so it outlasts a later failed
    // load.
    if (read)
        loaded = 1;
    return read;
}

FileResult CBigFade::Export(const std::string& savePath, const PaletteEntries& palette) const
{
    return LogIfWritten(Describe(TableKind::BigFade).ExportBitmap(savePath, table, palette),
                        "Exported BigFade bitmap\n");
}

FileResult CBigFade::Generate(const std::string& savePath, const CPalette& objPal, const Image& bmp) const
{
    return LogIfWritten(Describe(TableKind::BigFade).Save(savePath, LookUpPixels(bmp, objPal, 0, kBigFadeColours - 1)),
                        "Generated BigFade\n");
}
