#include "imageio/other_formats.h"

#include "bmp/bmp_reader.h"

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

// Why Qt should not decode the picture, from what its header says; empty
// when it may.
std::string SizeProblem(QImageReader& reader)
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
    const std::int64_t bytes = std::int64_t(size.width()) * size.height() * bits / 8;
    if (bytes <= (std::int64_t(kQtDecodeLimitMegabytes) << 20))
        return {};
    return "a " + std::to_string(size.width()) + " x " + std::to_string(size.height()) + " picture of "
        + std::to_string(bits) + " bits per pixel needs " + std::to_string((bytes + (1 << 20) - 1) >> 20)
        + " MB to decode, more than the " + std::to_string(kQtDecodeLimitMegabytes) + " MB allowed outside BMP";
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
    if (const std::string problem = SizeProblem(reader); !problem.empty())
        return RefusedImageFile(path, problem);
    const QImage decoded = reader.read();
    if (decoded.isNull())
        return RefusedImageFile(path, NotReadable(reader.errorString()));
    if (ExceedsPixelLimit(decoded.width(), decoded.height()))
        return RefusedImageFile(path, PixelLimitReason(decoded.width(), decoded.height()));
    return { ToImage(decoded), {} };
}

ImageFileProbe ProbeOtherFormat(const std::string& path)
{
    const QuietDecoders quiet;
    QImageReader reader(QFile::decodeName(path.c_str()));
    reader.setDecideFormatFromContent(true);
    if (const std::string problem = SizeProblem(reader); !problem.empty())
        return RefusedProbe(path, problem);
    const QSize size = reader.size();
    if (!size.isValid())
        return RefusedProbe(path, NotReadable(reader.errorString()));
    return { size.width(), size.height(), {} };
}
