#pragma once

#include "base/log.h"
#include "bmp/image.h"
#include "palette/palette.h"
#include "support/temp_dir.h"
#include "tables/fade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

// Small pictures and shared steps for the import and generation tests of the
// image-derived tables.

// n distinct opaque colours, none black, each brighter than (40, 40, 40).
inline std::vector<std::uint32_t> DistinctColours(int n)
{
    std::vector<std::uint32_t> colours;
    for (int i = 0; i < n; ++i)
        colours.push_back(MakeArgb(255, std::uint8_t(20 + i), std::uint8_t(100 + i % 7), std::uint8_t(255 - i)));
    return colours;
}

// Column x is colours[x % n] from top to bottom, so the colours are first met
// in list order whichever way the pixels are visited.
inline std::shared_ptr<Image> StripedImage(int width, int height, const std::vector<std::uint32_t>& colours)
{
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->SetPixel(x, y, colours[x % colours.size()]);
    return image;
}

// Filled with colours[0]; colours[k] (k >= 1) is the single pixel at
// (n - k, k). Visited column by column the colours come as colours[0],
// colours[n-1], ..., colours[1]; row by row they would come in list order.
inline std::shared_ptr<Image> AntiDiagonalImage(int width, int height, const std::vector<std::uint32_t>& colours)
{
    auto image = std::make_shared<Image>(width, height);
    std::fill(image->Pixels().begin(), image->Pixels().end(), colours[0]);
    const int n = static_cast<int>(colours.size());
    for (int k = 1; k < n; ++k)
        image->SetPixel(n - k, k, colours[k]);
    return image;
}

// Pixels for a generator test: others first, then every entry of
// [first, end) both opaque and with the given alpha, which must be looked up
// alike.
inline std::vector<std::uint32_t> WithEntryPixels(std::vector<std::uint32_t> others, const PaletteEntries& entries,
                                                  int first, int end, std::uint8_t alpha)
{
    for (int i = first; i < end; ++i) {
        const RGB rgb = entries[i];
        others.push_back(MakeArgb(255, rgb.r, rgb.g, rgb.b));
        others.push_back(MakeArgb(alpha, rgb.r, rgb.g, rgb.b));
    }
    return others;
}

// Every pixel drawn from candidates at random; the same picture for the same
// seed.
inline Image RandomImage(int width, int height, const std::vector<std::uint32_t>& candidates, unsigned seed)
{
    Image image(width, height);
    std::mt19937 random(seed);
    for (std::uint32_t& pixel : image.Pixels())
        pixel = candidates[random() % candidates.size()];
    return image;
}

// As RandomImage, with each candidate drawn for a run of one to four
// pixels, which may go on into the next row.
inline Image RandomImageInRuns(int width, int height, const std::vector<std::uint32_t>& candidates, unsigned seed)
{
    Image image(width, height);
    std::mt19937 random(seed);
    std::uint32_t pixel = 0;
    std::uint32_t left = 0;
    for (std::uint32_t& each : image.Pixels()) {
        if (left == 0) {
            pixel = candidates[random() % candidates.size()];
            left = 1 + random() % 4;
        }
        each = pixel;
        --left;
    }
    return image;
}

// The table a generator must write for image: the byte lookup gives for the
// colour of each pixel, row by row.
template <class Lookup> std::vector<std::uint8_t> EachPixelLookedUp(const Image& image, Lookup lookup)
{
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t pixel : image.Pixels())
        bytes.push_back(lookup(RgbOf(pixel)));
    return bytes;
}

// Generates a Table file from image through palette with an object whose
// table is all 3s, checks the logged line and that the object is not
// touched, and returns the bytes written.
template <class Table>
std::vector<std::uint8_t> GenerateWithUntouchedObject(const CPalette& palette, const Image& image,
                                                      const std::string& logLine)
{
    TempDir folder;
    const std::string path = folder.File("table.dat");
    Table object;
    object.table.fill(3);
    ScopedLogCapture log;

    EXPECT_TRUE(object.Generate(path, palette, image));

    EXPECT_EQ(log.Text(), logLine);
    EXPECT_EQ(object.table[0], 3) << "the object is not touched";
    EXPECT_EQ(object.loaded, 0);
    return ReadAll(path);
}

// What an image import test works on: the staging palette Import stages
// into, and the palette and fade Add to Palette writes.
template <class Import> class ImportTest : public testing::Test {
protected:
    CPalette staging;
    Import state{staging};
    CPalette palette;
    CFade fade;
};
