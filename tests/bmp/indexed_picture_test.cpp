/*
 * Checks that an indexed BMP decodes to the palette indices stored in it, not merely to the right
 * colours. One test writes generated pictures and reads them back, both as indices and through the
 * ordinary colour decoder. The others hand-build small files with Layout and BuildBmp and run them
 * through IndicesOf, comparing either the indices or the exact error message. Palettes with
 * repeated colours run through the accepted cases, so a decoder that matched colours back to
 * indices would fail.
 */
#include "bmp/indexed_picture.h"

#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_file_builder.h"
#include "bmp/bmp_reader.h"

#include <gtest/gtest.h>

namespace {

IndexedPictureOutcome IndicesOf(const Bytes& file)
{
    MemoryByteSource source(file);
    return DecodeBmpIndices(source);
}

// width x height indices running through every value, and a table whose
// colours repeat, so that no index could be found again from its colour.
IndexedPicture Numbered(int width, int height)
{
    IndexedPicture picture{width, height, {}, {}};
    // The cast keeps the low eight bits: pixel 37 gives 259 + 12 = 271, stored as 15.
    for (int at = 0; at < width * height; ++at)
        picture.indices.push_back(static_cast<std::uint8_t>(at * 7 + at / 3));
    // The colours repeat every 15 entries, so 0 and 15 are both {0, 0, 9}.
    for (int i = 0; i < 256; ++i)
        picture.colours.push_back({std::uint8_t(i % 5 * 60), std::uint8_t(i % 3), 9});
    return picture;
}

TEST(IndexedBmp, WrittenPicturesReadBackAsTheirIndicesAndTheirColours)
{
    // These widths need 3, 1, 0 and 3 bytes of row padding.
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{4, 5}, std::pair{37, 11}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const IndexedPicture picture = Numbered(width, height);
        const Bytes file = IndexedBmpBytes(picture);
        // Headers take 54 bytes, 256 table entries of four bytes take 1024, and rows are padded to
        // multiples of four: 37 x 11 adds 40 * 11 = 440.
        EXPECT_EQ(file.size(), 54 + 1024 + std::size_t((width + 3) / 4 * 4 * height));
        const IndexedPictureOutcome indices = IndicesOf(file);
        ASSERT_TRUE(indices) << indices.Message();
        EXPECT_EQ(indices.Value()->width, width);
        EXPECT_EQ(indices.Value()->height, height);
        EXPECT_EQ(indices.Value()->indices, picture.indices);
        EXPECT_EQ(indices.Value()->colours, picture.colours);
        // And any reader sees the colours the indices name.
        const PictureOutcome colours = DecodeBmp(file);
        ASSERT_TRUE(colours) << colours.Message();
        for (int at = 0; at < width * height; ++at) {
            const RGB c = picture.colours[picture.indices[std::size_t(at)]];
            EXPECT_EQ(colours.Value()->Pixels()[std::size_t(at)], MakeArgb(255, c.r, c.g, c.b)) << "pixel " << at;
        }
    }
}

// Values pass through unchecked, so a case can give a negative height (top row first) or too few
// pixel bytes.
BmpLayout Layout(int width, int height, int bits, std::vector<std::uint32_t> palette, Bytes pixels,
                 std::uint32_t compression = 0)
{
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bits = std::uint16_t(bits);
    layout.compression = compression;
    layout.palette = std::move(palette);
    layout.pixels = std::move(pixels);
    return layout;
}

TEST(IndexedBmp, IndicesOfEveryIndexedKindAreTheStoredOnes)
{
    const std::vector<std::uint32_t> sameColours(16, 0x102030);
    // Uncompressed rows fill four bytes, high bits leftmost: 0xA0 starts 1, 0, 1, and 0x12 holds
    // 1, then 2.
    const struct {
        const char* name;
        BmpLayout layout;
        std::vector<std::uint8_t> indices; // top row first
    } rows[] = {
        {"1 bit", Layout(3, 1, 1, {0x102030, 0x102030}, {0xA0, 0, 0, 0}), {1, 0, 1}},
        {"4 bits, two rows bottom first", Layout(2, 2, 4, sameColours, {0x12, 0, 0, 0, 0xEF, 0, 0, 0}), {14, 15, 1, 2}},
        {"8 bits, top row first", Layout(2, -2, 8, sameColours, {3, 4, 0, 0, 5, 6, 0, 0}), {3, 4, 5, 6}},
        {"RLE8, a run and a gap left at 0", Layout(4, 1, 8, sameColours, {3, 9, 0, 1}, 1), {9, 9, 9, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const IndexedPictureOutcome decoded = IndicesOf(BuildBmp(row.layout));
        ASSERT_TRUE(decoded) << decoded.Message();
        EXPECT_EQ(decoded.Value()->indices, row.indices);
        // The table keeps the file's own length, 2 or 16 here, and is not filled up to 256.
        EXPECT_EQ(decoded.Value()->colours.size(), row.layout.palette.size());
    }
}

TEST(IndexedBmp, DirectColoursAndBrokenFilesAreRefused)
{
    // The truncated case has 54 + 4 + 2 = 60 bytes, but two rows of four need 54 + 4 + 8 = 66.
    const struct {
        const char* name;
        BmpLayout layout;
        const char* error;
    } rows[] = {
        {"24 bits", Layout(1, 1, 24, {}, {1, 2, 3, 0}), "it is not an indexed picture (24 bits per pixel)"},
        {"index past the table", Layout(1, 1, 8, {0, 0}, {2, 0, 0, 0}),
         "palette index 2 is out of range (palette size 2)"},
        {"truncated", Layout(4, 2, 8, {0}, {0, 0}), "truncated pixel data (the file has 60 of the 66 bytes needed)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const IndexedPictureOutcome decoded = IndicesOf(BuildBmp(row.layout));
        EXPECT_FALSE(decoded);
        EXPECT_EQ(decoded.Message(), row.error);
    }
}

} // namespace
