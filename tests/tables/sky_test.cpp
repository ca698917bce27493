#include "tables/sky.h"

#include "app/log.h"
#include "support/temp_dir.h"
#include "tables/image_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

PaletteEntries CountingColors()
{
    PaletteEntries colors;
    for (int i = 0; i < kPaletteEntries; ++i)
        colors[i] = RGB{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)};
    return colors;
}

TEST(Sky, EachByteNamesItsEntryAndBytesPast143AreDrawnAsEntry255)
{
    const std::pair<int, int> byteToEntry[] = {{0, 112}, {15, 127}, {16, 128}, {142, 254},
                                               {143, 255}, {144, 255}, {200, 255}, {255, 255}};
    const PaletteEntries colors = SkyByteColours(CountingColors());
    for (const auto& [byte, entry] : byteToEntry) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(SkyByteEntry(std::uint8_t(byte)), entry);
        EXPECT_EQ(colors[byte], CountingColors()[entry]);
    }
}

TEST(Sky, ExportWithNoTableLoadedIsEntry112Everywhere)
{
    TempDir folder;
    const std::string path = folder.File("sky.bmp");
    ScopedLogCapture log;

    ASSERT_TRUE(CSky().Export(path, CountingColors()));

    EXPECT_EQ(log.Text(), "Exported Sky bitmap\n");
    const std::vector<std::uint8_t> file = ReadAll(path);
    ASSERT_EQ(file.size(), 54u + 512 * 3 * 512);
    for (const auto& [x, y] : {std::pair{0, 0}, {511, 0}, {0, 511}, {511, 511}})
        EXPECT_EQ(BitmapPixel(file, 512, 512, x, y), CountingColors()[112]) << x << ", " << y;
}

TEST(Sky, ExportDrawsBytesThroughTheSkyRangeAndUnnamedBytesAsEntry255)
{
    TempDir folder;
    const std::string path = folder.File("sky.bmp");
    CSky sky;
    const std::pair<int, int> byteToEntry[] = {{0, 112}, {15, 127}, {143, 255}, {144, 255}, {255, 255}};
    for (std::size_t i = 0; i < std::size(byteToEntry); ++i)
        sky.table[i * 513] = std::uint8_t(byteToEntry[i].first); // pixel (i, i)

    ASSERT_TRUE(sky.Export(path, CountingColors()));

    const std::vector<std::uint8_t> file = ReadAll(path);
    for (std::size_t i = 0; i < std::size(byteToEntry); ++i)
        EXPECT_EQ(BitmapPixel(file, 512, 512, int(i), int(i)), CountingColors()[byteToEntry[i].second])
            << "byte " << byteToEntry[i].first;
}

TEST(Sky, LoadingBytesPast143WarnsWithTheirCount)
{
    TempDir folder;
    const std::string path = folder.File("sky.dat");
    std::vector<std::uint8_t> bytes(kSkyBytes, 143);
    bytes[0] = 144;
    bytes[1000] = 200;
    bytes[kSkyBytes - 1] = 255;
    WriteAll(path, bytes);
    CSky sky;
    ScopedLogCapture log;

    ASSERT_TRUE(sky.Load(path));

    EXPECT_EQ(log.Text(),
              "Warning: " + path + ": 3 sky bytes above 143 name no palette entry; they are drawn as entry 255.\n");
    EXPECT_EQ(sky.table[1000], 200) << "the bytes are kept as they are";
    EXPECT_EQ(sky.loaded, 1);
}

TEST(Sky, GenerateGivesEveryPixelItsPlainSkyLookupAsAnOffset)
{
    // Duplicates within 112-127, colours only just outside the range, alpha
    // variants and colours in no entry: the fast lookup must match the scan.
    CPalette palette;
    palette.entries = CountingColors();
    palette.entries[120] = palette.entries[114];
    palette.entries[111] = RGB{1, 2, 3};
    palette.entries[128] = RGB{4, 5, 6};
    std::vector<std::uint32_t> candidates{MakeArgb(255, 1, 2, 3), MakeArgb(255, 4, 5, 6), MakeArgb(255, 9, 9, 9)};
    for (int i = 112; i < 128; ++i) {
        const RGB rgb = palette.entries[i];
        candidates.push_back(MakeArgb(255, rgb.r, rgb.g, rgb.b));
        candidates.push_back(MakeArgb(1, rgb.r, rgb.g, rgb.b));
    }
    Image image(kSkySide, kSkySide);
    std::mt19937 random(16);
    for (std::uint32_t& pixel : image.Pixels())
        pixel = candidates[random() % candidates.size()];
    std::vector<std::uint8_t> expected;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            expected.push_back(std::uint8_t(palette.FindSkyColor(RgbOf(image.Pixel(x, y))) - 112));

    TempDir folder;
    CSky sky;
    sky.table.fill(3);
    ScopedLogCapture log;
    ASSERT_TRUE(sky.Generate(folder.File("sky.dat"), palette, image));

    EXPECT_EQ(log.Text(), "Generated Sky\n");
    const std::vector<std::uint8_t> written = ReadAll(folder.File("sky.dat"));
    EXPECT_EQ(written, expected);
    EXPECT_GT(std::count(written.begin(), written.end(), 143), 0) << "some colours are in no entry of the range";
    EXPECT_EQ(sky.table[0], 3) << "the object is not touched";
    EXPECT_EQ(sky.loaded, 0);
}

} // namespace
