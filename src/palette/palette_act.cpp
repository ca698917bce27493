/*
 * Reads and writes the Photoshop colour table in its two lengths, as two codecs that share one
 * reader. ReadAct tells the forms apart by length alone, so either codec reads either form, and
 * the count in the longer form sets how many colours come back. The longer form is written by
 * appending four bytes to the shorter one.
 */
#include "palette/palette_codecs.h"

// Photoshop colour table (.act), big-endian where it has numbers:
//   offset size
//     0    768   red, green, blue of 256 colours
//   and in its longer form:
//   768      2   how many of the colours are used, N
//   770      2   the transparent colour's index, 0xFFFF for none
// Written with all 256 colours used and none transparent.

namespace {

constexpr std::size_t kLongBytes = kPaletteBytes + 4;
constexpr unsigned kNoTransparency = 0xFFFF;

// A length of 768 bytes fits any bare list of 256 RGB colours, so the extension must agree too; it
// is compared exactly, in lower case.
bool RecognisesAct(std::span<const std::uint8_t> bytes, std::string_view extension)
{
    return bytes.size() == kPaletteBytes && extension == ".act";
}

bool RecognisesAct772(std::span<const std::uint8_t> bytes, std::string_view)
{
    return bytes.size() == kLongBytes;
}

std::vector<RGB> ActColours(std::span<const std::uint8_t> bytes, std::size_t count)
{
    std::vector<RGB> colours;
    for (std::size_t i = 0; i < count; ++i)
        colours.push_back(RGB{bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]});
    return colours;
}

Outcome<PaletteParse> ReadAct(std::span<const std::uint8_t> bytes, const std::string&)
{
    if (bytes.size() != kPaletteBytes && bytes.size() != kLongBytes)
        return Refusal{std::to_string(bytes.size()) + " bytes: a colour table is 768 or 772 bytes long"};
    if (bytes.size() == kPaletteBytes)
        return PaletteParse{ActColours(bytes, kPaletteEntries), {}};
    const unsigned count = bytes[768] << 8 | bytes[769];
    const unsigned transparent = bytes[770] << 8 | bytes[771];
    // The upper limit also keeps ActColours inside the table: 256 colours take the 768 bytes
    // before the count.
    if (count == 0 || count > kPaletteEntries)
        return Refusal{"the colour count at byte 768 is " + std::to_string(count) + ", not 1 to 256"};
    std::string note;
    if (transparent != kNoTransparency)
        note = "entry " + std::to_string(transparent) + " is marked transparent there; its colour is kept";
    return PaletteParse{ActColours(bytes, count), note};
}

PaletteBytes WriteAct(const PaletteEntries& entries)
{
    // One run of kPaletteBytes is copied from the first entry, so RGB must stay three bytes r, g,
    // b with no padding.
    const std::uint8_t* rgb = &entries[0].r;
    return {std::vector<std::uint8_t>(rgb, rgb + kPaletteBytes), {}};
}

PaletteBytes WriteAct772(const PaletteEntries& entries)
{
    PaletteBytes written = WriteAct(entries);
    // A count of 256 is 01 00 with the high byte first, and FF FF marks no transparent colour.
    written.bytes.insert(written.bytes.end(), {kPaletteEntries >> 8, kPaletteEntries & 0xFF, 0xFF, 0xFF});
    return written;
}

} // namespace

const PaletteCodec kActPaletteCodec{"act",         ".act",  "Photoshop colour table (768 bytes)",
                                    RecognisesAct, ReadAct, WriteAct};
const PaletteCodec kAct772PaletteCodec{"act772",
                                       ".act",
                                       "Photoshop colour table with its colour count and transparent index (772 "
                                       "bytes)",
                                       RecognisesAct772,
                                       ReadAct,
                                       WriteAct772};
