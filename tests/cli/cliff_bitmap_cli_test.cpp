/*
 * Runs the cliff generation command as a user would, on bitmaps built in code, and checks exit
 * code, messages and the written table. Each test gets a fresh folder holding the palette file,
 * adds its own bitmap and then calls the command there by relative names. As each palette colour
 * is distinct, a table byte can be predicted from the pixel's position alone.
 */
#include "bmp/bmp_writer.h"
#include "palette/palette.h"
#include "support/counting_colours.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every entry distinct, none black, so each pixel matches one entry exactly.
CPalette CountingPalette()
{
    CPalette palette;
    palette.entries = CountingColours();
    return palette;
}

// Pixel (x, y) has the colour of palette entry (x + y) % 256.
void WriteDiagonalBitmap(const std::string& path, int width, int height)
{
    const CPalette palette = CountingPalette();
    BMP bitmap;
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const RGB& colour = palette.entries[(x + y) % 256];
            bitmap.SetPixel(x, y, RGBApixel{colour.b, colour.g, colour.r, 0});
        }
    ASSERT_TRUE(bitmap.WriteToFile(path));
}

class CliffBitmapCli : public testing::Test {
protected:
    CliffBitmapCli() { EXPECT_TRUE(WritePaletteFile(CountingPalette(), folder.File("pal.dat"))); }
    TempDir folder;
};

// The bitmap is larger than 128x64 both ways, so a table read with the bitmap's own row length of
// 200 would fail. Inside the table x + y peaks at 127 + 63 = 190, and the modulo never wraps.
TEST_F(CliffBitmapCli, UsesTheTopLeft128By64PixelsLookedUpInThePalette)
{
    WriteDiagonalBitmap(folder.File("cliff.bmp"), 200, 90);
    const CliRun run =
        RunCli({"generate", "cliff", "--palette", "pal.dat", "--from-bitmap", "cliff.bmp", "-o", "cliff0-1.dat"},
               folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Generated Cliff\n");
    const std::vector<std::uint8_t> table = ReadAll(folder.File("cliff0-1.dat"));
    ASSERT_EQ(table.size(), 8192u);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            ASSERT_EQ(table[128 * y + x], (x + y) % 256) << x << "," << y;
}

TEST_F(CliffBitmapCli, RefusesABitmapSmallerThanTheTableAndWritesNothing)
{
    // One column short while the height is exactly enough, so the width alone must cause the
    // refusal.
    WriteDiagonalBitmap(folder.File("small.bmp"), 127, 64);
    const CliRun run =
        RunCli({"generate", "cliff", "--palette", "pal.dat", "--from-bitmap", "small.bmp", "-o", "cliff0-1.dat"},
               folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "hueloom-cli: small.bmp: Invalid bitmap! Width and height have to be at least 128x64!\n");
    EXPECT_FALSE(std::filesystem::exists(folder.File("cliff0-1.dat")));
}

TEST_F(CliffBitmapCli, AnUnreadableBitmapFailsWithTheDecodersReason)
{
    WriteAll(folder.File("broken.bmp"), {'B', 'M', 1, 2, 3});
    const CliRun run =
        RunCli({"generate", "cliff", "--palette", "pal.dat", "--from-bitmap", "broken.bmp", "-o", "cliff0-1.dat"},
               folder.path());
    EXPECT_EQ(run.exitCode, 1);
    // rfind with position 0 is a prefix test; the decoder's wording after the name stays free.
    EXPECT_EQ(run.err.rfind("hueloom-cli: broken.bmp", 0), 0u) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder.File("cliff0-1.dat")));
}

} // namespace
