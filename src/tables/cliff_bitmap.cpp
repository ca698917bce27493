/*
 * Turns a picture's top-left corner into the cliff table by nearest-colour search, one byte per
 * pixel in row order.
 */
#include "tables/cliff_bitmap.h"

#include "palette/colour_search.h"

Outcome<> ConvertCliffBitmap(const Image& image, const CPalette& palette, CCliff& cliff)
{
    // Checked before the table is touched; past this point all 8192 bytes are replaced.
    if (image.Width() < kCliffWidth || image.Height() < kCliffHeight)
        return Refusal{"Invalid bitmap! Width and height have to be at least " + std::to_string(kCliffWidth) + "x" +
                       std::to_string(kCliffHeight) + "!"};
    // Built once, outside the loops, and shared by every pixel.
    const NearestColourSearch search(palette.Bytes());
    for (int y = 0; y < kCliffHeight; ++y) {
        for (int x = 0; x < kCliffWidth; ++x) {
            const RGB rgb = RgbOf(image.Pixel(x, y));
            cliff.table[static_cast<std::size_t>(kCliffWidth) * y + x] = search.Find(rgb.r, rgb.g, rgb.b);
        }
    }
    return {};
}
