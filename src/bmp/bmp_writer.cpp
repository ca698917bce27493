#include "bmp/bmp_writer.h"

#include "base/log.h"

#include <array>

// File layout (little-endian):
//   0  2 "BM"                       14  4 info header size 40
//   2  4 file size 54 + R*H         18  4 width W
//   6  2 reserved 0                 22  4 height H (positive: bottom-up rows)
//   8  2 reserved 0                 26  2 planes 1      28 2 bits per pixel 24
//  10  4 pixel data offset 54       30  4 compression 0 34 4 pixel data size R*H
//  38  4 x pixels per metre         42  4 y pixels per metre (3780 when 0)
//  46  4 colours used 0             50  4 important colours 0
//  54    rows, bottom row first; each W pixels of blue, green, red, then
//        zero padding up to R = 3*W rounded up to a multiple of 4.

bool EasyBMPwarnings = true;

namespace {

constexpr int kHeaderBytes = 54;
constexpr int kDefaultPelsPerMeter = 3780;
// The rows reach the file through a buffer of this size, so that a row of
// any width costs no more memory than this.
constexpr std::size_t kRowBufferBytes = 64 * 1024;

class HeaderBuilder {
public:
    void U16(std::uint32_t value) { Put(value, 2); }
    void U32(std::uint32_t value) { Put(value, 4); }
    const std::array<std::uint8_t, kHeaderBytes>& Bytes() const { return bytes_; }

private:
    void Put(std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes_[used_++] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    std::array<std::uint8_t, kHeaderBytes> bytes_{};
    int used_ = 0;
};

std::uint32_t PaddedRowBytes(int width)
{
    return (3u * static_cast<std::uint32_t>(width) + 3u) & ~3u;
}

void ReportError(const char* text)
{
    if (EasyBMPwarnings)
        LogPrintf("%s\n", text);
}

// Streams the bytes of the pixel rows to the file; once a write has failed
// nothing more is written.
class RowStream {
public:
    explicit RowStream(AtomicFileWriter& file) : file_(file) { buffer_.reserve(kRowBufferBytes); }

    bool Good() const { return good_; }
    void Pixel(const RGBApixel& pixel)
    {
        Put(pixel.Blue);
        Put(pixel.Green);
        Put(pixel.Red);
    }
    void Padding(std::uint32_t count)
    {
        for (std::uint32_t i = 0; i < count; ++i)
            Put(0);
    }
    bool Finish()
    {
        Flush();
        return good_;
    }

private:
    void Put(std::uint8_t byte)
    {
        buffer_.push_back(byte);
        if (buffer_.size() == kRowBufferBytes)
            Flush();
    }
    void Flush()
    {
        if (good_ && !buffer_.empty())
            good_ = file_.Write(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

    AtomicFileWriter& file_;
    std::vector<std::uint8_t> buffer_;
    bool good_ = true;
};

} // namespace

BMP::BMP() : pixels_(1) {}

bool BMP::SetSize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        if (EasyBMPwarnings)
            LogPrintf("EasyBMP Warning: User attempted to set a non-positive width or height.\n"
                      "                 Size remains unchanged at %d x %d.\n",
                      width_, height_);
        return false;
    }
    pixels_.assign(static_cast<std::size_t>(width) * height, RGBApixel{});
    width_ = width;
    height_ = height;
    return true;
}

bool BMP::SetBitDepth(int depth)
{
    if (depth != 24) {
        if (EasyBMPwarnings)
            LogPrintf("EasyBMP Warning: User attempted to set unsupported bit depth %d.\n"
                      "                 Bit depth remains unchanged at %d.\n",
                      depth, bitDepth_);
        return false;
    }
    bitDepth_ = depth;
    return true;
}

bool BMP::SetPixel(int x, int y, RGBApixel pixel)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    pixels_[Offset(x, y)] = pixel;
    return true;
}

bool BMP::WriteToFile(const std::string& path) const
{
    return WriteFile(path).ok;
}

WriteOutcome BMP::WriteFile(const std::string& path) const
{
    AtomicFileWriter file(path);
    if (!file.Open()) {
        if (EasyBMPwarnings)
            LogPrintf("EasyBMP Error: Cannot open file %s for output.\n", path.c_str());
        return { false, file.error() };
    }

    const std::uint32_t rowBytes = PaddedRowBytes(width_);
    const std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(height_);
    HeaderBuilder header;
    header.U16('B' | ('M' << 8));
    header.U32(kHeaderBytes + dataBytes);
    header.U16(0);
    header.U16(0);
    header.U32(kHeaderBytes);
    header.U32(40);
    header.U32(static_cast<std::uint32_t>(width_));
    header.U32(static_cast<std::uint32_t>(height_));
    header.U16(1);
    header.U16(24);
    header.U32(0);
    header.U32(dataBytes);
    header.U32(xPelsPerMeter_ ? xPelsPerMeter_ : kDefaultPelsPerMeter);
    header.U32(yPelsPerMeter_ ? yPelsPerMeter_ : kDefaultPelsPerMeter);
    header.U32(0);
    header.U32(0);
    bool written = file.Write(header.Bytes().data(), header.Bytes().size());

    RowStream rows(file);
    const std::uint32_t padding = rowBytes - 3u * static_cast<std::uint32_t>(width_);
    for (int y = height_ - 1; written && rows.Good() && y >= 0; --y) {
        for (int x = 0; x < width_; ++x)
            rows.Pixel(pixels_[Offset(x, y)]);
        rows.Padding(padding);
    }
    written = written && rows.Finish() && file.Commit();
    if (!written) {
        if (file.failure() == AtomicFileWriter::Failure::Replace && EasyBMPwarnings)
            LogPrintf("EasyBMP Error: Cannot open file %s for output.\n", path.c_str());
        else
            ReportError("EasyBMP Error: Could not write proper amount of data.");
    }
    return { written, written ? std::string() : file.error() };
}
