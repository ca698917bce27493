#include "palette/palette_codecs.h"
#include "palette/palette_text.h"

// JASC-PAL (Paint Shop Pro) palette, text, lines ending in CR LF as written:
//   JASC-PAL                line 1
//   0100                    line 2, the version
//   N                       line 3, how many colours follow
//   R G B                   N lines, decimal 0-255, in order

namespace {

constexpr std::string_view kJascHeader = "JASC-PAL";
// Far above any palette, so that a huge count is refused as a count.
constexpr int kLargestCount = 65536;

bool RecognisesJasc(std::span<const std::uint8_t> bytes, std::string_view)
{
    return FirstLineIs(bytes, kJascHeader);
}

// Lines past the count may only be blank.
std::optional<TextLine> FirstStrayLine(TextLines& lines)
{
    while (std::optional<TextLine> line = lines.Next())
        if (!Words(line->text).empty())
            return line;
    return std::nullopt;
}

Outcome<PaletteParse> ReadJasc(std::span<const std::uint8_t> bytes, const std::string&)
{
    PaletteParse parse;
    TextLines lines(bytes);
    const std::optional<TextLine> header = lines.Next();
    if (!header || header->text != kJascHeader)
        return Refusal{"line 1: expected \"JASC-PAL\""};
    const std::optional<TextLine> version = lines.Next();
    if (!version || version->text != "0100")
        return Refusal{"line 2: expected the version 0100"};
    const std::optional<TextLine> countLine = lines.Next();
    const std::optional<int> count = countLine ? DecimalIn(countLine->text, 0, kLargestCount) : std::nullopt;
    if (!count)
        return Refusal{"line 3: expected the number of colours"};
    for (int i = 0; i < *count; ++i) {
        const std::optional<TextLine> line = lines.Next();
        if (!line)
            return Refusal{"line " + std::to_string(4 + i) + ": the file ends after " + std::to_string(i) + " of the " +
                           std::to_string(*count) + " colours line 3 gives"};
        const std::optional<RGB> colour = DecimalColour(line->text);
        if (!colour || Words(line->text).size() > 3)
            return Refusal{LineError(*line, kThreeNumbers)};
        parse.colours.push_back(*colour);
    }
    if (const std::optional<TextLine> stray = FirstStrayLine(lines))
        return Refusal{LineError(*stray, "more colours than the " + std::to_string(*count) + " line 3 gives")};
    return parse;
}

PaletteBytes WriteJasc(const PaletteEntries& entries)
{
    return {TextOfEntries("JASC-PAL\r\n0100\r\n256\r\n", entries,
                          [](int, RGB colour) { return ColourPrinted("%d %d %d\r\n", colour); }),
            {}};
}

} // namespace

const PaletteCodec kJascPaletteCodec{"jasc",         ".pal",   "JASC-PAL text palette (Paint Shop Pro)",
                                     RecognisesJasc, ReadJasc, WriteJasc};
