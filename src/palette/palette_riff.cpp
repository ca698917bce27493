#include "palette/palette_codecs.h"

// Microsoft RIFF palette, little-endian:
//   offset size
//    0      4   "RIFF"
//    4      4   bytes that follow (4 + the chunks), not relied on
//    8      4   "PAL "
//   12          chunks of id (4), size (4), data, padded to even sizes;
//               the "data" chunk holds:
//                 0  2  version, 0x0300
//                 2  2  number of colours N
//                 4  4N red, green, blue, flags per colour
// Written with one "data" chunk of 256 colours, flags 0.

namespace {

std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

bool HasId(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view id)
{
    return bytes.size() >= at + 4 && std::equal(id.begin(), id.end(), bytes.begin() + at);
}

bool RecognisesRiff(std::span<const std::uint8_t> bytes, std::string_view)
{
    return HasId(bytes, 0, "RIFF") && HasId(bytes, 8, "PAL ");
}

Outcome<PaletteParse> ColoursOfDataChunk(std::span<const std::uint8_t> data)
{
    if (data.size() < 4)
        return Refusal{"the data chunk is too short for its colour count"};
    const std::size_t count = data[2] | data[3] << 8;
    if (data.size() < 4 + 4 * count)
        return Refusal{"the data chunk holds fewer than the " + std::to_string(count) + " colours it counts"};
    PaletteParse parse;
    for (std::size_t i = 0; i < count; ++i)
        parse.colours.push_back(RGB{data[4 + 4 * i], data[5 + 4 * i], data[6 + 4 * i]});
    return parse;
}

Outcome<PaletteParse> ReadRiff(std::span<const std::uint8_t> bytes, const std::string&)
{
    // Chunks run to the file's end: writers get the RIFF size wrong (short
    // by the "PAL " or zero), and a chunk the file holds is read.
    const std::size_t end = bytes.size();
    std::size_t at = 12;
    while (at + 8 <= end) {
        const std::size_t size = U32At(bytes, at + 4);
        if (size > end - at - 8)
            return Refusal{"the chunk at byte " + std::to_string(at) + " runs past the end of the file"};
        if (HasId(bytes, at, "data"))
            return ColoursOfDataChunk(bytes.subspan(at + 8, size));
        at += 8 + size + size % 2;
    }
    return Refusal{"the RIFF palette has no data chunk"};
}

void PutU16(std::vector<std::uint8_t>& bytes, unsigned value)
{
    bytes.push_back(std::uint8_t(value));
    bytes.push_back(std::uint8_t(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    PutU16(bytes, value & 0xFFFF);
    PutU16(bytes, value >> 16);
}

void PutId(std::vector<std::uint8_t>& bytes, std::string_view id)
{
    bytes.insert(bytes.end(), id.begin(), id.end());
}

PaletteBytes WriteRiff(const PaletteEntries& entries)
{
    constexpr std::uint32_t kDataBytes = 4 + 4 * kPaletteEntries;
    std::vector<std::uint8_t> bytes;
    PutId(bytes, "RIFF");
    PutU32(bytes, 4 + 8 + kDataBytes);
    PutId(bytes, "PAL ");
    PutId(bytes, "data");
    PutU32(bytes, kDataBytes);
    PutU16(bytes, 0x0300);
    PutU16(bytes, kPaletteEntries);
    for (const RGB& colour : entries)
        bytes.insert(bytes.end(), {colour.r, colour.g, colour.b, 0});
    return {bytes, {}};
}

} // namespace

const PaletteCodec kRiffPaletteCodec{"riff", ".pal", "Microsoft RIFF palette", RecognisesRiff, ReadRiff, WriteRiff};
