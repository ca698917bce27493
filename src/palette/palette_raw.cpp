#include "palette/palette_codecs.h"

#include <algorithm>

// Raw RGB palette, 768 bytes, no header: red, green, blue of 256 colours.
//   8-bit: each byte the component itself.
//   6-bit VGA: each byte 0-63, a level of the VGA's 6-bit converter, read
//   as level x 255 / 63 rounded (0 to 255, the default) or as level x 4 (0
//   to 252); written as the nearest level under the same rule.
// Only the 8-bit form and the scaled 6-bit form are known from the content
// (every byte at most 63 is taken as 6-bit), except that a file named .raw
// is 8-bit, as Hueloom writes it, however dark; the x 4 form is read only
// when it is named.

namespace {

constexpr int kVgaLevels = 64;

bool RecognisesVga(std::span<const std::uint8_t> bytes, std::string_view extension)
{
    return bytes.size() == kPaletteBytes && extension != ".raw" &&
           std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte < kVgaLevels; });
}

bool RecognisesRaw(std::span<const std::uint8_t> bytes, std::string_view)
{
    return bytes.size() == kPaletteBytes;
}

bool RecognisesNothing(std::span<const std::uint8_t>, std::string_view)
{
    return false;
}

std::string SizeError(std::size_t size)
{
    return std::to_string(size) + " bytes: a raw RGB palette is 768 bytes long";
}

Outcome<PaletteParse> ReadRaw(std::span<const std::uint8_t> bytes, const std::string&)
{
    if (bytes.size() != kPaletteBytes)
        return Refusal{SizeError(bytes.size())};
    PaletteParse parse;
    for (std::size_t i = 0; i < kPaletteBytes; i += 3)
        parse.colours.push_back(RGB{bytes[i], bytes[i + 1], bytes[i + 2]});
    return parse;
}

std::uint8_t LevelTimes4(int level)
{
    return std::uint8_t(level * 4);
}

std::uint8_t LevelScaled(int level)
{
    return std::uint8_t((level * 255 + 31) / 63);
}

int NearestLevelTimes4(std::uint8_t value)
{
    return std::min(kVgaLevels - 1, (value + 2) / 4);
}

int NearestLevelScaled(std::uint8_t value)
{
    return (value * 63 + 127) / 255;
}

Outcome<PaletteParse> ReadVga(std::span<const std::uint8_t> bytes, std::uint8_t (*fromLevel)(int))
{
    Outcome<PaletteParse> parse = ReadRaw(bytes, {});
    if (!parse)
        return parse;
    if (const auto high = std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte >= 64; });
        high != bytes.end())
        return Refusal{"byte " + std::to_string(high - bytes.begin()) + " is " + std::to_string(*high) +
                       ": a 6-bit VGA palette holds 0 to 63"};
    for (RGB& colour : parse.Value().colours)
        colour = RGB{fromLevel(colour.r), fromLevel(colour.g), fromLevel(colour.b)};
    return parse;
}

Outcome<PaletteParse> ReadVgaScaled(std::span<const std::uint8_t> bytes, const std::string&)
{
    Outcome<PaletteParse> parse = ReadVga(bytes, LevelScaled);
    if (parse)
        parse.Value().note = "every byte is 63 at most: read as 6-bit VGA, each level x 255 / 63";
    return parse;
}

Outcome<PaletteParse> ReadVgaTimes4(std::span<const std::uint8_t> bytes, const std::string&)
{
    return ReadVga(bytes, LevelTimes4);
}

PaletteBytes WriteRaw(const PaletteEntries& entries)
{
    const std::uint8_t* rgb = &entries[0].r;
    return {std::vector<std::uint8_t>(rgb, rgb + kPaletteBytes), {}};
}

PaletteBytes WriteVga(const PaletteEntries& entries, int (*toLevel)(std::uint8_t), std::uint8_t (*fromLevel)(int))
{
    PaletteBytes written = WriteRaw(entries);
    int rounded = 0;
    for (std::size_t i = 0; i < kPaletteBytes; i += 3) {
        bool changed = false;
        for (std::size_t c = i; c < i + 3; ++c) {
            const int level = toLevel(written.bytes[c]);
            changed = changed || fromLevel(level) != written.bytes[c];
            written.bytes[c] = std::uint8_t(level);
        }
        rounded += changed ? 1 : 0;
    }
    if (rounded > 0)
        written.note = "6-bit VGA keeps 64 levels a channel: " + std::to_string(rounded) + " of the 256 entries " +
                       "were written rounded to the nearest level";
    return written;
}

PaletteBytes WriteVgaScaled(const PaletteEntries& entries)
{
    return WriteVga(entries, NearestLevelScaled, LevelScaled);
}

PaletteBytes WriteVgaTimes4(const PaletteEntries& entries)
{
    return WriteVga(entries, NearestLevelTimes4, LevelTimes4);
}

} // namespace

const PaletteCodec kRawPaletteCodec{"raw",         ".raw",  "raw RGB, 768 bytes, 8 bits a channel",
                                    RecognisesRaw, ReadRaw, WriteRaw};
const PaletteCodec kVgaPaletteCodec{"vga",         ".vga",        "6-bit VGA RGB, 768 bytes, each level x 255 / 63",
                                    RecognisesVga, ReadVgaScaled, WriteVgaScaled};
const PaletteCodec kVga4PaletteCodec{
    "vga4", ".vga", "6-bit VGA RGB, 768 bytes, each level x 4", RecognisesNothing, ReadVgaTimes4, WriteVgaTimes4};
