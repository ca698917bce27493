#include "imageio/palette_pictures.h"

#include "base/file_read.h"
#include "bmp/bmp_reader.h"
#include "imageio/image_file_decoder.h"
#include "imageio/indexed_picture_file.h"
#include "palette/palette_codecs.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kSwatchCells = 16; // cells a side
constexpr int kWrittenCell = 16; // pixels a side of a written cell
constexpr int kWrittenSide = kSwatchCells * kWrittenCell;

std::uint8_t CellAt(int x, int y)
{
    return std::uint8_t(y / kWrittenCell * kSwatchCells + x / kWrittenCell);
}

// The colour table, or an empty one where the picture has none.
using ColourTable = std::vector<RGB>;

// Decodes the picture for its cells; where it is no swatch, its colour table
// serves.
Outcome<PaletteParse> ReadPicture(const std::string& path, const ColourTable& table)
{
    // The picture readers take the file again, and a pipe's bytes are gone.
    if (IsPipe(path))
        return Refusal{"a picture's palette is read from its file, not from a pipe"};
    const ImageFileOutcome decode = DecodeImageFile(path);
    if (decode)
        if (std::optional<std::vector<RGB>> cells = SwatchColours(*decode.Value()))
            return PaletteParse{std::move(*cells), {}};
    if (!table.empty())
        return PaletteParse{table, {}};
    if (!decode) {
        // The decoder names the file itself; the reader adds the name again.
        const std::string prefix = path + ": ";
        const std::string& message = decode.Message();
        return Refusal{message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message};
    }
    return Refusal{"a picture without a colour table must be a swatch: square, 16 x 16 cells of one colour each"};
}

// PNG: the 8-byte signature, then chunks.
constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool RecognisesPng(std::span<const std::uint8_t> bytes, std::string_view)
{
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// The colour table of an indexed BMP or PNG, or none.
ColourTable IndexedColourTable(const std::string& path)
{
    const IndexedPictureOutcome read = ReadIndexedPictureFile(path);
    return read ? read.Value()->colours : ColourTable{};
}

Outcome<PaletteParse> ReadIndexedPicture(std::span<const std::uint8_t>, const std::string& path)
{
    return ReadPicture(path, IndexedColourTable(path));
}

// GIF: "GIF87a" or "GIF89a", the screen's width and height (2 each,
// little-endian), a flags byte (bit 7: a global colour table follows, bits
// 0-2: it holds 2^(n+1) colours), two more bytes, then the table of red,
// green, blue. Without one, the first picture's own table: blocks of
// extensions (0x21, a label, sub-blocks ending in an empty one) until a
// picture (0x2C, 8 bytes of place and size, flags as above).
bool RecognisesGif(std::span<const std::uint8_t> bytes, std::string_view)
{
    return bytes.size() >= 6 && (std::equal(bytes.begin(), bytes.begin() + 6, "GIF87a") ||
                                 std::equal(bytes.begin(), bytes.begin() + 6, "GIF89a"));
}

ColourTable GifTableAt(std::span<const std::uint8_t> bytes, std::size_t at, std::uint8_t flags)
{
    const std::size_t count = std::size_t(2) << (flags & 7);
    if (!(flags & 0x80) || at + 3 * count > bytes.size())
        return {};
    ColourTable table;
    for (std::size_t i = 0; i < count; ++i)
        table.push_back(RGB{bytes[at + 3 * i], bytes[at + 3 * i + 1], bytes[at + 3 * i + 2]});
    return table;
}

ColourTable GifColourTable(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 13)
        return {};
    if (bytes[10] & 0x80)
        return GifTableAt(bytes, 13, bytes[10]);
    std::size_t at = 13;
    while (at < bytes.size()) {
        if (bytes[at] == 0x2C)
            return at + 10 <= bytes.size() ? GifTableAt(bytes, at + 10, bytes[at + 9]) : ColourTable{};
        if (bytes[at] != 0x21 || at + 2 > bytes.size())
            return {};
        at += 2;
        while (at < bytes.size() && bytes[at] != 0)
            at += 1 + bytes[at];
        ++at;
    }
    return {};
}

Outcome<PaletteParse> ReadGif(std::span<const std::uint8_t> bytes, const std::string& path)
{
    return ReadPicture(path, GifColourTable(bytes));
}

bool RecognisesBmp(std::span<const std::uint8_t> bytes, std::string_view)
{
    return HasBmpSignature(bytes) && ProbeBmp(bytes);
}

void PutLittle(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(std::uint8_t(value >> (8 * i)));
}

// The swatch as an indexed picture: 16-pixel cells, each its entry's index.
IndexedPicture SwatchPicture(const PaletteEntries& entries)
{
    IndexedPicture picture{kWrittenSide, kWrittenSide, {}, {entries.begin(), entries.end()}};
    for (int y = 0; y < kWrittenSide; ++y)
        for (int x = 0; x < kWrittenSide; ++x)
            picture.indices.push_back(CellAt(x, y));
    return picture;
}

PaletteBytes WriteIndexedPicture(const PaletteEntries& entries, PictureFormat format)
{
    std::optional<std::vector<std::uint8_t>> bytes = IndexedPictureFileBytes(SwatchPicture(entries), format);
    if (!bytes)
        return {{}, std::string("this build of Hueloom writes no ") + FormatName(format) + " pictures"};
    return {std::move(*bytes), {}};
}

PaletteBytes WriteBmp(const PaletteEntries& entries)
{
    return WriteIndexedPicture(entries, PictureFormat::Bmp);
}

PaletteBytes WritePng(const PaletteEntries& entries)
{
    return WriteIndexedPicture(entries, PictureFormat::Png);
}

// Packs codes of a fixed width into bytes, lowest bit first, as GIF's LZW
// data is.
class CodePacker {
public:
    void Put(unsigned code, int width)
    {
        bits_ |= code << count_;
        count_ += width;
        while (count_ >= 8) {
            bytes_.push_back(std::uint8_t(bits_));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    std::vector<std::uint8_t> Finish()
    {
        if (count_ > 0)
            bytes_.push_back(std::uint8_t(bits_));
        return std::move(bytes_);
    }

private:
    std::vector<std::uint8_t> bytes_;
    unsigned bits_ = 0;
    int count_ = 0;
};

// A GIF89a of the swatch: the palette as its global colour table, one
// picture of 256 x 256 pixels. Its LZW data sends every pixel as its own
// 9-bit code and a clear code before the decoder's table would need wider
// codes: no compression, but a few lines any decoder reads.
PaletteBytes WriteGif(const PaletteEntries& entries)
{
    constexpr unsigned kClear = 256;
    constexpr unsigned kEnd = 257;
    constexpr int kCodeWidth = 9;
    // After a clear, each pixel but the first adds an entry from 258 on;
    // at 512 the codes would widen to 10 bits.
    constexpr int kPixelsPerClear = 250;
    std::vector<std::uint8_t> bytes{'G', 'I', 'F', '8', '9', 'a'};
    PutLittle(bytes, kWrittenSide, 2);
    PutLittle(bytes, kWrittenSide, 2);
    bytes.insert(bytes.end(), {0xF7, 0, 0}); // a global table of 256 colours of 8 bits
    for (const RGB& colour : entries)
        bytes.insert(bytes.end(), {colour.r, colour.g, colour.b});
    bytes.push_back(0x2C);
    for (const std::uint32_t value : {0u, 0u, std::uint32_t(kWrittenSide), std::uint32_t(kWrittenSide)})
        PutLittle(bytes, value, 2);
    bytes.insert(bytes.end(), {0, 8}); // no local table; LZW codes start from 8 bits
    CodePacker codes;
    for (int pixel = 0; pixel < kWrittenSide * kWrittenSide; ++pixel) {
        if (pixel % kPixelsPerClear == 0)
            codes.Put(kClear, kCodeWidth);
        codes.Put(CellAt(pixel % kWrittenSide, pixel / kWrittenSide), kCodeWidth);
    }
    codes.Put(kEnd, kCodeWidth);
    const std::vector<std::uint8_t> data = codes.Finish();
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t size = std::min<std::size_t>(255, data.size() - at);
        bytes.push_back(std::uint8_t(size));
        bytes.insert(bytes.end(), data.begin() + at, data.begin() + at + size);
    }
    bytes.insert(bytes.end(), {0, 0x3B});
    return {bytes, {}};
}

const PaletteCodec kPngPaletteCodec{"png",
                                    ".png",
                                    "PNG picture: a swatch of 16 x 16 cells or an indexed PNG's colours",
                                    RecognisesPng,
                                    ReadIndexedPicture,
                                    WritePng};
const PaletteCodec kBmpPaletteCodec{"bmp",
                                    ".bmp",
                                    "BMP picture: a swatch of 16 x 16 cells or an indexed BMP's colours",
                                    RecognisesBmp,
                                    ReadIndexedPicture,
                                    WriteBmp};
const PaletteCodec kGifPaletteCodec{
    "gif", ".gif", "GIF picture: a swatch of 16 x 16 cells or the GIF's colours", RecognisesGif, ReadGif, WriteGif};

} // namespace

std::optional<std::vector<RGB>> SwatchColours(const Image& image)
{
    const int side = image.Width();
    if (side != image.Height() || side == 0 || side % kSwatchCells != 0)
        return std::nullopt;
    const int cell = side / kSwatchCells;
    std::vector<RGB> colours;
    for (int entry = 0; entry < kPaletteEntries; ++entry) {
        const int left = entry % kSwatchCells * cell;
        const int top = entry / kSwatchCells * cell;
        const RGB colour = RgbOf(image.Pixel(left, top));
        for (int y = top; y < top + cell; ++y)
            for (int x = left; x < left + cell; ++x)
                if (RgbOf(image.Pixel(x, y)) != colour)
                    return std::nullopt;
        colours.push_back(colour);
    }
    return colours;
}

PaletteCodecs AllPaletteCodecs()
{
    static const std::vector<const PaletteCodec*> codecs = [] {
        const PaletteCodecs core = CorePaletteCodecs();
        std::vector<const PaletteCodec*> all{core.front(), &kPngPaletteCodec, &kGifPaletteCodec, &kBmpPaletteCodec};
        all.insert(all.end(), core.begin() + 1, core.end());
        return all;
    }();
    return codecs;
}
