#include "imageio/other_formats.h"

#include "base/outcome.h"
#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_reader.h"
#include "imageio/gif_cost.h"
#include "imageio/jpeg_cost.h"
#include "imageio/qt_support.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace {

// Pixels converted to ARGB at a time (whole rows, at least one), so that no
// second full-size copy of the picture is ever made. Qt converts a piece of
// fewer than 2^17 pixels on the calling thread; a larger one it spreads over
// a pool of threads, each with its own stack and heap.
constexpr int kConversionPixels = 1 << 16;

std::string NotReadable(const QString& qtReason)
{
    return "not an image Hueloom can read (" + qtReason.toStdString() + ")";
}

std::string Megabytes(std::int64_t bytes)
{
    return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB";
}

// Formats whose pixels are already the Image's ARGB values (an RGB32 pixel
// is 0xFFRRGGBB), so that Qt decodes straight into the Image.
bool IsImageLayout(QImage::Format format)
{
    return format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
}

// The format Qt will decode into, as far as the header tells. A GIF header
// names none: its pictures are 32-bit, as QGIFFormat decodes them.
QImage::Format DecodedFormat(const QImageReader& reader)
{
    return reader.format() == "gif" ? QImage::Format_RGB32 : reader.imageFormat();
}

std::unique_ptr<ByteSource> OpenSource(const PictureInput& input)
{
    if (input.bytes)
        return std::make_unique<MemoryByteSource>(*input.bytes);
    std::string ignored;
    return FileByteSource::Open(input.path, ignored);
}

// A reader of the picture's file, or of its bytes when they were read first.
class PictureReader {
public:
    explicit PictureReader(const PictureInput& input)
    {
        if (input.bytes) {
            buffer_.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(input.bytes->data()),
                                                    qsizetype(input.bytes->size())));
            buffer_.open(QIODevice::ReadOnly);
            reader_.setDevice(&buffer_);
        } else {
            reader_.setFileName(QtPathOf(input.path));
        }
        reader_.setDecideFormatFromContent(true);
    }
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    QImageReader& Get() { return reader_; }

private:
    QBuffer buffer_; // before the reader, which reads from it until it goes
    QImageReader reader_;
};

// What a JPEG file costs beyond its picture; nothing for other formats.
JpegCost JpegCostOf(const PictureInput& input, const QImageReader& reader)
{
    const std::unique_ptr<ByteSource> file = reader.format() == "jpeg" ? OpenSource(input) : nullptr;
    return file ? MeasureJpeg(*file) : JpegCost{};
}

// The bytes a GIF decode keeps beside its picture: a copy of the screen when
// its first frame restores what was there before.
std::int64_t GifCopyBytes(const PictureInput& input, const QImageReader& reader, QSize size)
{
    const std::unique_ptr<ByteSource> file = reader.format() == "gif" ? OpenSource(input) : nullptr;
    return file && GifFirstFrameRestores(*file) ? std::int64_t(size.width()) * size.height() * 4 : 0;
}

std::string SizeText(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// Refused when decoding the JPEG's scans would take too long.
Outcome<> CheckScans(QSize size, const JpegCost& jpeg)
{
    if (jpeg.scanBlocks <= kMaxJpegScanBlocks)
        return {};
    return Refusal{"a " + SizeText(size) + " JPEG whose " + std::to_string(jpeg.scans) + " scans pass over " +
                   std::to_string(jpeg.scanBlocks) + " blocks takes too long to decode (at most " +
                   std::to_string(kMaxJpegScanBlocks) + " allowed)"};
}

// Refused with why decoding a picture of this size and format would take
// more memory than Qt may have beside the Image.
Outcome<> CheckDecodeMemory(const PictureInput& input, const QImageReader& reader, QSize size, QImage::Format format,
                            const JpegCost& jpeg)
{
    const std::int64_t bits = QImage::toPixelFormat(format).bitsPerPixel();
    const std::int64_t fullBytes = std::int64_t(size.width()) * size.height() * bits / 8;
    const std::int64_t copyBytes = GifCopyBytes(input, reader, size);
    // A GIF that keeps a copy may decode into a picture of its own (with
    // alpha), so its picture counts too.
    const std::int64_t pictureBytes = (IsImageLayout(format) && copyBytes == 0 ? 0 : fullBytes) + copyBytes;
    const std::int64_t bytes = pictureBytes + jpeg.coefficientBytes;
    if (bytes <= (std::int64_t(kQtDecodeLimitMegabytes) << 20))
        return {};
    const std::string needs = " needs " + Megabytes(bytes) + " to decode, more than the " +
                              std::to_string(kQtDecodeLimitMegabytes) + " MB allowed outside BMP";
    if (jpeg.coefficientBytes > 0)
        return Refusal{"a " + SizeText(size) + " JPEG of several scans" + needs};
    return Refusal{"a " + SizeText(size) + " picture of " + std::to_string(bits) + " bits per pixel" + needs};
}

// Refused with why Qt should not decode the picture, from what its header
// says.
Outcome<> CheckDecodeSize(const PictureInput& input, QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    if (ExceedsPixelLimit(size.width(), size.height()))
        return Refusal{PixelLimitReason(size.width(), size.height())};
    const QImage::Format format = DecodedFormat(reader);
    if (format == QImage::Format_Invalid)
        return {};
    const JpegCost jpeg = JpegCostOf(input, reader);
    if (Outcome<> scans = CheckScans(size, jpeg); !scans)
        return scans;
    return CheckDecodeMemory(input, reader, size, format, jpeg);
}

// Converts in strips into image, or a new Image when there is none of the
// picture's size.
std::shared_ptr<const Image> ToImage(const QImage& decoded, std::shared_ptr<Image> image)
{
    const int width = decoded.width();
    if (!image || image->Width() != width || image->Height() != decoded.height()) {
        image.reset();
        image = std::make_shared<Image>(width, decoded.height());
    }
    const int stripRows = std::max(1, kConversionPixels / width);
    for (int top = 0; top < decoded.height(); top += stripRows) {
        const int rows = std::min(stripRows, decoded.height() - top);
        const QImage strip = decoded.copy(0, top, width, rows).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rows; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
            std::copy_n(line, width, image->Pixels().begin() + std::ptrdiff_t(top + y) * width);
        }
    }
    return image;
}

// A picture Qt decoded into the Image itself, with the alpha that
// converting it to ARGB32 would give.
std::shared_ptr<const Image> OpaqueWhereRgb32(std::shared_ptr<Image> image, QImage::Format format)
{
    if (format == QImage::Format_RGB32)
        for (std::uint32_t& pixel : image->Pixels())
            pixel |= 0xFF000000u;
    return image;
}

} // namespace

ImageFileOutcome DecodeOtherFormat(const PictureInput& input)
{
    const std::string& path = input.path;
    const QuietDecoders quiet;
    QImageReader::setAllocationLimit(kQtDecodeLimitMegabytes);
    PictureReader picture(input);
    QImageReader& reader = picture.Get();
    if (const Outcome<> sized = CheckDecodeSize(input, reader); !sized)
        return FileRefusal(path, sized.Message());
    const QSize size = reader.size();
    const QImage::Format format = DecodedFormat(reader);
    std::shared_ptr<Image> image;
    QImage decoded;
    if (size.isValid() && IsImageLayout(format)) {
        image = std::make_shared<Image>(size.width(), size.height());
        decoded = QImage(reinterpret_cast<uchar*>(image->Pixels().data()), size.width(), size.height(),
                         qsizetype(size.width()) * 4, format);
    }
    if (!reader.read(&decoded))
        return FileRefusal(path, NotReadable(reader.errorString()));
    if (ExceedsPixelLimit(decoded.width(), decoded.height()))
        return FileRefusal(path, PixelLimitReason(decoded.width(), decoded.height()));
    if (image && decoded.constBits() == reinterpret_cast<const uchar*>(image->Pixels().data()))
        return std::shared_ptr<const Image>(OpaqueWhereRgb32(std::move(image), format));
    return std::shared_ptr<const Image>(ToImage(decoded, std::move(image)));
}

Outcome<ImageSize> ProbeOtherFormat(const PictureInput& input)
{
    const std::string& path = input.path;
    const QuietDecoders quiet;
    PictureReader picture(input);
    QImageReader& reader = picture.Get();
    const QSize size = reader.size();
    if (!size.isValid())
        return FileRefusal(path, NotReadable(reader.errorString()));
    if (ExceedsPixelLimit(size.width(), size.height()))
        return FileRefusal(path, PixelLimitReason(size.width(), size.height()));
    return ImageSize{size.width(), size.height()};
}
