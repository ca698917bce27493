/*
 * Writes small checkerboards with the BMP class and decodes them through QImage, so the writer is
 * judged by a reader that shares none of its code.
 */
#include "bmp/bmp_writer.h"

#include "support/temp_dir.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A second decoder must read back exactly what was drawn, for widths with
// every amount of row padding.
TEST(BmpWriterReadBack, QImageSeesTheSamePixels)
{
    // A row takes 3 bytes per pixel, rounded up to a multiple of 4: widths 1, 2, 3 and 4 need 1,
    // 2, 3 and 0 bytes of padding.
    for (int width : {1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(width);
        const int height = 3;
        TempDir dir;
        BMP picture;
        picture.SetSize(width, height);
        // Pixels with an odd x + y are never set; they must read back white.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((x + y) % 2 == 0)
                    picture.SetPixel(x, y,
                                     RGBApixel{std::uint8_t(x * 30), std::uint8_t(y * 80), std::uint8_t(200 - x), 0});
        ASSERT_TRUE(picture.WriteToFile(dir.File("p.bmp")));

        QImage image(QString::fromStdString(dir.File("p.bmp")));
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.width(), width);
        ASSERT_EQ(image.height(), height);
        EXPECT_EQ(image.dotsPerMeterX(), 3780);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // RGBApixel lists blue first, so x * 30 comes last here.
                const QRgb expected = (x + y) % 2 == 0 ? qRgb(200 - x, y * 80, x * 30) : qRgb(255, 255, 255);
                EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

} // namespace
