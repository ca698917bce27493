/*
 * Draws the upper half of a palette as a 24-bit picture of vertical colour bars and writes it to a
 * file. CPalette::Export is the same picture under a fixed name in the current directory.
 */
#include "tables/palette_picture.h"

#include "base/log.h"
#include "base/platform.h"
#include "bmp/bmp_writer.h"

namespace {

constexpr int kBarWidth = 5;
constexpr int kPictureHeight = 200;
constexpr int kFirstShownEntry = 128;

} // namespace

// The picture shows only the upper half, entries 128-255, as 5-pixel bars.
FileResult ExportPalettePicture(const CPalette& palette, const std::string& path)
{
    const PaletteEntries& entries = palette.entries;
    BMP picture;
    picture.SetSize(kBarWidth * (kPaletteEntries - kFirstShownEntry), kPictureHeight);
    picture.SetBitDepth(24);
    for (int p = kFirstShownEntry; p < kPaletteEntries; ++p) {
        const RGBApixel pixel{entries[p].b, entries[p].g, entries[p].r, 0};
        // Entry 128 starts at column 0 and entry 255 at column 635, so the last bar ends at 639,
        // the right edge of the picture.
        const int left = kBarWidth * (p - kFirstShownEntry);
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = left; x < left + kBarWidth; ++x)
                picture.SetPixel(x, y, pixel);
    }
    return picture.WriteToFile(path);
}

FileResult CPalette::Export() const
{
    // The name is appended without a separator, so the directory text has to end in one.
    return LogIfWritten(ExportPalettePicture(*this, GetCurrentDir() + "pal.bmp"),
                        "Exported palette to current directory\n");
}
