#include "tables/image_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The distinct pixels in the order first met column by column, found the
// plain way: each pixel looked for among those found before it.
std::vector<std::uint32_t> PlainDistinctColours(const Image& image)
{
    std::vector<std::uint32_t> found;
    for (int x = 0; x < image.Width(); ++x)
        for (int y = 0; y < image.Height(); ++y)
            if (std::find(found.begin(), found.end(), image.Pixel(x, y)) == found.end())
                found.push_back(image.Pixel(x, y));
    return found;
}

// Runs, repeats far apart and thousands of colours sharing the lookup's
// slots, with opaque white, pixels differing only in alpha and 0.
TEST(DistinctColoursByColumn, GivesThePlainOrderOfFirstMeetings)
{
    std::mt19937 random(11);
    std::vector<std::uint32_t> pool{0xFFFFFFFFu, 0x00FFFFFFu, 0, 0xFF000000u, 0x80102030u, 0xFF102030u};
    for (int i = 0; i < 3000; ++i)
        pool.push_back(static_cast<std::uint32_t>(random()));
    Image image(64, 96);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.SetPixel(x, y, x % 3 == 0 ? pool[std::size_t(y % 6)] : pool[random() % pool.size()]);

    EXPECT_EQ(DistinctColoursByColumn(image), PlainDistinctColours(image));
}

} // namespace
