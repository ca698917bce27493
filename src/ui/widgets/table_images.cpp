/*
 * Converts tables, palette entries and bitmaps into small images, leaving any enlarging to the
 * code that draws them. The picture builders return a new image that does not refer to their
 * input, while StripeRow writes into the picture it is given.
 */
#include "ui/widgets/table_images.h"

#include "bmp/image.h"

#include <cstring>

namespace {

QRgb Opaque(const RGB& colour)
{
    return qRgb(colour.r, colour.g, colour.b);
}

} // namespace

QSize PictureSize(TableKind kind)
{
    const TableShape shape = Describe(kind).shape;
    return QSize(shape.width, shape.height);
}

QImage TablePicture(TableKind kind, std::span<const std::uint8_t> table, const PaletteEntries& palette)
{
    const TableDescriptor& described = Describe(kind);
    const PaletteEntries colours = described.ByteColours(palette);
    // Converting the colours once leaves a single lookup for each table byte.
    QRgb lookup[kPaletteEntries];
    for (int i = 0; i < kPaletteEntries; ++i)
        lookup[i] = Opaque(colours[i]);
    const TableShape shape = described.shape;
    QImage picture(shape.width, shape.height, QImage::Format_RGB32);
    for (int y = 0; y < shape.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Table rows follow each other without padding: at width 256, row 2 starts at byte 512.
        // The size of table is not checked here.
        const std::uint8_t* row = table.data() + static_cast<std::size_t>(shape.width) * y;
        for (int x = 0; x < shape.width; ++x)
            line[x] = lookup[row[x]];
    }
    return picture;
}

QImage PaletteGridPicture(const PaletteEntries& entries, int first, int count)
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Places count from first: with first 32, entry 50 is i = 18, drawn at column 2, row 1.
    for (int i = 0; i < count; ++i)
        picture.setPixel(i % 16, i / 16, Opaque(entries[first + i]));
    return picture;
}

QImage BitmapPicture(const Image& image)
{
    QImage picture(image.Width(), image.Height(), QImage::Format_ARGB32);
    // The pixels are copied unchanged, so they must already be laid out as the 32-bit ARGB values
    // the format expects.
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(picture.scanLine(y), image.Pixels().data() + static_cast<std::size_t>(y) * image.Width(),
                    sizeof(std::uint32_t) * image.Width());
    return picture;
}

void StripeRow(QImage& picture, int y)
{
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
        line[x] = x % 2 == 0 ? qRgb(255, 255, 255) : qRgb(255, 0, 255);
}
