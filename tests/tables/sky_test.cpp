/*
 * Tests CSky, a 512x512 table whose bytes are offsets from palette entry 112. Byte 143 reaches
 * entry 255, the last one; higher bytes name no entry and are drawn as 255, while loading keeps
 * them and logs a warning. The tests follow the bytes through drawing, exporting, loading and
 * generating. Generation is compared pixel by pixel with CPalette::FindSkyColor. Log lines are
 * caught with ScopedLogCapture, and files go into a temporary folder.
 */
#include "tables/sky.h"

#include "base/log.h"
#include "support/bitmap_file.h"
#include "support/counting_colours.h"
#include "support/temp_dir.h"
#include "tables/image_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Sky, EachByteNamesItsEntryAndBytesPast143AreDrawnAsEntry255)
{
    // The entry is 112 plus the byte, up to 255: 15 gives 127 and 142 gives 254, while 144 would
    // give 256 and is held at 255. The pairs lie at the ends of the 16-colour range and around the
    // limit at 143.
    const std::pair<int, int> byteToEntry[] = {{0, 112},   {15, 127},  {16, 128},  {142, 254},
                                               {143, 255}, {144, 255}, {200, 255}, {255, 255}};
    const PaletteEntries colours = SkyByteColours(CountingColours());
    for (const auto& [byte, entry] : byteToEntry) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(SkyByteEntry(std::uint8_t(byte)), entry);
        EXPECT_EQ(colours[byte], CountingColours()[entry]);
    }
}

TEST(Sky, ExportWithNoTableLoadedIsEntry112Everywhere)
{
    TempDir folder;
    const std::string path = folder.File("sky.bmp");
    ScopedLogCapture log;

    ASSERT_TRUE(CSky().Export(path, CountingColours()));

    EXPECT_EQ(log.Text(), "Exported Sky bitmap\n");
    const std::vector<std::uint8_t> file = ReadAll(path);
    // 54 bytes of headers, then 512 rows of 512 * 3 = 1536 bytes. 1536 is a multiple of four, so
    // the rows need no padding.
    ASSERT_EQ(file.size(), 54u + 512 * 3 * 512);
    for (const auto& [x, y] : {std::pair{0, 0}, {511, 0}, {0, 511}, {511, 511}})
        EXPECT_EQ(BitmapPixel(file, 512, 512, x, y), CountingColours()[112]) << x << ", " << y;
}

TEST(Sky, ExportDrawsBytesThroughTheSkyRangeAndUnnamedBytesAsEntry255)
{
    TempDir folder;
    const std::string path = folder.File("sky.bmp");
    CSky sky;
    const std::pair<int, int> byteToEntry[] = {{0, 112}, {15, 127}, {143, 255}, {144, 255}, {255, 255}};
    // A step of 513 is one row of 512 plus one column, so i = 2 lands on 1026, which is column 2
    // of row 2.
    for (std::size_t i = 0; i < std::size(byteToEntry); ++i)
        sky.table[i * 513] = std::uint8_t(byteToEntry[i].first); // pixel (i, i)

    ASSERT_TRUE(sky.Export(path, CountingColours()));

    const std::vector<std::uint8_t> file = ReadAll(path);
    for (std::size_t i = 0; i < std::size(byteToEntry); ++i)
        EXPECT_EQ(BitmapPixel(file, 512, 512, int(i), int(i)), CountingColours()[byteToEntry[i].second])
            << "byte " << byteToEntry[i].first;
}

TEST(Sky, LoadingBytesPast143WarnsWithTheirCount)
{
    TempDir folder;
    const std::string path = folder.File("sky.dat");
    // 143 is the highest byte that still names an entry, so the background must not be counted.
    // The three higher bytes include the first and the last of the file, so a count that skips
    // either end would be wrong.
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

TEST(Sky, AShortFileIsWarnedAboutOnlyForTheBytesItHolds)
{
    TempDir folder;
    // A short file leaves the rest of the table as it was. Counting over the whole table would
    // therefore report these leftover 200s as well, and the first and third rows would warn.
    std::vector<std::uint8_t> earlier(kSkyBytes, 200); // every byte names no entry
    WriteAll(folder.File("earlier.dat"), earlier);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* warning; // empty: no line about unnamed bytes
    } rows[] = {
        {"all named", std::vector<std::uint8_t>(100, 143), ""},
        {"one unnamed", {0, 144, 15}, "1 sky bytes above 143"},
        {"empty", {}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CSky sky;
        ScopedLogCapture log;
        ASSERT_TRUE(sky.Load(folder.File("earlier.dat")));
        const std::string path = folder.File("short.dat");
        WriteAll(path, row.bytes);
        // Loading the earlier file has already logged a warning of its own, which would otherwise
        // be taken for one about the short file.
        log.Clear();

        ASSERT_TRUE(sky.Load(path));

        const bool warned = log.Text().find("above 143") != std::string::npos;
        // An empty warning text marks a row for which no such line may appear.
        EXPECT_EQ(warned, *row.warning != '\0') << log.Text();
        if (warned) {
            EXPECT_NE(log.Text().find(row.warning), std::string::npos) << log.Text();
        }
        EXPECT_EQ(sky.table[kSkyBytes - 1], 200) << "the bytes past the file are kept";
    }
}

TEST(Sky, GenerateGivesEveryPixelItsPlainSkyLookupAsAnOffset)
{
    // Duplicates within 112-127, colours only just outside the range, alpha
    // variants and colours in no entry: the fast lookup must match the scan.
    CPalette palette;
    palette.entries = CountingColours();
    // A colour held by two entries, 114 and 120, has two possible bytes, 2 and 8. The generator
    // has to pick the same one as FindSkyColor.
    palette.entries[120] = palette.entries[114];
    // Entries 111 and 128 get the colours of the first two candidates below, so a lookup reaching
    // one entry beyond the range would find them there.
    palette.entries[111] = RGB{1, 2, 3};
    palette.entries[128] = RGB{4, 5, 6};
    const std::vector<std::uint32_t> candidates = WithEntryPixels(
        {MakeArgb(255, 1, 2, 3), MakeArgb(255, 4, 5, 6), MakeArgb(255, 9, 9, 9)}, palette.entries, 112, 128, 1);
    // 35 candidates are spread over 262144 pixels: the three extra colours, and 16 entries in two
    // alpha variants each. The fixed seed makes a failure repeatable.
    const Image image = RandomImage(kSkySide, kSkySide, candidates, 16);

    const std::vector<std::uint8_t> written = GenerateWithUntouchedObject<CSky>(palette, image, "Generated Sky\n");

    // FindSkyColor gives 255 for a colour outside the range's entries, which becomes 143; a colour
    // found in entry 114 becomes 2.
    const auto skyOffset = [&](RGB colour) { return std::uint8_t(palette.FindSkyColor(colour) - 112); };
    EXPECT_EQ(written, EachPixelLookedUp(image, skyOffset));
    // Makes sure that the comparison above has covered the case of a colour that is not found.
    EXPECT_GT(std::count(written.begin(), written.end(), 143), 0) << "some colours are in no entry of the range";
}

} // namespace
