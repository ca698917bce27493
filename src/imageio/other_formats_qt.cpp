#include "imageio/other_formats.h"

#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_reader.h"
#include "imageio/jpeg_cost.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdio>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Rows converted to ARGB at a time, so that no second full-size copy of the
// picture is ever made.
constexpr int kConversionRows = 64;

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

// What a JPEG file costs beyond its picture; nothing for other formats.
JpegCost JpegCostOf(const std::string& path, const QImageReader& reader)
{
    if (reader.format() != "jpeg")
        return {};
    std::string ignored;
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path, ignored);
    return file ? MeasureJpeg(*file) : JpegCost {};
}

// Why Qt should not decode the picture, from what its header says; empty
// when it may.
std::string SizeProblem(const std::string& path, QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    if (ExceedsPixelLimit(size.width(), size.height()))
        return PixelLimitReason(size.width(), size.height());
    const QImage::Format format = reader.imageFormat();
    if (format == QImage::Format_Invalid)
        return {};
    const std::int64_t bits = QImage::toPixelFormat(format).bitsPerPixel();
    const std::int64_t pictureBytes = IsImageLayout(format) ? 0 : std::int64_t(size.width()) * size.height() * bits / 8;
    const JpegCost jpeg = JpegCostOf(path, reader);
    const std::string sizeText = std::to_string(size.width()) + " x " + std::to_string(size.height());
    if (jpeg.scanBlocks > kMaxJpegScanBlocks)
        return "a " + sizeText + " JPEG whose " + std::to_string(jpeg.scans) + " scans pass over "
            + std::to_string(jpeg.scanBlocks) + " blocks takes too long to decode (at most "
            + std::to_string(kMaxJpegScanBlocks) + " allowed)";
    const std::int64_t bytes = std::max(pictureBytes, std::int64_t(size.width()) * size.height() * bits / 8)
        + jpeg.coefficientBytes;
    if (pictureBytes + jpeg.coefficientBytes <= (std::int64_t(kQtDecodeLimitMegabytes) << 20))
        return {};
    if (jpeg.coefficientBytes > 0)
        return "a " + sizeText + " JPEG of several scans needs " + Megabytes(jpeg.coefficientBytes + pictureBytes)
            + " to decode, more than the " + std::to_string(kQtDecodeLimitMegabytes) + " MB allowed outside BMP";
    return "a " + sizeText + " picture of " + std::to_string(bits) + " bits per pixel needs " + Megabytes(bytes)
        + " to decode, more than the " + std::to_string(kQtDecodeLimitMegabytes) + " MB allowed outside BMP";
}

std::shared_ptr<const Image> ToImage(const QImage& decoded)
{
    const int width = decoded.width();
    auto image = std::make_shared<Image>(width, decoded.height());
    for (int top = 0; top < decoded.height(); top += kConversionRows) {
        const int rows = std::min(kConversionRows, decoded.height() - top);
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

// Keeps the decoders' own complaints about a broken file off standard error
// while Qt decodes: the refusal already gives the reason, and a caller shows
// one message per refused file. Qt's readers warn through Qt's message
// handler; libpng prints straight to standard error, so that goes nowhere
// for the while (Windows programs have no standard error to spare).
class QuietDecoders {
public:
    QuietDecoders() : previous_(qInstallMessageHandler(Drop))
    {
#ifndef _WIN32
        std::fflush(stderr);
        savedError_ = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (savedError_ >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            close(nowhere);
#endif
    }
    ~QuietDecoders()
    {
#ifndef _WIN32
        if (savedError_ >= 0) {
            dup2(savedError_, STDERR_FILENO);
            close(savedError_);
        }
#endif
        qInstallMessageHandler(previous_);
    }
    QuietDecoders(const QuietDecoders&) = delete;
    QuietDecoders& operator=(const QuietDecoders&) = delete;

private:
    static void Drop(QtMsgType, const QMessageLogContext&, const QString&) {}
    QtMessageHandler previous_;
    int savedError_ = -1;
};

} // namespace

ImageFileDecode DecodeOtherFormat(const std::string& path)
{
    const QuietDecoders quiet;
    QImageReader::setAllocationLimit(kQtDecodeLimitMegabytes);
    QImageReader reader(QFile::decodeName(path.c_str()));
    reader.setDecideFormatFromContent(true);
    if (const std::string problem = SizeProblem(path, reader); !problem.empty())
        return RefusedImageFile(path, problem);
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    std::shared_ptr<Image> image;
    QImage decoded;
    if (size.isValid() && IsImageLayout(format)) {
        image = std::make_shared<Image>(size.width(), size.height());
        decoded = QImage(reinterpret_cast<uchar*>(image->Pixels().data()), size.width(), size.height(),
            qsizetype(size.width()) * 4, format);
    }
    if (!reader.read(&decoded))
        return RefusedImageFile(path, NotReadable(reader.errorString()));
    if (ExceedsPixelLimit(decoded.width(), decoded.height()))
        return RefusedImageFile(path, PixelLimitReason(decoded.width(), decoded.height()));
    if (image && decoded.constBits() == reinterpret_cast<const uchar*>(image->Pixels().data()))
        return { OpaqueWhereRgb32(std::move(image), format), {} };
    return { ToImage(decoded), {} };
}

ImageFileProbe ProbeOtherFormat(const std::string& path)
{
    const QuietDecoders quiet;
    QImageReader reader(QFile::decodeName(path.c_str()));
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return RefusedProbe(path, NotReadable(reader.errorString()));
    if (ExceedsPixelLimit(size.width(), size.height()))
        return RefusedProbe(path, PixelLimitReason(size.width(), size.height()));
    return { size.width(), size.height(), {} };
}
