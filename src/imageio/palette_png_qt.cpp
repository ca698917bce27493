/*
 * Draws the palette as a 256 x 256 indexed image of 16-pixel cells and has Qt encode it as PNG in
 * memory. The entries become the colour table in their order, and a failed save gives nothing.
 */
#include "imageio/palette_pictures.h"

#include <QBuffer>
#include <QImage>

std::optional<std::vector<std::uint8_t>> SwatchPngBytes(const PaletteEntries& entries)
{
    constexpr int kSide = 256;
    QImage image(kSide, kSide, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const RGB& colour : entries)
        table.push_back(qRgb(colour.r, colour.g, colour.b));
    image.setColorTable(table);
    for (int y = 0; y < kSide; ++y) {
        uchar* row = image.scanLine(y);
        // Cells run in rows: pixel x = 40, y = 20 lies in column 2 of row 1 and gets index 1 * 16
        // + 2 = 18.
        for (int x = 0; x < kSide; ++x)
            row[x] = uchar(y / 16 * 16 + x / 16);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
