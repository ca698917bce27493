#include "bmp/bmp_writer.h"

#include "base/atomic_file.h"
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
        LogFailure("%s\n", text);
}

} // namespace

BMP::BMP() : columns_(1, std::vector<RGBApixel>(1)) {}

bool BMP::SetSize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        if (EasyBMPwarnings)
            LogWarning("EasyBMP Warning: User attempted to set a non-positive width or height.\n"
                      "                 Size remains unchanged at %d x %d.\n",
                      width_, height_);
        return false;
    }
    columns_.assign(width, std::vector<RGBApixel>(height));
    width_ = width;
    height_ = height;
    return true;
}

bool BMP::SetBitDepth(int depth)
{
    if (depth != 24) {
        if (EasyBMPwarnings)
            LogWarning("EasyBMP Warning: User attempted to set unsupported bit depth %d.\n"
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
    columns_[x][y] = pixel;
    return true;
}

FileResult BMP::WriteToFile(const std::string& path) const
{
    AtomicFileWriter file(path);
    if (!file.Open()) {
        if (EasyBMPwarnings)
            LogFailure("EasyBMP Error: Cannot open file %s for output.\n", path.c_str());
        return file.Result();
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

    std::vector<std::uint8_t> row(rowBytes, 0);
    for (int y = height_ - 1; written && y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const RGBApixel& pixel = columns_[x][y];
            row[3 * x] = pixel.Blue;
            row[3 * x + 1] = pixel.Green;
            row[3 * x + 2] = pixel.Red;
        }
        written = file.Write(row.data(), row.size());
    }
    if (written)
        written = file.Commit();
    if (!written) {
        if (file.Result().Step() == FileStep::Rename && EasyBMPwarnings)
            LogFailure("EasyBMP Error: Cannot open file %s for output.\n", path.c_str());
        else
            ReportError("EasyBMP Error: Could not write proper amount of data.");
    }
    return file.Result();
}
