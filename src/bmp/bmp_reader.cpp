#include "bmp/bmp_reader.h"

#include "base/outcome.h"
#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_palette.h"
#include "bmp/bmp_rle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <vector>

// The BMP files this reader reads. Numbers are little-endian; offsets count
// from the start of the file.
//
// File header
//    0  2  "BM"
//    2  4  file size                        ignored: writers get it wrong
//    6  4  reserved                         ignored: OS/2 keeps a hotspot there
//   10  4  offset of the pixel data
// Info header; its first field is its size S
//   S = 12, OS/2 1.x:
//   14  4  S
//   18  2  width                            > 0
//   20  2  height                           > 0, bottom row first
//   22  2  planes                           1
//   24  2  bits per pixel                   1, 2, 4, 8, 16, 24, 32
//   S = 16, 40, 52, 56, 64, 108, 124: OS/2 2.x short, Windows info, V2, V3,
//   OS/2 2.x full, V4, V5; fields past the header's end read as 0
//   14  4  S
//   18  4  width                            > 0
//   22  4  height                           > 0 bottom row first, < 0 top row first
//   26  2  planes                           1
//   28  2  bits per pixel                   1, 2, 4, 8, 16, 24, 32
//   30  4  compression                      0 none, 1 RLE8, 2 RLE4, 3 bit fields,
//                                           6 bit fields with alpha (JPEG 4 and PNG 5
//                                           refused; OS/2 2.x Huffman 3, RLE24 4 refused)
//   34  4  pixel data size                  RLE: the data's length (0: to the end of
//                                           the file); otherwise ignored
//   38  8  pixels per metre, x and y        ignored
//   46  4  palette entries used             0: 2^bits, or as many as fit before the pixels
//   50  4  important colours                ignored
//   54 12  red, green, blue masks           with bit fields: in the header when S >= 52,
//                                           else right after it
//   66  4  alpha mask                       with bit fields when S >= 56; with compression
//                                           6 also right after a shorter header
//   70     rest of V4 and V5                ignored: colour space, gamma and ICC profile;
//                                           colours are taken as stored
// Palette, right after the header and any masks: blue, green, red per entry,
// plus one unused byte except in OS/2 1.x files. Only indexed files use it.
// Pixel data, at its offset:
//   rows of ((width * bits + 31) / 32) * 4 bytes, the last row's padding optional;
//   1, 2, 4, 8 bits: palette indices, leftmost pixel in the highest bits;
//   16 and 32 bits: one value per pixel, split by the masks (without bit
//   fields 5-5-5 or 8-8-8, and no alpha: a fourth byte of a 32-bit pixel is
//   not alpha unless an alpha mask says so); 24 bits: blue, green, red;
//   RLE8 and RLE4: see bmp_rle.cpp.
// A channel of n bits with value v becomes round(v * 255 / (2^n - 1)), so that
// its full value is 255. A picture without alpha is opaque.

namespace {

constexpr std::uint64_t kFileHeaderBytes = 14;
constexpr std::uint64_t kMasksOffset = 54;
constexpr std::uint64_t kLongestHeaders = kFileHeaderBytes + 124;

enum Compression : std::uint32_t { kNone = 0, kRle8, kRle4, kBitFields, kJpeg, kPng, kAlphaBitFields };
// The same numbers mean other things in OS/2 2.x headers.
enum Os2Compression : std::uint32_t { kOs2Huffman = 3, kOs2Rle24 = 4 };

enum class Coding { Indexed, Direct, Rle };

[[noreturn]] void Refuse(const std::string& reason)
{
    throw Refusal{reason};
}

// One colour channel of a direct-colour pixel, widened to 8 bits.
class Channel {
public:
    explicit Channel(std::uint32_t mask = 0)
        : mask_(mask),
          shift_(mask ? std::countr_zero(mask) : 0),
          max_(mask >> shift_)
    {
    }

    bool Present() const { return mask_ != 0; }
    std::uint32_t Mask() const { return mask_; }
    std::uint8_t Widen(std::uint32_t pixel) const
    {
        const std::uint64_t value = (pixel & mask_) >> shift_;
        // An 8-bit channel widens to itself; sparing the division makes
        // 24- and 32-bit pictures several times faster to read.
        if (max_ == 255)
            return static_cast<std::uint8_t>(value);
        return static_cast<std::uint8_t>((value * 255 + max_ / 2) / max_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint64_t max_;
};

struct ChannelMasks {
    Channel red, green, blue, alpha;

    std::uint32_t Argb(std::uint32_t pixel) const
    {
        const auto part = [pixel](const Channel& channel, std::uint8_t absent) {
            return channel.Present() ? channel.Widen(pixel) : absent;
        };
        return MakeArgb(part(alpha, 255), part(red, 0), part(green, 0), part(blue, 0));
    }

    // Blue in the lowest byte, then green and red, without alpha.
    bool AreThePlainOnes() const
    {
        return red.Mask() == 0xFF0000 && green.Mask() == 0x00FF00 && blue.Mask() == 0x0000FF && !alpha.Present();
    }
};

// Everything the headers say that decoding the pixels needs.
struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    Coding coding = Coding::Indexed;
    std::uint64_t pixelOffset = 0;
    std::uint64_t pixelEnd = 0; // RLE: where its data ends
    BmpPalette palette;
    ChannelMasks masks;
};

// The header fields, read as 0 past the end of the headers.
class HeaderBytes {
public:
    explicit HeaderBytes(ByteSource& source)
    {
        bytes_.resize(static_cast<std::size_t>(std::min(source.Size(), kLongestHeaders)));
        if (!source.Read(0, bytes_))
            Refuse("the file could not be read");
        end_ = bytes_.size();
    }

    std::span<const std::uint8_t> Bytes() const { return bytes_; }
    // Makes fields from end on read as 0; refuses a file shorter than that.
    void EndAt(std::uint64_t end)
    {
        if (end > bytes_.size())
            Refuse("truncated header");
        end_ = static_cast<std::size_t>(end);
    }
    std::uint32_t U16(std::size_t offset) const { return Field(offset, 2); }
    std::uint32_t U32(std::size_t offset) const { return Field(offset, 4); }
    std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

private:
    std::uint32_t Field(std::size_t offset, std::size_t size) const
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            if (offset + i < end_)
                value |= std::uint32_t(bytes_[offset + i]) << (8 * i);
        return value;
    }

    std::vector<std::uint8_t> bytes_;
    std::size_t end_ = 0;
};

// The header fields this reader uses, whatever the header's kind.
struct InfoHeader {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = kNone;
    std::uint32_t dataSize = 0;
    std::uint32_t coloursUsed = 0;
    std::array<std::uint32_t, 4> masks{}; // red, green, blue, alpha
    std::uint64_t pixelOffset = 0;
    std::uint64_t headersEnd = 0; // where the palette starts

    bool IsOs2Core() const { return size == 12; }
    bool IsOs2Extended() const { return size == 16 || size == 64; }
    bool HasBitFields() const { return compression == kBitFields || compression == kAlphaBitFields; }
};

bool IsKnownHeaderSize(std::uint32_t size)
{
    constexpr std::array<std::uint32_t, 8> known{12, 16, 40, 52, 56, 64, 108, 124};
    return std::find(known.begin(), known.end(), size) != known.end();
}

// How many masks follow from offset 54, in the header or after it.
int MaskCount(const InfoHeader& info)
{
    if (info.compression == kAlphaBitFields)
        return 4;
    if (info.compression == kBitFields)
        return info.size >= 56 ? 4 : 3;
    return 0;
}

InfoHeader ReadInfoHeader(ByteSource& source)
{
    HeaderBytes header(source);
    if (!HasBmpSignature(header.Bytes()))
        Refuse("not a BMP file (it does not start with \"BM\")");
    header.EndAt(kFileHeaderBytes + 4);
    InfoHeader info;
    info.size = header.U32(14);
    if (!IsKnownHeaderSize(info.size))
        Refuse("bad header size " + std::to_string(info.size));
    info.headersEnd = kFileHeaderBytes + info.size;
    header.EndAt(info.headersEnd);
    info.pixelOffset = header.U32(10);
    if (info.IsOs2Core()) {
        info.width = header.U16(18);
        info.height = header.U16(20);
        info.planes = header.U16(22);
        info.bitsPerPixel = header.U16(24);
        return info;
    }
    info.width = header.I32(18);
    info.height = header.I32(22);
    info.planes = header.U16(26);
    info.bitsPerPixel = header.U16(28);
    info.compression = header.U32(30);
    info.dataSize = header.U32(34);
    info.coloursUsed = header.U32(46);
    if (info.IsOs2Extended())
        return info;
    const int maskCount = MaskCount(info);
    info.headersEnd = std::max(info.headersEnd, kMasksOffset + 4 * maskCount);
    header.EndAt(info.headersEnd);
    for (int i = 0; i < maskCount; ++i)
        info.masks[i] = header.U32(kMasksOffset + 4 * i);
    return info;
}

Coding CodingOf(const InfoHeader& info)
{
    const std::uint32_t bits = info.bitsPerPixel;
    const std::string bitsText = std::to_string(bits);
    if (info.IsOs2Extended() && info.compression == kOs2Huffman)
        Refuse("OS/2 Huffman compression is not supported");
    if (info.IsOs2Extended() && info.compression == kOs2Rle24)
        Refuse("OS/2 RLE24 compression is not supported");
    switch (info.compression) {
    case kNone:
        if (bits == 1 || bits == 2 || bits == 4 || bits == 8)
            return Coding::Indexed;
        if (bits == 16 || bits == 24 || bits == 32)
            return Coding::Direct;
        Refuse("bit count " + bitsText + " is not supported");
    case kRle8:
    case kRle4: {
        const std::uint32_t needed = info.compression == kRle8 ? 8 : 4;
        if (bits != needed)
            Refuse("RLE" + std::to_string(needed) + " compression needs " + std::to_string(needed) +
                   " bits per pixel, not " + bitsText);
        return Coding::Rle;
    }
    case kBitFields:
    case kAlphaBitFields:
        if (bits != 16 && bits != 32)
            Refuse("bit fields need 16 or 32 bits per pixel, not " + bitsText);
        return Coding::Direct;
    case kJpeg:
        Refuse("JPEG compression inside BMP is not supported");
    case kPng:
        Refuse("PNG compression inside BMP is not supported");
    default:
        Refuse("compression type " + std::to_string(info.compression) + " is not supported");
    }
}

void CheckDimensions(const InfoHeader& info, bool rle)
{
    if (info.width <= 0)
        Refuse("bad width " + std::to_string(info.width));
    if (info.height == 0)
        Refuse("bad height 0");
    const std::int64_t rows = info.height < 0 ? -info.height : info.height;
    if (ExceedsPixelLimit(info.width, rows))
        Refuse(PixelLimitReason(info.width, rows));
    if (rle && info.height < 0)
        Refuse("RLE compressed pixels cannot be stored top row first");
}

BmpPalette ReadPalette(ByteSource& source, const InfoHeader& info)
{
    const std::uint64_t entryBytes = info.IsOs2Core() ? 3 : 4;
    const std::uint64_t room = (info.pixelOffset - info.headersEnd) / entryBytes;
    if (info.coloursUsed > room)
        Refuse("a palette of " + std::to_string(info.coloursUsed) + " colours does not fit before the pixel data");
    const std::uint64_t indices = std::uint64_t(1) << info.bitsPerPixel;
    const std::uint64_t count =
        info.coloursUsed ? std::min<std::uint64_t>(info.coloursUsed, indices) : std::min(indices, room);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count * entryBytes));
    if (!source.Read(info.headersEnd, bytes))
        Refuse("truncated palette");
    std::vector<std::uint32_t> colours;
    for (std::size_t at = 0; at < bytes.size(); at += entryBytes)
        colours.push_back(MakeArgb(255, bytes[at + 2], bytes[at + 1], bytes[at]));
    return BmpPalette(std::move(colours));
}

ChannelMasks MasksOf(const InfoHeader& info)
{
    if (info.HasBitFields())
        return {Channel(info.masks[0]), Channel(info.masks[1]), Channel(info.masks[2]), Channel(info.masks[3])};
    if (info.bitsPerPixel == 16)
        return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F), Channel()};
    return {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF), Channel()};
}

std::uint64_t RowStride(const Layout& layout)
{
    return (std::uint64_t(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
}

std::uint64_t RowPixelBytes(const Layout& layout)
{
    return (std::uint64_t(layout.width) * layout.bitsPerPixel + 7) / 8;
}

// The size has been checked against the pixel limit before, so none of the
// products here can overflow 64 bits.
void CheckPixelDataPresent(const Layout& layout, std::uint64_t fileSize)
{
    const std::uint64_t needed =
        layout.pixelOffset + RowStride(layout) * std::uint64_t(layout.height - 1) + RowPixelBytes(layout);
    if (needed > fileSize)
        Refuse("truncated pixel data (the file has " + std::to_string(fileSize) + " of the " + std::to_string(needed) +
               " bytes needed)");
}

Layout ReadLayout(ByteSource& source)
{
    const InfoHeader info = ReadInfoHeader(source);
    if (info.planes != 1)
        Refuse("bad planes count " + std::to_string(info.planes) + " (must be 1)");
    Layout layout;
    layout.coding = CodingOf(info);
    CheckDimensions(info, layout.coding == Coding::Rle);
    layout.width = static_cast<int>(info.width);
    layout.height = static_cast<int>(info.height < 0 ? -info.height : info.height);
    layout.topDown = info.height < 0;
    layout.bitsPerPixel = static_cast<int>(info.bitsPerPixel);
    layout.pixelOffset = info.pixelOffset;
    if (info.pixelOffset < info.headersEnd)
        Refuse("pixel data offset " + std::to_string(info.pixelOffset) + " points into the headers");
    if (layout.coding == Coding::Rle)
        layout.pixelEnd = info.dataSize ? info.pixelOffset + info.dataSize : source.Size();
    else
        CheckPixelDataPresent(layout, source.Size());
    if (layout.coding == Coding::Direct)
        layout.masks = MasksOf(info);
    else
        layout.palette = ReadPalette(source, info);
    return layout;
}

void DecodeIndexedRow(std::span<const std::uint8_t> row, const Layout& layout, Image& image, int y)
{
    const int bits = layout.bitsPerPixel;
    const unsigned indexMask = (1u << bits) - 1;
    for (int x = 0; x < layout.width; ++x) {
        const std::size_t bit = std::size_t(x) * bits;
        const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & indexMask;
        image.SetPixel(x, y, layout.palette.Colour(index));
    }
}

// The common 24-bit row, read straight from its bytes: what the masks give
// for it, several times faster.
void DecodePlainRgbRow(std::span<const std::uint8_t> row, int width, Image& image, int y)
{
    const std::span<std::uint32_t> pixels =
        std::span(image.Pixels()).subspan(std::size_t(y) * width, static_cast<std::size_t>(width));
    for (std::size_t x = 0; x < pixels.size(); ++x) {
        const std::uint8_t* bytes = row.data() + 3 * x;
        pixels[x] = MakeArgb(255, bytes[2], bytes[1], bytes[0]);
    }
}

void DecodeDirectRow(std::span<const std::uint8_t> row, const Layout& layout, Image& image, int y)
{
    if (layout.bitsPerPixel == 24 && layout.masks.AreThePlainOnes()) {
        DecodePlainRgbRow(row, layout.width, image, y);
        return;
    }
    const int bytesPerPixel = layout.bitsPerPixel / 8;
    for (int x = 0; x < layout.width; ++x) {
        std::uint32_t pixel = 0;
        for (int i = 0; i < bytesPerPixel; ++i)
            pixel |= std::uint32_t(row[std::size_t(x) * bytesPerPixel + i]) << (8 * i);
        image.SetPixel(x, y, layout.masks.Argb(pixel));
    }
}

// Rows are read from the file this many bytes at a time (or one row, when a
// row is longer), so that a tall picture costs few reads.
constexpr std::uint64_t kRowBlockBytes = 1 << 20;

void DecodeRow(std::span<const std::uint8_t> row, const Layout& layout, Image& image, int fileRow)
{
    const int y = layout.topDown ? fileRow : layout.height - 1 - fileRow;
    if (layout.coding == Coding::Indexed)
        DecodeIndexedRow(row, layout, image, y);
    else
        DecodeDirectRow(row, layout, image, y);
}

void DecodeRows(ByteSource& source, const Layout& layout, Image& image)
{
    const std::uint64_t stride = RowStride(layout);
    const std::uint64_t rowBytes = RowPixelBytes(layout);
    const int rowsPerBlock = static_cast<int>(std::clamp<std::uint64_t>(kRowBlockBytes / stride, 1, layout.height));
    // The last row of the file need not carry its padding.
    const auto blockBytes = [&](int rows) { return static_cast<std::size_t>(stride * (rows - 1) + rowBytes); };
    // Not cleared first: each block is read in whole before it is used.
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(blockBytes(rowsPerBlock));
    for (int first = 0; first < layout.height; first += rowsPerBlock) {
        const int rows = std::min(rowsPerBlock, layout.height - first);
        const std::span<std::uint8_t> block(buffer.get(), blockBytes(rows));
        if (!source.Read(layout.pixelOffset + stride * first, block))
            Refuse("the pixel data could not be read");
        for (int i = 0; i < rows; ++i)
            DecodeRow(std::span(block).subspan(static_cast<std::size_t>(stride * i), rowBytes), layout, image,
                      first + i);
    }
}

} // namespace

bool HasBmpSignature(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

PictureOutcome DecodeBmpFile(const std::string& path)
{
    std::string error;
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path, error);
    if (!file)
        return Refusal{error};
    return DecodeBmp(*file);
}

PictureOutcome DecodeBmp(std::span<const std::uint8_t> bytes)
{
    MemoryByteSource source(bytes);
    return DecodeBmp(source);
}

PictureOutcome DecodeBmp(ByteSource& source)
{
    return RefusalsCaught([&source]() -> PictureOutcome {
        const Layout layout = ReadLayout(source);
        auto image = std::make_shared<Image>(layout.width, layout.height);
        if (layout.coding == Coding::Rle) {
            ByteStream data(source, layout.pixelOffset, layout.pixelEnd);
            DecodeRle(data, layout.bitsPerPixel, layout.palette, *image);
        } else {
            DecodeRows(source, layout, *image);
        }
        return std::shared_ptr<const Image>(std::move(image));
    });
}

IndexedPictureOutcome DecodeBmpIndices(ByteSource& source)
{
    return RefusalsCaught([&source]() -> IndexedPictureOutcome {
        Layout layout = ReadLayout(source);
        if (layout.coding == Coding::Direct)
            Refuse("it is not an indexed picture (" + std::to_string(layout.bitsPerPixel) + " bits per pixel)");
        // Each index decodes to itself in the lowest byte, through a table as
        // long as the file's, so that an index past it is refused as always.
        auto picture = std::make_shared<IndexedPicture>();
        std::vector<std::uint32_t> identity;
        for (unsigned i = 0; i < layout.palette.Size(); ++i) {
            const std::uint32_t colour = layout.palette.Colour(i);
            picture->colours.push_back(
                RGB{std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour)});
            identity.push_back(MakeArgb(255, 0, 0, std::uint8_t(i)));
        }
        layout.palette = BmpPalette(std::move(identity));
        Image image(layout.width, layout.height);
        if (layout.coding == Coding::Rle) {
            ByteStream data(source, layout.pixelOffset, layout.pixelEnd);
            DecodeRle(data, layout.bitsPerPixel, layout.palette, image);
        } else {
            DecodeRows(source, layout, image);
        }
        picture->width = layout.width;
        picture->height = layout.height;
        picture->indices.reserve(image.Pixels().size());
        for (const std::uint32_t pixel : image.Pixels())
            picture->indices.push_back(std::uint8_t(pixel));
        return std::shared_ptr<const IndexedPicture>(std::move(picture));
    });
}

Outcome<ImageSize> ProbeBmpFile(const std::string& path)
{
    std::string error;
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path, error);
    if (!file)
        return Refusal{error};
    return ProbeBmp(*file);
}

Outcome<ImageSize> ProbeBmp(std::span<const std::uint8_t> bytes)
{
    MemoryByteSource source(bytes);
    return ProbeBmp(source);
}

Outcome<ImageSize> ProbeBmp(ByteSource& source)
{
    // The headers alone: pixel data that is short or broken is the decode's
    // to refuse, so that a use needing one size can refuse another at once.
    return RefusalsCaught([&source]() -> Outcome<ImageSize> {
        const InfoHeader info = ReadInfoHeader(source);
        CheckDimensions(info, CodingOf(info) == Coding::Rle);
        return ImageSize{static_cast<int>(info.width), static_cast<int>(info.height < 0 ? -info.height : info.height)};
    });
}

bool ExceedsPixelLimit(std::int64_t width, std::int64_t height)
{
    // Divides instead of multiplying, so that no size can overflow.
    return width > 0 && height > 0 && width > kMaxImagePixels / height;
}

std::string PixelLimitReason(std::int64_t width, std::int64_t height)
{
    return "image is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the " +
           std::to_string(kMaxImagePixels) + " allowed";
}
