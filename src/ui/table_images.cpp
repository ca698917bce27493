/*
 * Converts table bytes, palette entries and imported bitmaps into QImages that own their pixels,
 * so a picture stays valid after its source changes or goes away.
 */
#include "ui/table_images.h"

#include "bmp/image.h"

#include <cstring>

namespace {

QRgb Opaque(const RGB& colour)
{
    return qRgb(colour.r, colour.g, colour.b);
}

} // namespace

QImage TablePicture(const std::uint8_t* bytes, int width, int height, const PaletteEntries& colours)
{
    // Converting the palette once up front leaves only an array read for each pixel.
    QRgb lookup[kPaletteEntries];
    for (int i = 0; i < kPaletteEntries; ++i)
        lookup[i] = Opaque(colours[i]);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Source rows are packed, width bytes each, with no padding between them.
        const std::uint8_t* row = bytes + static_cast<std::size_t>(width) * y;
        for (int x = 0; x < width; ++x)
            line[x] = lookup[row[x]];
    }
    return picture;
}

QImage PaletteGridPicture(const PaletteEntries& entries, int first, int count)
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Index 35 lands at column 3, row 2; a count above 256 would run past the last row.
    for (int i = 0; i < count; ++i)
        picture.setPixel(i % 16, i / 16, Opaque(entries[first + i]));
    return picture;
}

QImage BitmapPicture(const Image& image)
{
    QImage picture(image.Width(), image.Height(), QImage::Format_ARGB32);
    // Whole rows are copied bit for bit, alpha included.
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(picture.scanLine(y), image.Pixels().data() + static_cast<std::size_t>(y) * image.Width(),
                    sizeof(std::uint32_t) * image.Width());
    return picture;
}
