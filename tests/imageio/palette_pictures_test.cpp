/*
 * Palettes are written as PNG, BMP and GIF pictures through the codecs and read back through
 * ReadPaletteFile. A picture yields its palette in one of two ways: as a swatch, a square of 16 x
 * 16 cells whose colours are the entries row by row, or else by its colour table. The tests cover
 * both ways, then the pictures that offer neither, and last a valid picture that arrives through a
 * pipe. Refusals are checked by their text, which begins with the path.
 */
#include "imageio/palette_pictures.h"

#include "base/log.h"
#include "support/pipe_of.h"
#include "support/sample_palettes.h"
#include "support/temp_dir.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Entries 3 and 250 share a colour, so a writer or reader that merged equal colours would shift or
// lose entries and fail the comparison in order.
PaletteEntries WithDuplicates()
{
    PaletteEntries entries = RandomPalette().entries;
    entries[3] = entries[250] = RGB{1, 2, 3};
    entries[0] = RGB{};
    return entries;
}

// The result of CodecNamed is dereferenced at once, so the name must be that of an existing codec.
const PaletteCodec& Codec(std::string_view name)
{
    return *CodecNamed(AllPaletteCodecs(), name);
}

PaletteFileRead Read(const std::string& path)
{
    return ReadPaletteFile(path, AllPaletteCodecs(), PaletteEntries{});
}

TEST(PalettePictures, EachPictureKindGivesBackAll256EntriesInOrder)
{
    for (const char* name : {"png", "bmp", "gif"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string file = dir.File(std::string("palette.") + name);
        ASSERT_TRUE(WritePaletteAs(WithDuplicates(), Codec(name), file).result);
        const PaletteFileRead read = Read(file);
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.codec->name, name);
        EXPECT_EQ(read.entries, WithDuplicates());
        // Qt reads the same picture as a 256 x 256 swatch of these colours.
        const QImage image(QString::fromStdString(file));
        ASSERT_EQ(image.size(), QSize(256, 256));
        // Pixel (83, 47) lies in column 83 / 16 = 5 and row 47 / 16 = 2, which is entry 2 * 16 + 5
        // = 37. It sits off the cell's centre, on its bottom row, so cells of a wrong size or
        // offset would show.
        EXPECT_EQ(image.pixel(16 * 5 + 3, 16 * 2 + 15),
                  qRgb(WithDuplicates()[37].r, WithDuplicates()[37].g, WithDuplicates()[37].b));
    }
}

// A 1 x 1 GIF whose global table holds four colours, one of them twice.
std::vector<std::uint8_t> TinyGif()
{
    return {'G', 'I', 'F', '8', '9',  'a', 1, 0, 1, 0, 0xF1, 0, 0, 9, 8, 7, 1,    2,    3, 9,   8,
            7,   200, 100, 0,   0x2C, 0,   0, 0, 0, 1, 0,    1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3B};
}

// A picture that is no swatch but carries a colour table: the table's
// colours in its order, the rest black.
TEST(PalettePictures, AnIndexedPictureThatIsNoSwatchGivesItsColourTable)
{
    for (const char* format : {"PNG", "BMP", "GIF"}) {
        SCOPED_TRACE(format);
        TempDir dir;
        const std::string file = dir.File(std::string("sprite.") + format);
        // Qt reads GIF but does not write it, so this picture is given byte by byte.
        if (std::string_view(format) == "GIF") {
            WriteAll(file, TinyGif());
        } else {
            // A size of 20 x 10 is not square, which rules out the swatch and leaves the colour
            // table as the source.
            QImage image(20, 10, QImage::Format_Indexed8);
            image.setColorTable({qRgb(9, 8, 7), qRgb(1, 2, 3), qRgb(9, 8, 7), qRgb(200, 100, 0)});
            image.fill(1);
            ASSERT_TRUE(image.save(QString::fromStdString(file), format));
        }
        const PaletteFileRead read = Read(file);
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.entries[0], (RGB{9, 8, 7}));
        // The colour of entry 0 comes again here: repeats in the table keep their places, or 200,
        // 100, 0 would move up from entry 3.
        EXPECT_EQ(read.entries[2], (RGB{9, 8, 7}));
        EXPECT_EQ(read.entries[3], (RGB{200, 100, 0}));
        EXPECT_EQ(read.entries[255], RGB{});
        ASSERT_FALSE(read.notes.empty());
        EXPECT_EQ(read.notes.back(), file + " holds 4 colours: entries 4 to 255 are black");
    }
}

TEST(PalettePictures, ASwatchOfAnySizeIsReadByItsCells)
{
    TempDir dir;
    QImage image(48, 48, QImage::Format_RGB32);
    // Each cell is 3 pixels wide and high, and its colour spells its column and row: entry 16 * 2
    // + 5 must be (5, 2, 77).
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            image.setPixel(x, y, qRgb(x / 3, y / 3, 77));
    const std::string file = dir.File("swatch.png");
    ASSERT_TRUE(image.save(QString::fromStdString(file)));
    const PaletteFileRead read = Read(file);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.entries[16 * 2 + 5], (RGB{5, 2, 77}));
    // A swatch fills all 256 entries, so there is no note about missing colours as there is for a
    // short colour table.
    EXPECT_TRUE(read.notes.empty());
}

TEST(PalettePictures, APictureThatIsNeitherIsRefusedSayingWhatItMustBe)
{
    TempDir dir;
    // The width would divide into 16 cells, but 48 x 40 is not square, and the format has no
    // colour table to fall back on.
    QImage image(48, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    const std::string file = dir.File("photo.png");
    ASSERT_TRUE(image.save(QString::fromStdString(file)));
    const PaletteFileRead read = Read(file);
    EXPECT_EQ(read.error, file + ": a picture without a colour table must be a swatch: square, 16 x 16 cells of one "
                                 "colour each");
    WriteAll(dir.File("broken.png"), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0});
    EXPECT_EQ(Read(dir.File("broken.png")).error.rfind(dir.File("broken.png") + ": ", 0), 0u);
}

#ifndef _WIN32
// The picture readers open the file again, and a pipe gives its bytes once:
// a piped picture is refused saying so, never as a picture of no kind.
TEST(PalettePictures, APipedPictureIsRefusedSayingWhy)
{
    for (const char* name : {"png", "bmp", "gif"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string file = dir.File(std::string("palette.") + name);
        ASSERT_TRUE(WritePaletteAs(WithDuplicates(), Codec(name), file).result);
        // These are the bytes of a complete picture of a kind that reads well from a file, so the
        // pipe alone is the reason for the refusal.
        const PipeOf pipe(ReadAll(file));
        const PaletteFileRead read = Read(pipe.Path());
        EXPECT_EQ(read.error, pipe.Path() + ": a picture's palette is read from its file, not from a pipe");
    }
}
#endif

} // namespace
