#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

// Small BMP files made in code for the reader's tests, field by field, so
// that each test can break exactly the field it is about.

using Bytes = std::vector<std::uint8_t>;

// A BMP file; what is left out takes the value of a plain Windows file.
struct BmpLayout {
    std::uint32_t headerSize = 40;
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t planes = 1;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t dataSize = 0;
    std::uint32_t coloursUsed = 0;
    std::vector<std::uint32_t> masks;         // from offset 54, in the header or after it
    std::vector<std::uint32_t> palette;       // 0xRRGGBB
    std::optional<std::uint32_t> pixelOffset; // default: right after the palette
    Bytes pixels;                             // as stored
};

inline void PutLittleEndian(Bytes& file, std::size_t offset, std::uint32_t value, int size)
{
    if (file.size() < offset + size)
        file.resize(offset + size, 0);
    for (int i = 0; i < size; ++i)
        file[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline Bytes BuildBmp(const BmpLayout& layout)
{
    Bytes file;
    PutLittleEndian(file, 0, 'B' | ('M' << 8), 2);
    PutLittleEndian(file, 14, layout.headerSize, 4);
    if (layout.headerSize == 12) {
        PutLittleEndian(file, 18, layout.width, 2);
        PutLittleEndian(file, 20, layout.height, 2);
        PutLittleEndian(file, 22, layout.planes, 2);
        PutLittleEndian(file, 24, layout.bits, 2);
    } else {
        PutLittleEndian(file, 18, layout.width, 4);
        PutLittleEndian(file, 22, layout.height, 4);
        PutLittleEndian(file, 26, layout.planes, 2);
        PutLittleEndian(file, 28, layout.bits, 2);
        PutLittleEndian(file, 30, layout.compression, 4);
        PutLittleEndian(file, 34, layout.dataSize, 4);
        PutLittleEndian(file, 46, layout.coloursUsed, 4);
        file.resize(14 + layout.headerSize, 0); // a short OS/2 header ends after the bit count
    }
    for (std::size_t i = 0; i < layout.masks.size(); ++i)
        PutLittleEndian(file, 54 + 4 * i, layout.masks[i], 4);
    const int entryBytes = layout.headerSize == 12 ? 3 : 4;
    for (std::uint32_t colour : layout.palette) {
        const std::size_t at = file.size();
        PutLittleEndian(file, at, colour, 3);
        file.resize(at + entryBytes, 0);
    }
    const std::uint32_t offset = layout.pixelOffset.value_or(static_cast<std::uint32_t>(file.size()));
    PutLittleEndian(file, 10, offset, 4);
    file.resize(std::max<std::size_t>(file.size(), offset), 0);
    file.insert(file.end(), layout.pixels.begin(), layout.pixels.end());
    return file;
}
