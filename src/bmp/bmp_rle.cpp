#include "bmp/bmp_rle.h"

#include "base/outcome.h"

#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_palette.h"
#include "bmp/image.h"

#include <string>

// RLE pixel data: pairs of bytes, bottom row first, starting at column 0.
//   n > 0, v       n pixels: RLE8 all of index v; RLE4 v's high and low
//                  nibble in turn, starting with the high one
//   0, 0           end of line: column 0 of the next row up
//   0, 1           end of bitmap: the pixels not reached stay undefined
//   0, 2, dx, dy   delta: dx columns right, dy rows up; the pixels passed
//                  over stay undefined
//   0, n >= 3      absolute: n indices follow (RLE8 n bytes, RLE4 n nibbles,
//                  high nibble first), padded to an even number of bytes
// Refused: a run past the end of its row, data past the top row, a delta out
// of the picture, and data that ends without the end-of-bitmap code.

namespace {

class RleDecoder {
public:
    RleDecoder(ByteStream& data, int bitsPerPixel, const BmpPalette& palette, Image& image)
        : data_(data),
          nibbles_(bitsPerPixel == 4),
          palette_(palette),
          image_(image)
    {
    }

    void Decode()
    {
        for (;;) {
            const std::uint8_t count = Byte();
            const std::uint8_t second = Byte();
            if (count > 0)
                EncodedRun(count, second);
            else if (second == 0)
                EndOfLine();
            else if (second == 1)
                return;
            else if (second == 2)
                Delta();
            else
                AbsoluteRun(second);
        }
    }

private:
    std::uint8_t Byte()
    {
        std::uint8_t byte = 0;
        if (!data_.Next(byte))
            throw Refusal{"truncated RLE data (it ends without the end-of-bitmap code)"};
        return byte;
    }

    void EncodedRun(int count, std::uint8_t value)
    {
        CheckRoomFor(count);
        for (int i = 0; i < count; ++i)
            Put(nibbles_ ? Nibble(value, i) : value);
    }

    void AbsoluteRun(int count)
    {
        CheckRoomFor(count);
        const int bytes = nibbles_ ? (count + 1) / 2 : count;
        std::uint8_t byte = 0;
        for (int i = 0; i < count; ++i) {
            if (!nibbles_ || i % 2 == 0)
                byte = Byte();
            Put(nibbles_ ? Nibble(byte, i) : byte);
        }
        if (bytes % 2 != 0)
            Byte();
    }

    void EndOfLine()
    {
        if (y_ >= image_.Height())
            throw Refusal{"RLE data runs past the end of the image"};
        x_ = 0;
        ++y_;
    }

    void Delta()
    {
        const int right = Byte();
        const int up = Byte();
        if (x_ + right > image_.Width() || y_ + up >= image_.Height())
            throw Refusal{"RLE delta moves outside the image"};
        x_ += right;
        y_ += up;
    }

    void CheckRoomFor(int count) const
    {
        if (y_ >= image_.Height())
            throw Refusal{"RLE data runs past the end of the image"};
        if (x_ + count > image_.Width())
            throw Refusal{"RLE run of " + std::to_string(count) + " pixels at column " + std::to_string(x_) +
                          " runs past the end of row " + std::to_string(TopRow())};
    }

    static unsigned Nibble(std::uint8_t byte, int position) { return position % 2 == 0 ? byte >> 4 : byte & 0x0F; }

    void Put(unsigned index) { image_.SetPixel(x_++, TopRow(), palette_.Colour(index)); }
    int TopRow() const { return image_.Height() - 1 - y_; }

    ByteStream& data_;
    const bool nibbles_;
    const BmpPalette& palette_;
    Image& image_;
    int x_ = 0;
    int y_ = 0; // counted from the bottom row
};

} // namespace

void DecodeRle(ByteStream& data, int bitsPerPixel, const BmpPalette& palette, Image& image)
{
    RleDecoder(data, bitsPerPixel, palette, image).Decode();
}
