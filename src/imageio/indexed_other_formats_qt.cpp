/*
 * Reads and writes indexed pictures through Qt, keeping the index of each pixel instead of turning
 * it into a colour. Reading checks the size from the header, decodes into a QImage and refuses a
 * result that is not indexed. Writing goes the other way, through a QImage that Qt encodes as PNG
 * in memory.
 */
#include "imageio/indexed_other_formats.h"

#include "imageio/image_file_decoder.h"
#include "imageio/other_formats.h"
#include "imageio/qt_support.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace {

// Expects Format_Indexed8, where one byte is one pixel; the caller converts or refuses other
// formats first.
std::shared_ptr<const IndexedPicture> IndicesOf(const QImage& image)
{
    auto picture = std::make_shared<IndexedPicture>();
    picture->width = image.width();
    picture->height = image.height();
    picture->indices.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        // Qt pads scan lines to a multiple of four bytes, so only width bytes are taken: a row 5
        // pixels wide occupies 8 bytes, and 5 are copied.
        picture->indices.insert(picture->indices.end(), line, line + image.width());
    }
    for (const QRgb colour : image.colorTable())
        picture->colours.push_back(
            RGB{std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)), std::uint8_t(qBlue(colour))});
    return picture;
}

} // namespace

IndexedPictureOutcome ReadIndexedOtherFormat(const std::string& path)
{
    // The size limit from the header, before anything is decoded.
    const Outcome<ImageSize> probe = ProbeImageFile(path);
    if (!probe)
        return Refusal{probe.Message()};
    const QuietDecoders quiet;
    // This limit is a static setting of QImageReader, so it has to be in place before the read
    // below.
    QImageReader::setAllocationLimit(kQtDecodeLimitMegabytes);
    QImageReader reader(QtPathOf(path));
    // The content decides the format, so a misleading extension does no harm.
    reader.setDecideFormatFromContent(true);
    QImage decoded;
    if (!reader.read(&decoded))
        return FileRefusal(path, "not an image Hueloom can read (" + reader.errorString().toStdString() + ")");
    // One bit a pixel is indexed too; Qt keeps it apart.
    if (decoded.format() == QImage::Format_Mono || decoded.format() == QImage::Format_MonoLSB)
        decoded = decoded.convertToFormat(QImage::Format_Indexed8);
    if (decoded.format() != QImage::Format_Indexed8)
        return FileRefusal(path, "it is not an indexed picture");
    return std::shared_ptr<const IndexedPicture>(IndicesOf(decoded));
}

std::optional<std::vector<std::uint8_t>> IndexedPngBytes(const IndexedPicture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const RGB& colour : picture.colours)
        table.push_back(qRgb(colour.r, colour.g, colour.b));
    image.setColorTable(table);
    // The indices lie row after row without gaps, but the QImage's rows may be padded, so each row
    // is copied to its own scan line.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.indices.begin() + std::ptrdiff_t(y) * picture.width, picture.width, image.scanLine(y));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
