/*
 * Checks the BMP decoder and the header probe on small files built in code, comparing exact pixels
 * for good files and exact messages for bad ones. Helpers turn a layout into bytes; tables of
 * layouts feed two parameterised tests, one for decoding and one for refusals. Further tests
 * compare two routes to the same picture: shortcut against arithmetic, plain rows against masks,
 * file against memory, and block reads against a simple decoder kept here. The last ones damage or
 * cut files and ask for a repeatable outcome or a refusal. Pixels are compared as ARGB with the
 * top row first, while the builder takes them as the file stores them.
 */
#include "bmp/bmp_reader.h"

#include "bmp/bmp_byte_source.h"

#include "bmp/bmp_file_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>; // ARGB, top row first

// The size is compared before the pixels, and only as many pixels as expected lists are looked at,
// so a list shorter than width times height would leave the rest unchecked. A mismatch is given as
// column, row from the top: in a picture 3 wide, pixel 4 is reported as 1,1.
testing::AssertionResult DecodesTo(const Bytes& file, int width, int height, const Pixels& expected)
{
    const PictureOutcome decoded = DecodeBmp(file);
    if (!decoded)
        return testing::AssertionFailure() << "refused: " << decoded.Message();
    const Image& image = *decoded.Value();
    if (image.Width() != width || image.Height() != height)
        return testing::AssertionFailure() << "size " << image.Width() << " x " << image.Height();
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (image.Pixels()[i] != expected[i])
            return testing::AssertionFailure() << "pixel " << i % width << "," << i / width << " is " << std::hex
                                               << image.Pixels()[i] << ", expected " << expected[i];
    return testing::AssertionSuccess();
}

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kUndefined = 0x00000000; // transparent black
// Palette entries carry no alpha; the decoder makes them opaque, so indices 0 to 3 come out as
// kRed, kGreen, kBlue and kWhite. Must stay above the tables that use it, because these constants
// are set up in the order of their definitions.
const std::vector<std::uint32_t> kFourColours{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

struct DecodeCase {
    const char* name;
    BmpLayout layout;
    int width;
    int height;
    Pixels expected;
};

// The caller gives the rows as stored, each padded to a multiple of four bytes. coloursUsed stays
// 0, and the reader then counts the entries that fit before the pixels: a palette of two entries
// makes index 2 the first one out of range.
BmpLayout Indexed(int bits, int width, int height, std::vector<std::uint32_t> palette, Bytes pixels)
{
    BmpLayout layout;
    layout.bits = static_cast<std::uint16_t>(bits);
    layout.width = width;
    layout.height = height;
    layout.palette = std::move(palette);
    layout.pixels = std::move(pixels);
    return layout;
}

// A picture of one row whose pixels hold their colours themselves; a test wanting more rows sets
// the height afterwards.
BmpLayout Direct(int bits, int width, std::vector<std::uint32_t> masks, Bytes pixels, std::uint32_t headerSize = 40)
{
    BmpLayout layout;
    layout.bits = static_cast<std::uint16_t>(bits);
    layout.width = width;
    layout.headerSize = headerSize;
    // No masks give plain pixels (0) and masks give bit fields (3), except that four masks after a
    // 40-byte header need type 6, since type 3 has only three there. With a 108-byte header the
    // fourth mask lies inside the header and type 3 serves. The choice must be made before the
    // next line moves the masks away.
    layout.compression = masks.size() == 4 && headerSize == 40 ? 6 : masks.empty() ? 0 : 3;
    layout.masks = std::move(masks);
    layout.pixels = std::move(pixels);
    return layout;
}

// Size 12 does more than change one field: BuildBmp then writes width and height in two bytes each
// and palette entries in three.
BmpLayout WithHeader(BmpLayout layout, std::uint32_t headerSize)
{
    layout.headerSize = headerSize;
    return layout;
}

// A negative height marks rows stored top first. The pixels are not reordered, so the same bytes
// then decode upside down compared with a positive height.
BmpLayout WithHeight(BmpLayout layout, std::int32_t height)
{
    layout.height = height;
    return layout;
}

// BuildBmp fills the room up to the offset with zeros. An offset that lies before the end of the
// palette is only written in its field; the pixels still follow the palette.
BmpLayout WithOffset(BmpLayout layout, std::uint32_t offset)
{
    layout.pixelOffset = offset;
    return layout;
}

// Leaves the compression as it is, unlike Direct, so a file can hold masks that its compression
// does not call for.
BmpLayout WithMasks(BmpLayout layout, std::vector<std::uint32_t> masks)
{
    layout.masks = std::move(masks);
    return layout;
}

// Stored bytes and expected pixels run in opposite row order unless the height is negative. In the
// first case 0xA0 is 101 in its top three bits and gives the bottom row white, black, white; 0x40
// is 010 and gives the top row, which expected lists first. Channels narrower or wider than 8 bits
// are scaled to the nearest value: 16 of 31 is 131.6 and becomes 132, and 512 of 1023 is 127.6 and
// becomes 128.
const DecodeCase kDecodeCases[] = {
    {"1 bit, bottom row first, rows padded",
     Indexed(1, 3, 2, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}),
     3,
     2,
     {kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}},
    {"1 bit: the bits past the last pixel are not indices",
     Indexed(1, 3, 1, {0x0000FF}, {0x1F, 0xFF, 0xFF, 0xFF}),
     3,
     1,
     {kBlue, kBlue, kBlue}},
    {"2 bits", Indexed(2, 4, 1, kFourColours, {0x1B, 0, 0, 0}), 4, 1, {kRed, kGreen, kBlue, kWhite}},
    {"4 bits, odd width", Indexed(4, 3, 1, kFourColours, {0x12, 0x30, 0, 0}), 3, 1, {kGreen, kBlue, kWhite}},
    {"8 bits", Indexed(8, 2, 2, kFourColours, {3, 2, 0, 0, 0, 1, 0, 0}), 2, 2, {kRed, kGreen, kWhite, kBlue}},
    {"8 bits, top row first",
     WithHeight(Indexed(8, 1, 2, kFourColours, {3, 0, 0, 0, 1, 0, 0, 0}), -2),
     1,
     2,
     {kWhite, kGreen}},
    {"8 bits, a gap between palette and pixels",
     [] {
         // The headers take 54 bytes and the four entries 16, which leaves 8 zero bytes before the
         // pixels.
         BmpLayout layout = WithOffset(Indexed(8, 1, 1, kFourColours, {2, 0, 0, 0}), 54 + 16 + 8);
         // States the palette's own length, so that the zero bytes behind it are a gap and not two
         // more entries.
         layout.coloursUsed = 4;
         return layout;
     }(),
     1,
     1,
     {kBlue}},
    {"OS/2 1.x: 3-byte palette entries, as many as fit before the pixels",
     WithHeader(Indexed(8, 2, 1, {0x102030, 0x405060}, {1, 0, 0, 0}), 12),
     2,
     1,
     {0xFF405060, 0xFF102030}},
    {"OS/2 2.x short header", WithHeader(Direct(24, 1, {}, {1, 2, 3, 0}), 16), 1, 1, {0xFF030201}},
    {"24 bits: blue, green, red",
     WithHeight(Direct(24, 1, {}, {1, 2, 3, 0, 4, 5, 6, 0}), 2),
     1,
     2,
     {0xFF060504, 0xFF030201}},
    {"24 bits: the last row's padding may be missing",
     WithHeight(Direct(24, 1, {}, {1, 2, 3, 0, 4, 5, 6}), 2),
     1,
     2,
     {0xFF060504, 0xFF030201}},
    {"16 bits 5-5-5: 31 becomes 255, 16 becomes 132",
     Direct(16, 3, {}, {0xFF, 0x7F, 0x10, 0x00, 0x00, 0x7C, 0, 0}),
     3,
     1,
     {kWhite, 0xFF000084, kRed}},
    {"16 bits 5-6-5 bit fields: 63 becomes 255, 32 becomes 130",
     Direct(16, 3, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07, 0x00, 0x04, 0x10, 0x00, 0, 0}),
     3,
     1,
     {kGreen, 0xFF008200, 0xFF000084}},
    {"16 bits 4-4-4-4 with an alpha mask (V4 header)",
     Direct(16, 2, {0x0F00, 0x00F0, 0x000F, 0xF000}, {0x00, 0x8F, 0x00, 0x00}, 108),
     2,
     1,
     {0x88FF0000, 0x00000000}},
    {"32 bits without bit fields: the fourth byte is not alpha",
     Direct(32, 1, {}, {1, 2, 3, 0x80}),
     1,
     1,
     {0xFF030201}},
    {"32 bits, V4 header without bit fields: its masks are not used",
     WithMasks(Direct(32, 1, {}, {1, 2, 3, 0x80}, 108), {0xFF, 0xFF00, 0xFF0000, 0xFF000000}),
     1,
     1,
     {0xFF030201}},
    {"32 bits, bit fields in a V5 header with alpha",
     Direct(32, 1, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {0x33, 0x22, 0x11, 0x80}, 124),
     1,
     1,
     {0x80112233}},
    {"32 bits, bit fields with alpha after a 40-byte header",
     Direct(32, 1, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {0x33, 0x22, 0x11, 0x80}),
     1,
     1,
     {0x80112233}},
    {"32 bits, bit fields after a 40-byte header have no alpha",
     Direct(32, 1, {0xFF0000, 0xFF00, 0xFF}, {0x33, 0x22, 0x11, 0x80}),
     1,
     1,
     {0xFF112233}},
    {"32 bits, 10-bit channels round to the nearest 8-bit value",
     Direct(32, 1, {0x3FF00000, 0x000FFC00, 0x3FF}, {0x00, 0x00, 0xF8, 0x3F}),
     1,
     1,
     {0xFFFF8000}},
    {"16 bits, an empty mask reads as 0", Direct(16, 1, {0xFF00, 0x00FF, 0}, {0x40, 0x80, 0, 0}), 1, 1, {0xFF804000}},
};

// googletest finds this by the argument's type and names the case by it in its messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const DecodeCase& row, std::ostream* out)
{
    *out << row.name;
}

// Adds nothing to the parameter; it lets the plain formats and the RLE streams below run through
// the same test body.
class BmpReaderDecodes : public testing::TestWithParam<DecodeCase> { };

TEST_P(BmpReaderDecodes, EveryPixelExactly)
{
    const DecodeCase& row = GetParam();
    EXPECT_TRUE(DecodesTo(BuildBmp(row.layout), row.width, row.height, row.expected));
}

INSTANTIATE_TEST_SUITE_P(Formats, BmpReaderDecodes, testing::ValuesIn(kDecodeCases));

// The palette is six greys, index n being (n + 1) times 0x10 in every channel, and the constants
// kC0 to kC5 must follow it.
BmpLayout Rle(int bits, int width, int height, Bytes data)
{
    BmpLayout layout =
        Indexed(bits, width, height, {0x101010, 0x202020, 0x303030, 0x404040, 0x505050, 0x606060}, std::move(data));
    layout.compression = bits == 8 ? 1 : 2;
    // Measured on layout.pixels because data has been moved from by now.
    layout.dataSize = static_cast<std::uint32_t>(layout.pixels.size());
    return layout;
}

// The greys of Rle's palette as opaque pixels. With six of them, index 6 is the first that must be
// refused.
constexpr std::uint32_t kC0 = 0xFF101010, kC1 = 0xFF202020, kC2 = 0xFF303030, kC3 = 0xFF404040, kC4 = 0xFF505050,
                        kC5 = 0xFF606060;

// The streams fill the picture from the bottom row up. In the first, 02 01 sets two pixels to
// index 1, 00 03 announces three literal indices 2, 3, 0 and a padding byte, 00 00 ends the row,
// 05 02 fills the next, and 00 01 ends the bitmap. In the delta case one pixel is set at column 0,
// then 00 02 02 01 moves two columns right and one row up, so the next lands at column 3 of the
// middle row.
const DecodeCase kRleCases[] = {
    {"RLE8 runs, padded absolute run, end of line",
     Rle(8, 5, 2, {0x02, 0x01, 0x00, 0x03, 0x02, 0x03, 0x00, 0x00, 0x00, 0x00, 0x05, 0x02, 0x00, 0x01}),
     5,
     2,
     {kC2, kC2, kC2, kC2, kC2, kC1, kC1, kC2, kC3, kC0}},
    {"RLE8 delta leaves the pixels it passes transparent black",
     Rle(8, 4, 3, {0x01, 0x01, 0x00, 0x02, 0x02, 0x01, 0x01, 0x02, 0x00, 0x01}),
     4,
     3,
     {kUndefined, kUndefined, kUndefined, kUndefined, kUndefined, kUndefined, kUndefined, kC2, kC1, kUndefined,
      kUndefined, kUndefined}},
    {"RLE8 early end of bitmap leaves the rest transparent black",
     Rle(8, 2, 2, {0x02, 0x01, 0x00, 0x01}),
     2,
     2,
     {kUndefined, kUndefined, kC1, kC1}},
    {"RLE8 data size 0 reads to the end of the file",
     [] {
         BmpLayout layout = Rle(8, 1, 1, {0x01, 0x03, 0x00, 0x01});
         // Replaces the 4 that Rle stored, so the reader has no stated length and must go by the
         // end of the file.
         layout.dataSize = 0;
         return layout;
     }(),
     1,
     1,
     {kC3}},
    {"RLE8 data size past the end of the file",
     [] {
         BmpLayout layout = Rle(8, 1, 1, {0x01, 0x03, 0x00, 0x01});
         // The stated length reaches far beyond the four bytes present, yet the stream ends
         // properly within them and must be accepted.
         layout.dataSize = 0xFFFFFFFF;
         return layout;
     }(),
     1,
     1,
     {kC3}},
    {"RLE4 run alternates the two nibbles", Rle(4, 5, 1, {0x05, 0x12, 0x00, 0x01}), 5, 1, {kC1, kC2, kC1, kC2, kC1}},
    {"RLE4 absolute run of an odd number of nibbles, padded",
     Rle(4, 5, 1, {0x00, 0x05, 0x12, 0x34, 0x50, 0x00, 0x00, 0x01}),
     5,
     1,
     {kC1, kC2, kC3, kC4, kC5}},
    {"RLE4 delta",
     Rle(4, 3, 2, {0x00, 0x02, 0x01, 0x01, 0x02, 0x30, 0x00, 0x01}),
     3,
     2,
     {kUndefined, kC3, kC0, kUndefined, kUndefined, kUndefined}},
};

INSTANTIATE_TEST_SUITE_P(Rle, BmpReaderDecodes, testing::ValuesIn(kRleCases));

// Holds finished bytes, not a layout, because some cases cut or patch the file after it was built.
struct RefusalCase {
    const char* name;
    Bytes file;
    std::string reason;
};

// Takes the layout by value, so a shared one such as kPlain stays as it was for the next case. The
// change is a plain function pointer, which a lambda fits only if it captures nothing.
Bytes Changed(BmpLayout layout, void (*change)(BmpLayout&))
{
    change(layout);
    return BuildBmp(layout);
}

// Resizes in either direction: past the end it adds zeros. A file of headers only has 54 bytes, so
// asking for 60 makes it six bytes longer; what matters there is that the pixels are far from
// complete.
Bytes Truncated(Bytes file, std::size_t size)
{
    file.resize(size);
    return file;
}

// A valid file of 74 bytes: 54 of headers, 16 of palette and one padded row. Each case changes one
// thing in it, so the reason can only come from that. Both layouts must stay above the table,
// which copies them while it is set up.
const BmpLayout kPlain = Indexed(8, 2, 1, kFourColours, {0, 1, 0, 0});
// With a 64-byte header the compression numbers 3 and 4 stand for Huffman and RLE24, not for bit
// fields and JPEG as after a 40-byte one.
const BmpLayout kOs2 = WithHeader(Direct(24, 1, {}, {1, 2, 3, 0}), 64);

// Patches the finished file. Given to BuildBmp as pixelOffset, a value such as 0xFFFFFF00 would
// make it grow the file to almost 4 GB.
Bytes WithOffsetField(Bytes file, std::uint32_t offset)
{
    PutLittleEndian(file, 10, offset, 4);
    return file;
}

// The numbers in the reasons are worked out from the file. Two 24-bit rows of one pixel need 54 +
// 4 + 3 = 61 bytes, the last row's padding not being asked for. The offset 0xFFFFFF00 is
// 4294967040, and a row of two 8-bit pixels brings the need to 4294967042, past 32 bits' worth of
// real data but still counted without wrapping. The lowest 32-bit height must be reported as
// 2147483648, which a 32-bit negation could not hold.
const RefusalCase kRefusalCases[] = {
    {"not BM", Bytes{'B', 'A', 0, 0}, "not a BMP file (it does not start with \"BM\")"},
    {"empty file", Bytes{}, "not a BMP file (it does not start with \"BM\")"},
    {"file header only", Truncated(BuildBmp(kPlain), 16), "truncated header"},
    {"info header cut short", Truncated(BuildBmp(kPlain), 40), "truncated header"},
    {"bit field masks cut short", Truncated(BuildBmp(Direct(16, 1, {0xF800, 0x07E0, 0x001F}, {})), 60),
     "truncated header"},
    {"header size", Changed(kPlain, [](BmpLayout& s) { s.headerSize = 20; }), "bad header size 20"},
    {"planes", Changed(kPlain, [](BmpLayout& s) { s.planes = 2; }), "bad planes count 2 (must be 1)"},
    {"bit count", Changed(kPlain, [](BmpLayout& s) { s.bits = 3; }), "bit count 3 is not supported"},
    {"bit count with bit fields", Changed(kPlain, [](BmpLayout& s) { s.compression = 3; }),
     "bit fields need 16 or 32 bits per pixel, not 8"},
    {"RLE8 of 4 bits", Changed(Rle(4, 1, 1, {}), [](BmpLayout& s) { s.compression = 1; }),
     "RLE8 compression needs 8 bits per pixel, not 4"},
    {"RLE4 of 8 bits", Changed(Rle(8, 1, 1, {}), [](BmpLayout& s) { s.compression = 2; }),
     "RLE4 compression needs 4 bits per pixel, not 8"},
    {"JPEG inside", Changed(kPlain, [](BmpLayout& s) { s.compression = 4; }),
     "JPEG compression inside BMP is not supported"},
    {"PNG inside", Changed(kPlain, [](BmpLayout& s) { s.compression = 5; }),
     "PNG compression inside BMP is not supported"},
    {"unknown compression", Changed(kPlain, [](BmpLayout& s) { s.compression = 11; }),
     "compression type 11 is not supported"},
    {"OS/2 Huffman", Changed(kOs2, [](BmpLayout& s) { s.compression = 3; }),
     "OS/2 Huffman compression is not supported"},
    {"OS/2 RLE24", Changed(kOs2, [](BmpLayout& s) { s.compression = 4; }), "OS/2 RLE24 compression is not supported"},
    {"width 0", Changed(kPlain, [](BmpLayout& s) { s.width = 0; }), "bad width 0"},
    {"negative width", Changed(kPlain, [](BmpLayout& s) { s.width = -2; }), "bad width -2"},
    {"height 0", Changed(kPlain, [](BmpLayout& s) { s.height = 0; }), "bad height 0"},
    {"above the pixel limit, in a 60-byte file",
     Truncated(Changed(Direct(24, 100000, {}, {}), [](BmpLayout& s) { s.height = 100000; }), 60),
     "image is 100000 x 100000 pixels, more than the 16777216 allowed"},
    {"top-down, just above the pixel limit", Changed(Direct(24, 4097, {}, {}), [](BmpLayout& s) { s.height = -4096; }),
     "image is 4097 x 4096 pixels, more than the 16777216 allowed"},
    {"tallest height", Changed(Direct(24, 1, {}, {}), [](BmpLayout& s) { s.height = INT32_MIN; }),
     "image is 1 x 2147483648 pixels, more than the 16777216 allowed"},
    {"pixel offset inside the headers", Changed(kPlain, [](BmpLayout& s) { s.pixelOffset = 20; }),
     "pixel data offset 20 points into the headers"},
    {"palette larger than the room before the pixels", Changed(kPlain, [](BmpLayout& s) { s.coloursUsed = 5; }),
     "a palette of 5 colours does not fit before the pixel data"},
    {"index past the palette", BuildBmp(Indexed(8, 2, 1, {0, 0}, {1, 2, 0, 0})),
     "palette index 2 is out of range (palette size 2)"},
    {"1-bit index past a one-colour palette", BuildBmp(Indexed(1, 2, 1, {0}, {0x40, 0, 0, 0})),
     "palette index 1 is out of range (palette size 1)"},
    {"OS/2 palette cut short by the pixel offset", BuildBmp(WithHeader(Indexed(8, 1, 1, {0, 0}, {2, 0, 0, 0}), 12)),
     "palette index 2 is out of range (palette size 2)"},
    {"pixel data cut short", Truncated(BuildBmp(WithHeight(Direct(24, 1, {}, {1, 2, 3, 0, 4, 5, 6, 0}), 2)), 60),
     "truncated pixel data (the file has 60 of the 61 bytes needed)"},
    {"pixel offset far past the end", WithOffsetField(BuildBmp(kPlain), 0xFFFFFF00),
     "truncated pixel data (the file has 74 of the 4294967042 bytes needed)"},
    {"RLE stored top row first", BuildBmp(WithHeight(Rle(8, 1, 1, {0x01, 0x00, 0x00, 0x01}), -1)),
     "RLE compressed pixels cannot be stored top row first"},
    {"RLE run past the row", BuildBmp(Rle(8, 2, 2, {0x00, 0x00, 0x03, 0x01, 0x00, 0x01})),
     "RLE run of 3 pixels at column 0 runs past the end of row 0"},
    {"RLE absolute run past the row", BuildBmp(Rle(4, 2, 1, {0x00, 0x03, 0x12, 0x30, 0x00, 0x01})),
     "RLE run of 3 pixels at column 0 runs past the end of row 0"},
    {"RLE run past the top row", BuildBmp(Rle(8, 1, 1, {0x01, 0x01, 0x00, 0x00, 0x01, 0x01, 0x00, 0x01})),
     "RLE data runs past the end of the image"},
    {"RLE end of line past the top row", BuildBmp(Rle(8, 1, 1, {0x00, 0x00, 0x00, 0x00, 0x00, 0x01})),
     "RLE data runs past the end of the image"},
    {"RLE delta past the row", BuildBmp(Rle(8, 2, 2, {0x00, 0x02, 0x03, 0x00, 0x00, 0x01})),
     "RLE delta moves outside the image"},
    {"RLE delta past the top row", BuildBmp(Rle(8, 2, 2, {0x00, 0x02, 0x00, 0x02, 0x00, 0x01})),
     "RLE delta moves outside the image"},
    {"RLE data without end of bitmap", BuildBmp(Rle(8, 1, 2, {0x01, 0x01, 0x00, 0x00, 0x01, 0x01})),
     "truncated RLE data (it ends without the end-of-bitmap code)"},
    {"RLE data cut inside a delta", BuildBmp(Rle(8, 4, 4, {0x00, 0x02, 0x01})),
     "truncated RLE data (it ends without the end-of-bitmap code)"},
    {"RLE index past the palette", BuildBmp(Rle(8, 1, 1, {0x01, 0x06, 0x00, 0x01})),
     "palette index 6 is out of range (palette size 6)"},
};

void PrintTo(const RefusalCase& row, std::ostream* out)
{
    *out << row.name;
}

class BmpReaderRefuses : public testing::TestWithParam<RefusalCase> { };

TEST_P(BmpReaderRefuses, WithTheReason)
{
    const RefusalCase& row = GetParam();
    const PictureOutcome decoded = DecodeBmp(row.file);
    EXPECT_FALSE(decoded);
    // The whole message is compared, so a change of wording in the reader has to be made in the
    // table as well.
    EXPECT_EQ(decoded.Message(), row.reason);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, BmpReaderRefuses, testing::ValuesIn(kRefusalCases));

// 8-bit channels take a shortcut past the widening arithmetic: every value
// must come out as the arithmetic gives it, with and without bit fields.
TEST(BmpReader, EightBitChannelsKeepEveryValueAsTheWideningGivesIt)
{
    // Scales to 0..255 with rounding. When the channel's own maximum is 255 the added 127 never
    // reaches the next value: 200 gives 51127 / 255, which is 200 again.
    const auto widened = [](std::uint32_t value) { return std::uint8_t((value * 255 + 127) / 255); };
    Bytes plain, fields;
    std::vector<std::uint32_t> expected;
    for (std::uint32_t v = 0; v < 256; ++v) {
        // Each channel runs through all 256 values in an order of its own, so exchanged channels
        // show up: v = 0 gives red 90, green 255, blue 0.
        const std::uint32_t r = v ^ 0x5a, g = 255 - v, b = v;
        // The row needs no padding, as 256 pixels of three bytes make 768, a multiple of four.
        plain.insert(plain.end(), {std::uint8_t(b), std::uint8_t(g), std::uint8_t(r)});
        fields.insert(fields.end(), {std::uint8_t(b), std::uint8_t(g), std::uint8_t(r), std::uint8_t(v)});
        expected.push_back(MakeArgb(255, widened(r), widened(g), widened(b)));
    }
    const PictureOutcome fromPlain = DecodeBmp(BuildBmp(Direct(24, 256, {}, plain)));
    ASSERT_TRUE(fromPlain) << fromPlain.Message();
    EXPECT_EQ(fromPlain.Value()->Pixels(), expected);
    // The fourth mask lies inside the 108-byte header and makes the fourth byte, v itself, the
    // alpha.
    const PictureOutcome fromFields =
        DecodeBmp(BuildBmp(Direct(32, 256, {0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000}, fields, 108)));
    ASSERT_TRUE(fromFields) << fromFields.Message();
    // The expected pixels were made opaque for the plain file, so their alpha is replaced by v
    // here.
    for (std::uint32_t v = 0; v < 256; ++v)
        EXPECT_EQ(fromFields.Value()->Pixels()[v], (expected[v] & 0xFFFFFF) | (widened(v) << 24)) << v;
}

// Plain 24-bit rows are read straight from their bytes; bit fields naming the
// same channels go through the masks. Both must give every pixel alike.
TEST(BmpReader, PlainTwentyFourBitRowsGiveWhatTheirMasksGive)
{
    // Rows of 7 pixels take 21 bytes and are padded to 24, rows of 5 take 15 and are padded to 16,
    // and rows of 4 take 12 and need none.
    const struct {
        const char* name;
        int width, height;
    } shapes[] = {{"rows padded, bottom row first", 7, 5}, {"rows padded, top row first", 5, -3}, {"no padding", 4, 4}};
    std::uint32_t random = 12345;
    // A linear congruential generator with a fixed start, so the same bytes come in each run. The
    // result is taken from bit 16 up because the lowest bits of such a generator repeat after a
    // few steps.
    const auto nextByte = [&random] {
        random = random * 1103515245u + 12345u;
        return std::uint8_t(random >> 16);
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::size_t rows = static_cast<std::size_t>(std::abs(shape.height));
        // Rounds the row up to a multiple of four bytes: for width 7, (21 + 3) / 4 * 4 is 24.
        const std::size_t stride = (std::size_t(shape.width) * 3 + 3) / 4 * 4;
        // The plain rows start as zeros, so their padding needs no writing; rows of 32-bit pixels
        // have none and are simply appended.
        Bytes plain(stride * rows), fields;
        for (std::size_t y = 0; y < rows; ++y)
            for (std::size_t x = 0; x < std::size_t(shape.width); ++x) {
                // Separate declarations fix the order in which the bytes are drawn.
                const std::uint8_t b = nextByte(), g = nextByte(), r = nextByte();
                std::uint8_t* at = plain.data() + stride * y + 3 * x;
                at[0] = b;
                at[1] = g;
                at[2] = r;
                // The fourth byte is random too: the file names only three masks, so it must not
                // reach the alpha.
                fields.insert(fields.end(), {b, g, r, nextByte()});
            }
        // Both files get the same height, sign included, so the stored rows land in the same order
        // and the pictures can be compared directly.
        const PictureOutcome fromPlain =
            DecodeBmp(BuildBmp(WithHeight(Direct(24, shape.width, {}, plain), shape.height)));
        const PictureOutcome fromMasks = DecodeBmp(
            BuildBmp(WithHeight(Direct(32, shape.width, {0xFF0000, 0x00FF00, 0x0000FF}, fields), shape.height)));
        ASSERT_TRUE(fromPlain) << fromPlain.Message();
        ASSERT_TRUE(fromMasks) << fromMasks.Message();
        EXPECT_EQ(fromPlain.Value()->Pixels(), fromMasks.Value()->Pixels());
    }
}

TEST(BmpReaderProbe, GivesTheSizeFromTheHeadersWithoutReadingThePixels)
{
    // Index 9 lies past the one-colour palette, so a decode would refuse this file; the probe
    // succeeds because it does not look at the pixels. The height of -2 must come out as 2.
    const Outcome<ImageSize> probe =
        ProbeBmp(BuildBmp(WithHeight(Indexed(8, 3, 2, {0}, {9, 9, 9, 0, 9, 9, 9, 0}), -2)));
    ASSERT_TRUE(probe) << probe.Message();
    EXPECT_EQ(probe.Value().width, 3);
    EXPECT_EQ(probe.Value().height, 2);
    // Only 46 bytes follow the headers, where a row of 300 pixels needs 900.
    const Outcome<ImageSize> cutShort = ProbeBmp(Truncated(BuildBmp(Direct(24, 300, {}, {})), 100));
    ASSERT_TRUE(cutShort) << "the pixels are the decode's to refuse: " << cutShort.Message();
    EXPECT_EQ(cutShort.Value().width, 300);
}

TEST(BmpReaderProbe, RefusesWhatTheHeadersShow)
{
    // The size limit is judged from the headers, so the probe gives the same reason as the decode
    // does.
    const Bytes huge = Truncated(Changed(Direct(24, 100000, {}, {}), [](BmpLayout& s) { s.height = 100000; }), 60);
    EXPECT_EQ(ProbeBmp(huge).Message(), "image is 100000 x 100000 pixels, more than the 16777216 allowed");
    // The signature is right but nothing follows it, which tells this case from a file that is no
    // BMP.
    EXPECT_EQ(ProbeBmp(Bytes{'B', 'M'}).Message(), "truncated header");
}

TEST(BmpReaderFile, DecodesAsFromMemory)
{
    TempDir dir;
    const Bytes file = BuildBmp(Indexed(8, 2, 2, kFourColours, {3, 2, 0, 0, 0, 1, 0, 0}));
    WriteAll(dir.File("p.bmp"), file);
    const PictureOutcome fromFile = DecodeBmpFile(dir.File("p.bmp"));
    ASSERT_TRUE(fromFile) << fromFile.Message();
    // The memory decode is covered by the tables above, so it can serve as the measure for the one
    // from a file.
    EXPECT_EQ(fromFile.Value()->Pixels(), DecodeBmp(file).Value()->Pixels());
    EXPECT_TRUE(ProbeBmpFile(dir.File("p.bmp")));
}

TEST(BmpReaderFile, RefusesWhatCannotBeOpened)
{
    TempDir dir;
    EXPECT_EQ(DecodeBmpFile(dir.File("missing.bmp")).Message(), "cannot be opened: No such file or directory");
    // A folder exists and yet must be refused at opening, with a reason of its own.
    EXPECT_EQ(DecodeBmpFile(dir.path().string()).Message(), "cannot be opened: Is a directory");
    EXPECT_EQ(ProbeBmpFile(dir.File("missing.bmp")).Message(), "cannot be opened: No such file or directory");
}

// Counts the reads a decode makes of a file in memory.
class CountingSource final : public ByteSource {
public:
    explicit CountingSource(const Bytes& bytes) : memory_(bytes) { }
    std::uint64_t Size() const override { return memory_.Size(); }
    // Counts before it passes the call on, so a read that fails counts as well.
    bool Read(std::uint64_t offset, std::span<std::uint8_t> dest) override
    {
        ++reads;
        return memory_.Read(offset, dest);
    }
    int reads = 0;

private:
    MemoryByteSource memory_;
};

// The pixels row by row as the file stores them, decoded one row at a time.
Pixels PlainIndexedPixels(const BmpLayout& layout)
{
    // Rows are padded to 32 bits: 37 pixels of 4 bits are 148 bits, (148 + 31) / 32 is 5, and the
    // row takes 20 bytes.
    const std::size_t stride = (std::size_t(layout.width) * layout.bits + 31) / 32 * 4;
    Pixels pixels(std::size_t(layout.width) * layout.height);
    for (int fileRow = 0; fileRow < layout.height; ++fileRow)
        for (int x = 0; x < layout.width; ++x) {
            const std::size_t bit = std::size_t(x) * layout.bits;
            const std::uint8_t byte = layout.pixels[stride * fileRow + bit / 8];
            // The leftmost pixel lies in the highest bits. With 4 bits, x = 0 shifts by 4 and x =
            // 1 by 0. A pixel cannot straddle two bytes, because the bit counts used here divide
            // 8.
            const unsigned index = (byte >> (8 - layout.bits - bit % 8)) & ((1u << layout.bits) - 1);
            // The first stored row is the bottom one and goes to the last row of the result. This
            // holds for positive heights only.
            pixels[std::size_t(layout.height - 1 - fileRow) * layout.width + x] = 0xFF000000 | layout.palette[index];
        }
    return pixels;
}

// Tall pictures are read in blocks of many rows, one row when a row is
// longer than a block; the last row may lack its padding in any of them.
TEST(BmpReaderBlocks, ManyRowsPerReadGiveThePixelsOfOneRowAtATime)
{
    // The first two files hold about 2400000 bytes of pixels, so three reads are enough only if
    // each brings some 800000 bytes. In the third a single row has 1100000 bytes, and its three
    // rows may take one read each.
    const struct {
        const char* name;
        int bits, width, height;
        bool lastPaddingCut;
        int mostReads; // besides the headers and the palette
    } shapes[] = {
        {"1 bit, one column of 600000 rows", 1, 1, 600000, false, 3},
        {"4 bits, rows across block ends, last padding cut", 4, 37, 120001, true, 3},
        {"8 bits, rows longer than a block", 8, 1100000, 3, true, 3},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        BmpLayout layout = Indexed(shape.bits, shape.width, shape.height, kFourColours, {});
        const std::size_t stride = (std::size_t(shape.width) * shape.bits + 31) / 32 * 4;
        layout.pixels.resize(stride * shape.height);
        // Scatters the bytes but keeps every index inside the four-colour palette: at 8 bits the
        // mask 0x03 leaves 0 to 3, at 4 bits 0x33 does so for both nibbles, and at 1 bit any byte
        // will do.
        for (std::size_t i = 0; i < layout.pixels.size(); ++i)
            layout.pixels[i] = std::uint8_t((i * 2654435761u) >> 13) & (shape.bits == 8 ? 0x03 : 0xFF) &
                               (shape.bits == 4 ? 0x33 : 0xFF);
        // Keeps only the bytes that hold pixels of the last row: for 37 pixels of 4 bits, 19 of
        // 20. At 8 bits the width of 1100000 is a multiple of four already, so nothing is taken
        // away.
        if (shape.lastPaddingCut)
            layout.pixels.resize(stride * (shape.height - 1) + (std::size_t(shape.width) * shape.bits + 7) / 8);
        // Built before the pixels are restored to full length, so that the file keeps the cut.
        const Bytes file = BuildBmp(layout);
        layout.pixels.resize(stride * shape.height); // what the plain decode reads past the cut is never used
        CountingSource source(file);
        const PictureOutcome decoded = DecodeBmp(source);
        ASSERT_TRUE(decoded) << decoded.Message();
        EXPECT_TRUE(decoded.Value()->Pixels() == PlainIndexedPixels(layout));
        // The 2 allows one read for the headers and one for the palette.
        EXPECT_LE(source.reads, 2 + shape.mostReads);
    }
}

// The sides are 64 bits wide so that the rows can ask for products that do not fit in 64 bits.
struct LimitCase {
    std::int64_t width;
    std::int64_t height;
    bool exceeds;
};

TEST(BmpReaderLimit, IsTheImagePixelLimitWithoutOverflow)
{
    // The limit itself is allowed: 4096 x 4096 is exactly 16777216. The rows with INT64_MAX catch
    // a plain multiplication, which would wrap to 1 for the square and to -2 for the double, both
    // seemingly below the limit.
    const LimitCase cases[] = {
        {4096, 4096, false},         {4097, 4096, true},
        {kMaxImagePixels, 1, false}, {kMaxImagePixels + 1, 1, true},
        {1, kMaxImagePixels, false}, {INT64_MAX, INT64_MAX, true},
        {INT64_MAX, 2, true},
    };
    for (const LimitCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
        EXPECT_EQ(ExceedsPixelLimit(row.width, row.height), row.exceeds);
    }
}

// Two pictures agree when their pixels do; two refusals agree when they give the same reason, and
// it must not be empty. One picture and one refusal do not match.
bool SameOutcome(const PictureOutcome& first, const PictureOutcome& second)
{
    if (first && second)
        return first.Value()->Pixels() == second.Value()->Pixels();
    return !first && !second && first.Message() == second.Message() && !first.Message().empty();
}

// Damaged files must be read or refused, never crash, hang or read memory
// they do not own, and give the same outcome each time.
TEST(BmpReaderRobustness, EveryOneByteChangeIsReadOrRefusedAlike)
{
    // The three differ in what a changed byte can hit: a compressed stream, masks with alpha in a
    // longer header, and the 12-byte header with its three-byte palette entries.
    const Bytes files[] = {
        BuildBmp(Rle(4, 5, 2, {0x00, 0x05, 0x12, 0x34, 0x50, 0x00, 0x00, 0x02, 0x01, 0x00, 0x02, 0x21, 0x00, 0x01})),
        BuildBmp(Direct(16, 3, {0x0F00, 0x00F0, 0x000F, 0xF000}, {0x00, 0x8F, 0x12, 0x34, 0x56, 0x78, 0, 0}, 108)),
        BuildBmp(WithHeader(Indexed(8, 2, 1, {0x102030, 0x405060}, {1, 0, 0, 0}), 12)),
    };
    for (const Bytes& original : files) {
        for (std::size_t at = 0; at < original.size(); ++at) {
            // Zero, small counts, both sides of the sign bit and all bits set: values that turn
            // sizes, offsets and run lengths into edge cases.
            for (int value : {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFF}) {
                // A fresh copy, so that the file differs from the original in this one byte at
                // most.
                Bytes file = original;
                file[at] = static_cast<std::uint8_t>(value);
                SCOPED_TRACE("byte " + std::to_string(at) + " = " + std::to_string(value));
                // Decoding twice brings out results that depend on leftover memory, since those
                // could differ between the calls.
                ASSERT_TRUE(SameOutcome(DecodeBmp(file), DecodeBmp(file)));
            }
        }
    }
}

TEST(BmpReaderRobustness, EveryCutIsRefused)
{
    // Even the shortest cut takes a byte of the closing 00 01, so no cut leaves a complete stream.
    // A plain picture would not do here, as it may lose the last row's padding and still decode.
    const Bytes file = BuildBmp(Rle(8, 4, 2, {0x04, 0x01, 0x00, 0x00, 0x00, 0x04, 0x01, 0x02, 0x03, 0x04, 0x00, 0x01}));
    // The whole file must decode first; otherwise the refusals below would say nothing about the
    // cuts.
    ASSERT_TRUE(DecodeBmp(file));
    for (std::size_t size = 0; size < file.size(); ++size) {
        SCOPED_TRACE("cut to " + std::to_string(size) + " bytes");
        EXPECT_FALSE(DecodeBmp(Truncated(file, size)));
    }
}

} // namespace
