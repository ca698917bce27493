/*
 * Checks the two files CBigFade writes. Export turns each table byte into a pixel of that entry's
 * colour in a 256x1152 bitmap, read back here at the corners and a few other places. Generate goes
 * the other way, from image pixels to entry numbers, and is compared byte for byte with the plain
 * lookup, palette.FindBigFadeColor.
 */
#include "tables/bigfade.h"

#include "base/log.h"
#include "support/bitmap_file.h"
#include "support/counting_colours.h"
#include "support/temp_dir.h"
#include "tables/image_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(BigFade, ExportWithNoTableLoadedIsEntryZeroEverywhere)
{
    TempDir folder;
    const std::string path = folder.File("bigf.bmp");
    ScopedLogCapture log;

    ASSERT_TRUE(CBigFade().Export(path, CountingColours()));

    EXPECT_EQ(log.Text(), "Exported BigFade bitmap\n");
    const std::vector<std::uint8_t> file = ReadAll(path);
    // 54 bytes of headers, then 24-bit pixels. A row is 768 bytes, already a multiple of 4, so it
    // needs no padding.
    ASSERT_EQ(file.size(), 54u + 256 * 3 * 1152);
    for (const auto& [x, y] : {std::pair{0, 0}, {255, 0}, {0, 1151}, {255, 1151}, {100, 600}})
        EXPECT_EQ(BitmapPixel(file, 256, 1152, x, y), CountingColours()[0]) << x << ", " << y;
}

TEST(BigFade, ExportDrawsEveryByteInItsEntryColour)
{
    TempDir folder;
    const std::string path = folder.File("bigf.bmp");
    CBigFade bigFade;
    // 256 is not a multiple of 7, so successive rows start at different points of the pattern and
    // a shifted row shows. Pixel (13, 1151) is byte 294669; divided by 7 that is 42095, stored as
    // 111.
    for (std::size_t i = 0; i < kBigFadeBytes; ++i)
        bigFade.table[i] = static_cast<std::uint8_t>(i / 7);

    ASSERT_TRUE(bigFade.Export(path, CountingColours()));

    const std::vector<std::uint8_t> file = ReadAll(path);
    for (const auto& [x, y] : {std::pair{0, 0}, {255, 0}, {0, 1}, {13, 1151}, {255, 1151}}) {
        const std::size_t byte = std::size_t(y) * 256 + x;
        EXPECT_EQ(BitmapPixel(file, 256, 1152, x, y), CountingColours()[bigFade.table[byte]]) << x << ", " << y;
    }
}

TEST(BigFade, GenerateGivesEveryPixelItsPlainBigFadeLookup)
{
    // Duplicates within 0-111, colours only outside the range, alpha
    // variants and colours in no entry: the fast lookup must match the scan.
    CPalette palette;
    palette.entries = CountingColours();
    // Entries 5 and 9 now share a colour, so the fast lookup must choose the same one as the scan.
    // Entry 112 is the first beyond the range, and its colour must not be found through it.
    palette.entries[9] = palette.entries[5];
    palette.entries[112] = RGB{1, 2, 3};
    palette.entries[200] = RGB{4, 5, 6};
    // Thousands of colours in no entry share the lookup's slots with the
    // entries' colours.
    std::vector<std::uint32_t> others{MakeArgb(255, 1, 2, 3), MakeArgb(255, 4, 5, 6), MakeArgb(255, 9, 9, 9)};
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(3);
    for (int i = 0; i < 5000; ++i)
        others.push_back(MakeArgb(255, std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())));
    const std::vector<std::uint32_t> candidates = WithEntryPixels(others, palette.entries, 0, 112, 0);
    const struct {
        const char* name;
        Image image;
    } rows[] = {{"scattered", RandomImage(kBigFadeWidth, kBigFadeHeight, candidates, 112)},
                {"in runs", RandomImageInRuns(kBigFadeWidth, kBigFadeHeight, candidates, 113)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::uint8_t> written =
            GenerateWithUntouchedObject<CBigFade>(palette, row.image, "Generated BigFade\n");

        EXPECT_EQ(written, EachPixelLookedUp(row.image, [&](RGB colour) { return palette.FindBigFadeColor(colour); }));
    }
}

} // namespace
