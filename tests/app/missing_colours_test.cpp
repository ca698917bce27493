/*
 * Checks how many of a picture's colours the counters find absent from the palette entries of
 * their table, and the warning built from that count. Picture and Holding draw on the same
 * numbered colours, so the expected answer is a subtraction: colours used less colours held. The
 * two tables look in different entries, 0-111 and 112-127, and the last test uses a picture in
 * which no two pixels share a colour.
 */
#include "app/missing_colours.h"

#include "tables/bigfade.h"
#include "tables/sky.h"

#include <gtest/gtest.h>

namespace {

// The colour number n of a picture: every one distinct, none black.
RGB Colour(int n)
{
    // Red alone tells the numbers apart and is at least 10 for the numbers used here, so an unset
    // black entry cannot match: 0 gives (10, 200, 0) and 111 gives (121, 89, 222).
    return {std::uint8_t(10 + n), std::uint8_t(200 - n), std::uint8_t(n * 2 % 256)};
}

std::uint32_t Argb(RGB colour)
{
    return 0xff000000u | (std::uint32_t(colour.r) << 16) | (std::uint32_t(colour.g) << 8) | colour.b;
}

// A picture of width x height using colours 0 .. count-1, row by row.
Image Picture(int width, int height, int count)
{
    Image image(width, height);
    // All the colours turn up only if the picture has at least count pixels; count is a divisor
    // and must not be 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, Argb(Colour((y * width + x) % count)));
    return image;
}

// A palette holding the first held colours of a picture in entries from
// first on; every other entry black.
CPalette Holding(int first, int held)
{
    CPalette palette;
    for (int n = 0; n < held; ++n)
        palette.entries[std::size_t(first + n)] = Colour(n);
    return palette;
}

TEST(MissingColours, BigFadeCountsAndWarnings)
{
    const Image bitmap = Picture(kBigFadeWidth, kBigFadeHeight, kBigFadeColours);
    const struct {
        const char* name;
        int held;
        bool refused;
        int missing;
        const char* warning; // empty: none
    } rows[] = {
        {"every colour added", 112, false, 0, ""},
        {"12 missing", 100, false, 12,
         "12 of the 112 colours of the BigFade bitmap are not in the palette: press Add to Palette first."},
        {"none added", 0, false, 112,
         "112 of the 112 colours of the BigFade bitmap are not in the palette: press Add to Palette first."},
        {"refused picture", 100, true, 12,
         "12 of the 112 colours of the BigFade bitmap are not in the palette: the BigFade bitmap was refused for "
         "its colour count (it needs exactly 112), so Add to Palette cannot add them; load a bitmap it takes."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CPalette palette = Holding(0, row.held);
        const MissingColours count = CountBigFadeColoursMissing(palette, bitmap);
        EXPECT_EQ(count.missing, row.missing);
        EXPECT_EQ(count.total, 112);
        // No warning becomes an empty text, so one comparison serves both kinds of row.
        EXPECT_EQ(BigFadeColoursWarning(palette, bitmap, row.refused).value_or(""), row.warning);
    }
}

TEST(MissingColours, OnlyTheTablesRangeCounts)
{
    const Image bitmap = Picture(kBigFadeWidth, kBigFadeHeight, kBigFadeColours);
    EXPECT_EQ(CountBigFadeColoursMissing(Holding(112, 112), bitmap).missing, 112)
        << "entries past 111 are not looked in";
    const Image sky = Picture(kSkySide, kSkySide, 16);
    EXPECT_EQ(CountSkyColoursMissing(Holding(kSkyFirstEntry, 16), sky).missing, 0);
    EXPECT_EQ(CountSkyColoursMissing(Holding(0, 112), sky).missing, 16) << "the sky looks in 112-127 only";
    // Colours 0-12 are held, which leaves 13, 14 and 15 missing.
    EXPECT_EQ(SkyColoursWarning(Holding(kSkyFirstEntry, 13), sky, false).value_or(""),
              "3 of the 16 colours of the sky bitmap are not in the palette: press Add to Palette first.");
}

// More colours than the counter keeps at hand: each is still counted once.
TEST(MissingColours, CountsEachColourOfAManyColouredPictureOnce)
{
    Image bitmap(kBigFadeWidth, kBigFadeHeight);
    CPalette palette;
    // The eight rows that share a red of y / 8 differ in the blue 7 * y, so each pixel has its own
    // colour.
    for (int y = 0; y < kBigFadeHeight; ++y)
        for (int x = 0; x < kBigFadeWidth; ++x)
            bitmap.SetPixel(x, y, Argb(RGB{std::uint8_t(y / 8), std::uint8_t(x), std::uint8_t(7 * y)}));
    // Only row y = 0 has red and blue both 0, so these entries match its first 112 pixels and no
    // others.
    for (int i = 0; i < kBigFadeColours; ++i)
        palette.entries[std::size_t(i)] = RGB{0, std::uint8_t(i), 0};
    const MissingColours count = CountBigFadeColoursMissing(palette, bitmap);
    EXPECT_EQ(count.total, 256 * 1152);
    EXPECT_EQ(count.missing, 256 * 1152 - kBigFadeColours);
}

} // namespace
