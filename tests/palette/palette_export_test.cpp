/*
 * Exports a palette as pal.bmp and checks the picture's pixels, the replacement of an earlier
 * export and the log text. Export takes no path, so the tests make a temporary folder the current
 * directory before they call it.
 */
#include "palette/palette.h"

#include "base/log.h"
#include "support/bitmap_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(PaletteExport, BarsShowEntries128To255LeftToRight)
{
    TempDir dir;
    ScopedCurrentDir cwd(dir.path());
    CPalette palette;
    palette.entries[128] = RGB{255, 0, 0};
    palette.entries[129] = RGB{0, 255, 0};
    palette.entries[255] = RGB{0, 0, 255};
    ScopedLogCapture log;
    ASSERT_TRUE(palette.Export());
    EXPECT_EQ(log.Text(), "Exported palette to current directory\n");

    const std::vector<std::uint8_t> file = ReadAll(dir.File("pal.bmp"));
    // 640 pixels of three bytes make 1920-byte rows, already a multiple of four, so no padding
    // enters the size.
    ASSERT_EQ(file.size(), 54u + 640 * 200 * 3);
    // The top and bottom rows show that the bars span the full height.
    for (int y : {0, 199}) {
        // 128 entries share 640 pixels, five each: entry 128 covers x 0 to 4, entry 129 starts at
        // 5 and entry 255 covers 635 to 639.
        for (int x : {0, 4})
            EXPECT_EQ(BitmapPixel(file, 640, 200, x, y), (RGB{255, 0, 0}));
        EXPECT_EQ(BitmapPixel(file, 640, 200, 5, y), (RGB{0, 255, 0}));
        EXPECT_EQ(BitmapPixel(file, 640, 200, 10, y), (RGB{0, 0, 0}));
        for (int x : {635, 639})
            EXPECT_EQ(BitmapPixel(file, 640, 200, x, y), (RGB{0, 0, 255}));
    }
}

TEST(PaletteExport, LowerHalfDoesNotShowAndASecondExportReplacesTheFirst)
{
    TempDir dir;
    ScopedCurrentDir cwd(dir.path());
    ScopedLogCapture log;
    CPalette palette;
    ASSERT_TRUE(palette.Export());
    const std::vector<std::uint8_t> black = ReadAll(dir.File("pal.bmp"));
    for (int i = 0; i < 128; ++i)
        palette.entries[i] = RGB{200, 100, 50};
    ASSERT_TRUE(palette.Export());
    EXPECT_EQ(ReadAll(dir.File("pal.bmp")), black);
    palette.entries[200] = RGB{1, 2, 3};
    ASSERT_TRUE(palette.Export());
    EXPECT_NE(ReadAll(dir.File("pal.bmp")), black);
}

TEST(PaletteExport, FailedWriteIsNotReportedAsSuccess)
{
    TempDir dir;
    // A folder that already has the output's name makes opening it for writing fail.
    std::filesystem::create_directory(dir.path() / "pal.bmp");
    ScopedCurrentDir cwd(dir.path());
    ScopedLogCapture log;
    EXPECT_FALSE(CPalette().Export());
    EXPECT_EQ(log.Text(), "EasyBMP Error: Cannot open file " + dir.File("pal.bmp") + " for output.\n");
}

} // namespace
