/*
 * Builds a palette picture as a complete 8-bit BMP in memory, sizes first because the headers that
 * precede the pixels state them, then hands the finished bytes to the atomic file writer.
 */
#include "bmp/indexed_picture.h"

#include "base/atomic_file.h"

namespace {

// Appends the low size bytes of value, lowest first: 3780 is 0x0EC4, so four bytes come out as C4
// 0E 00 00.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> IndexedBmpBytes(const IndexedPicture& picture)
{
    constexpr std::uint32_t kHeaders = 14 + 40;
    constexpr std::uint32_t kPixelsPerMetre = 3780;
    // Rounds the width up to a multiple of 4: 5 gives (5 + 3) / 4 * 4 = 8, while 8 stays 8.
    const auto stride = (std::uint32_t(picture.width) + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * std::uint32_t(picture.height);
    const auto tableBytes = 4 * std::uint32_t(picture.colours.size());
    std::vector<std::uint8_t> bytes{'B', 'M'};
    bytes.reserve(kHeaders + tableBytes + pixelBytes);
    PutLittleEndian(bytes, kHeaders + tableBytes + pixelBytes, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, kHeaders + tableBytes, 4);
    PutLittleEndian(bytes, 40, 4);
    PutLittleEndian(bytes, std::uint32_t(picture.width), 4);
    PutLittleEndian(bytes, std::uint32_t(picture.height), 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 8, 2);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, pixelBytes, 4);
    PutLittleEndian(bytes, kPixelsPerMetre, 4);
    PutLittleEndian(bytes, kPixelsPerMetre, 4);
    PutLittleEndian(bytes, std::uint32_t(picture.colours.size()), 4);
    PutLittleEndian(bytes, 0, 4);
    for (const RGB& colour : picture.colours)
        bytes.insert(bytes.end(), {colour.b, colour.g, colour.r, 0});
    // A positive height in the header means bottom row first, so the rows are taken from the last
    // to the first.
    for (int y = picture.height - 1; y >= 0; --y) {
        // Relies on indices holding width x height entries.
        const auto row = picture.indices.begin() + std::ptrdiff_t(y) * picture.width;
        bytes.insert(bytes.end(), row, row + picture.width);
        bytes.resize(bytes.size() + (stride - std::uint32_t(picture.width)), 0);
    }
    return bytes;
}

FileResult WriteIndexedBmp(const IndexedPicture& picture, const std::string& path)
{
    return WriteFileAtomically(path, IndexedBmpBytes(picture));
}
