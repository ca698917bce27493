/*
 * Checks that ConvertCliffBitmap turns the top left 128x64 pixels of an image into the numbers of
 * their nearest palette entries, row by row. The expected table comes from PlainConversion, which
 * calls FindColor once per pixel. Larger images are accepted and their remainder ignored; an image
 * too small in either direction is refused and leaves the table as it was.
 */
#include "support/refusal_text.h"
#include "tables/cliff_bitmap.h"

#include <gtest/gtest.h>

#include <random>

namespace {

CPalette SpreadPalette()
{
    CPalette palette;
    // The seed is fixed because a test expects byte 200 for entry 200's colour, and a different
    // palette could hold that colour at another entry too.
    std::mt19937 random(64);
    for (RGB& entry : palette.entries)
        entry = RGB{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
    // A second candidate for black, which the conversion must pass over in favour of 0.
    palette.entries[5] = RGB{0, 0, 0};
    return palette;
}

// Random opaque colours, with black and a few palette entries among them.
Image RandomImage(int width, int height, const CPalette& palette)
{
    Image image(width, height);
    std::mt19937 random(128);
    for (std::uint32_t& pixel : image.Pixels())
        pixel = 0xFF000000u | (random() & 0xFFFFFFu);
    image.SetPixel(0, 0, MakeArgb(255, 0, 0, 0));
    const RGB entry = palette.entries[200];
    // The refusal test also asks for a 1x1 image, which has no pixel at (1, 0).
    if (width > 1)
        image.SetPixel(1, 0, MakeArgb(255, entry.r, entry.g, entry.b));
    return image;
}

std::array<std::uint8_t, kCliffBytes> PlainConversion(const Image& image, const CPalette& palette)
{
    std::array<std::uint8_t, kCliffBytes> table{};
    for (int y = 0; y < kCliffHeight; ++y) {
        for (int x = 0; x < kCliffWidth; ++x) {
            const RGB rgb = RgbOf(image.Pixel(x, y));
            // The table is always 128 wide, whatever the image's width: pixel (0, 1) goes to byte
            // 128 for the 256x128 image as well.
            table[128 * y + x] = FindColor(palette.Bytes(), rgb.r, rgb.g, rgb.b, 0, 255);
        }
    }
    return table;
}

TEST(CliffBitmap, EveryPixelOfTheTopLeft128x64BecomesItsNearestEntry)
{
    const CPalette palette = SpreadPalette();
    for (const auto& [width, height] : {std::pair{128, 64}, {256, 128}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const Image image = RandomImage(width, height, palette);
        CCliff cliff;

        EXPECT_EQ(RefusalText(ConvertCliffBitmap(image, palette, cliff)), "");

        EXPECT_EQ(cliff.table, PlainConversion(image, palette));
        EXPECT_EQ(cliff.table[0], 0) << "black gives 0 though entry 5 is black";
        EXPECT_EQ(cliff.table[1], 200);
    }
}

TEST(CliffBitmap, AlphaIsIgnored)
{
    const CPalette palette = SpreadPalette();
    Image opaque = RandomImage(128, 64, palette);
    Image clear = opaque;
    // Clears the alpha byte and leaves red, green and blue, so the two images differ in alpha
    // alone.
    for (std::uint32_t& pixel : clear.Pixels())
        pixel &= 0x00FFFFFFu;
    CCliff fromOpaque;
    CCliff fromClear;

    ASSERT_EQ(RefusalText(ConvertCliffBitmap(opaque, palette, fromOpaque)), "");
    ASSERT_EQ(RefusalText(ConvertCliffBitmap(clear, palette, fromClear)), "");

    EXPECT_EQ(fromOpaque.table, fromClear.table);
}

TEST(CliffBitmap, SmallerBitmapIsRefusedAndTheTableKept)
{
    const CPalette palette = SpreadPalette();
    // One column short, one row short, and short in both: either dimension is enough for a
    // refusal.
    for (const auto& [width, height] : {std::pair{127, 64}, {128, 63}, {64, 32}, {1, 1}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        CCliff cliff;
        // A filler that lets the count below prove that not one byte was written before the
        // refusal.
        cliff.table.fill(9);

        EXPECT_EQ(RefusalText(ConvertCliffBitmap(RandomImage(width, height, palette), palette, cliff)),
                  "Invalid bitmap! Width and height have to be at least 128x64!");

        EXPECT_EQ(std::count(cliff.table.begin(), cliff.table.end(), 9), std::ptrdiff_t(kCliffBytes));
    }
}

} // namespace
