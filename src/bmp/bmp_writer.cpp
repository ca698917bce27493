/*
 * Keeps a picture as blue, green and red bytes, with a separate alpha plane made only on demand,
 * and writes it as an uncompressed 24-bit BMP. SetSize comes before SetPixel, because it discards
 * the pixels held so far. WriteToFile then sends a fixed header and the rows, bottom row first,
 * through a gathering buffer into an AtomicFileWriter, and commits only if each write succeeded.
 * Alpha can be read back with GetPixel but does not reach the file. EasyBMPwarnings silences the
 * messages only; the results returned are the same.
 */
#include "bmp/bmp_writer.h"

#include "base/atomic_file.h"
#include "base/log.h"

#include <array>
#include <cstring>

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
constexpr std::size_t kRowBufferBytes = 64 * 1024;

// Appends fields in call order with no offsets, so the sequence of calls is itself the file
// layout. The calls must add up to exactly kHeaderBytes.
class HeaderBuilder {
public:
    void U16(std::uint32_t value) { Put(value, 2); }
    void U32(std::uint32_t value) { Put(value, 4); }
    const std::array<std::uint8_t, kHeaderBytes>& Bytes() const { return bytes_; }

private:
    void Put(std::uint32_t value, int size)
    {
        // Lowest byte first, whatever the machine's own byte order: 54 as four bytes becomes 54,
        // 0, 0, 0.
        for (int i = 0; i < size; ++i)
            bytes_[used_++] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    std::array<std::uint8_t, kHeaderBytes> bytes_{};
    int used_ = 0;
};

std::uint32_t PaddedRowBytes(int width)
{
    // Adding 3 and clearing the two low bits rounds up to a multiple of 4: width 5 gives 15, then
    // 18, then 16, which leaves one byte of padding.
    return (3u * static_cast<std::uint32_t>(width) + 3u) & ~3u;
}

void ReportError(const char* text)
{
    if (EasyBMPwarnings)
        LogFailure("%s\n", text);
}

// Gathers short rows into larger writes; a row longer than the buffer goes
// to the file as it is. Once a write has failed nothing more is written.
class RowStream {
public:
    explicit RowStream(AtomicFileWriter& file) : file_(file), buffer_(kRowBufferBytes) { }

    bool Append(const std::uint8_t* bytes, std::size_t size)
    {
        // Flushing before a long row is written directly keeps the bytes in order. It also
        // guarantees that a shorter row fits in the copy below.
        if (used_ + size > buffer_.size())
            Flush();
        if (size >= buffer_.size()) {
            good_ = good_ && file_.Write(bytes, size);
        } else {
            std::memcpy(buffer_.data() + used_, bytes, size);
            used_ += size;
        }
        return good_;
    }
    bool Finish()
    {
        Flush();
        return good_;
    }

private:
    void Flush()
    {
        good_ = good_ && file_.Write(buffer_.data(), used_);
        used_ = 0;
    }

    AtomicFileWriter& file_;
    std::vector<std::uint8_t> buffer_;
    std::size_t used_ = 0;
    bool good_ = true;
};

} // namespace

BMP::BMP() : colours_(3, 255)
{
}

bool BMP::SetSize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        if (EasyBMPwarnings)
            LogWarning("EasyBMP Warning: User attempted to set a non-positive width or height.\n"
                       "                 Size remains unchanged at %d x %d.\n",
                       width_, height_);
        return false;
    }
    // Every pixel becomes opaque-looking white and old contents are lost, even when the size is
    // unchanged. The cast makes the product a size_t, not an int.
    colours_.assign(3 * static_cast<std::size_t>(width) * height, 255);
    alpha_.clear();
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
    std::uint8_t* colour = &colours_[3 * Offset(x, y)];
    colour[0] = pixel.Blue;
    colour[1] = pixel.Green;
    colour[2] = pixel.Red;
    // The alpha plane appears with the first non-zero alpha; pixels set earlier read as 0, just as
    // they did without it. Once it exists, zeros must be stored too, or an old value would remain.
    if (pixel.Alpha != 0 && alpha_.empty())
        alpha_.assign(colours_.size() / 3, 0);
    if (!alpha_.empty())
        alpha_[Offset(x, y)] = pixel.Alpha;
    return true;
}

RGBApixel BMP::GetPixel(int x, int y) const
{
    const std::uint8_t* colour = &colours_[3 * Offset(x, y)];
    return RGBApixel{colour[0], colour[1], colour[2], alpha_.empty() ? std::uint8_t(0) : alpha_[Offset(x, y)]};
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
    // Written low byte first, this puts B before M in the file.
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

    // The pixel block holds each row's bytes as the file has them, less the
    // padding.
    const std::array<std::uint8_t, 3> padding{};
    const std::size_t colourBytes = 3 * static_cast<std::size_t>(width_);
    RowStream rows(file);
    // Padding is at most 3 bytes, so the small zero array covers any width; a width divisible by 4
    // appends none.
    for (int y = height_ - 1; written && y >= 0; --y)
        written = rows.Append(&colours_[3 * Offset(0, y)], colourBytes) &&
                  rows.Append(padding.data(), rowBytes - colourBytes);
    // The order matters: Finish pushes out the rows still buffered, and Commit is reached only
    // when nothing before it failed.
    written = written && rows.Finish() && file.Commit();
    if (!written) {
        if (file.Result().Step() == FileStep::Rename && EasyBMPwarnings)
            LogFailure("EasyBMP Error: Cannot open file %s for output.\n", path.c_str());
        else
            ReportError("EasyBMP Error: Could not write proper amount of data.");
    }
    return file.Result();
}

FileResult WriteImageAsBmp(const Image& image, const std::string& path)
{
    BMP bmp;
    bmp.SetSize(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const RGB colour = RgbOf(image.Pixel(x, y));
            // Alpha 0 keeps SetPixel from allocating an alpha plane that the file would not hold.
            bmp.SetPixel(x, y, RGBApixel{colour.b, colour.g, colour.r, 0});
        }
    }
    return bmp.WriteToFile(path);
}
