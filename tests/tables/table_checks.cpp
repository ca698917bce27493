/*
 * Gives the table tests palettes with known contents, a byte comparison that reports where two
 * tables part, and a reader for the size and pixels of a written bitmap.
 */
#include "table_checks.h"

#include "support/bitmap_file.h"
#include "support/sample_palettes.h"
#include "support/temp_dir.h"

#include <random>

CPalette ReferencePalette(const std::string& name)
{
    CPalette palette;
    if (name == "seeded random") {
        // The fixed seed gives the same palette in each run. Braced initialisers are evaluated
        // left to right, so the draws fill the members in order, each cut to its low 8 bits.
        std::mt19937 random(20240611);
        for (RGB& entry : palette.entries)
            entry = RGB{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
        return palette;
    }
    return SamplePaletteNamed(name);
}

::testing::AssertionResult SameTable(std::span<const std::uint8_t> expected, std::span<const std::uint8_t> actual,
                                     int rowBytes)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "sizes differ: " << expected.size() << " and " << actual.size();
    // The sizes are equal here, so i is valid in both. Offset 300 with 256 bytes per row is
    // reported as row 1, column 44.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] != actual[i])
            return ::testing::AssertionFailure()
                   << "first difference at row " << i / rowBytes << ", column " << i % rowBytes << ": expected "
                   << int(expected[i]) << ", got " << int(actual[i]);
    }
    return ::testing::AssertionSuccess();
}

namespace {

// Little-endian: the bytes 0, 1, 0, 0 give 256. The caller makes sure that four bytes exist at
// offset.
std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::int32_t(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | bytes[offset + 3] << 24);
}

} // namespace

BmpView::BmpView(const std::string& path) : bytes(ReadAll(path))
{
    // A file shorter than the 54 header bytes, such as an empty one, leaves width and height at 0.
    if (bytes.size() < 54)
        return;
    width = Int32At(bytes, 18);
    height = Int32At(bytes, 22);
}

RGB BmpView::Pixel(int x, int y) const
{
    return BitmapPixel(bytes, width, height, x, y);
}

CPalette NumberedPalette()
{
    CPalette palette;
    // The cast cuts i * 7 to 8 bits: entry 37 is (37, 218, 3), since 259 - 256 = 3.
    for (int i = 0; i < 256; ++i)
        palette.entries[i] = RGB{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)};
    return palette;
}
