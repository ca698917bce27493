/*
 * Writes a small 8-bit picture with its colour table through WriteIndexedPictureFile and checks
 * that ReadIndexedPictureFile gives it back unchanged, with QImage as a second reader of the same
 * files. A picture that holds colours instead of indices, or a file that does not exist, must give
 * an outcome whose message begins with the path. How a file name selects a format is checked
 * without touching a file.
 */
#include "imageio/indexed_picture_file.h"

#include "imageio/image_file_decoder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <iterator>

namespace {

// Indices through every value and a table whose colours repeat, so that an
// index found again from its colour would show.
IndexedPicture Numbered(int width, int height)
{
    IndexedPicture picture{width, height, {}, {}};
    for (int at = 0; at < width * height; ++at)
        picture.indices.push_back(static_cast<std::uint8_t>(at * 11 + at / 7));
    // The three remainders repeat together after 12 entries, so entries 0 and 12 are both (0, 0,
    // 255); a reader that looked indices up by colour would turn 12 into 0.
    for (int i = 0; i < 256; ++i)
        picture.colours.push_back({std::uint8_t(i % 4 * 80), std::uint8_t(i % 3), std::uint8_t(255 - i % 2)});
    return picture;
}

TEST(IndexedPictureFile, EveryFormatKeepsTheIndicesAndTheWholeTable)
{
    const TempDir dir;
    // BMP pads each row to a multiple of four bytes, so a width of 29 leaves three padding bytes
    // that must not turn up among the indices.
    const IndexedPicture picture = Numbered(29, 13);
    for (const PictureFormat format : {PictureFormat::Bmp, PictureFormat::Png}) {
        SCOPED_TRACE(FormatName(format));
        const std::string path = dir.File(std::string("picture.") + FormatName(format));
        ASSERT_TRUE(WriteIndexedPictureFile(picture, format, path));
        const IndexedPictureOutcome read = ReadIndexedPictureFile(path);
        ASSERT_TRUE(read) << read.Message();
        EXPECT_EQ(read.Value()->width, picture.width);
        EXPECT_EQ(read.Value()->height, picture.height);
        EXPECT_EQ(read.Value()->indices, picture.indices);
        EXPECT_EQ(read.Value()->colours, picture.colours);
        // Another reader sees the same 8-bit picture of 256 colours.
        const QImage seen(QString::fromStdString(path));
        EXPECT_EQ(seen.format(), QImage::Format_Indexed8);
        EXPECT_EQ(seen.colorCount(), 256);
        // Pixel (5, 3) is number 92, whose index is 92 * 11 + 92 / 7 = 1025, cut to 1 in a byte. A
        // picture read upside down would give 148, from row 9.
        EXPECT_EQ(seen.pixelIndex(5, 3), picture.indices[3 * 29 + 5]);
    }
    // Raw stands outside the loop because its file is the 377 indices and nothing else: neither
    // size nor colours could be read back from it.
    const std::string raw = dir.File("picture.raw");
    ASSERT_TRUE(WriteIndexedPictureFile(picture, PictureFormat::Raw, raw));
    std::ifstream file(raw, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, picture.indices);
}

TEST(IndexedPictureFile, PicturesOfDirectColoursAreRefusedNamingTheFile)
{
    const TempDir dir;
    QImage rgb(4, 4, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    for (const char* name : {"rgb.png", "rgb.bmp"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.File(name);
        ASSERT_TRUE(rgb.save(QString::fromStdString(path)));
        const IndexedPictureOutcome read = ReadIndexedPictureFile(path);
        EXPECT_FALSE(read);
        // A search by rfind from position 0 can match only at the start, so the path and the
        // reason must open the message.
        EXPECT_EQ(read.Message().rfind(path + ": it is not an indexed picture", 0), 0u) << read.Message();
    }
    const IndexedPictureOutcome missing = ReadIndexedPictureFile(dir.File("missing.png"));
    EXPECT_EQ(missing.Message().rfind(dir.File("missing.png") + ": ", 0), 0u) << missing.Message();
}

TEST(IndexedPictureFile, FormatsAreNamedByTheirExtensions)
{
    EXPECT_EQ(FormatOfName("a/b.png"), PictureFormat::Png);
    EXPECT_EQ(FormatOfName("b.bmp"), PictureFormat::Bmp);
    EXPECT_EQ(FormatOfName("b.raw"), PictureFormat::Raw);
    EXPECT_EQ(FormatOfName("b.gif"), std::nullopt);
    // A name without a dot has no extension, even when the whole name spells one.
    EXPECT_EQ(FormatOfName("png"), std::nullopt);
}

} // namespace
