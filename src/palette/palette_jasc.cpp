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
const TextLine* FirstStrayLine(const std::vector<TextLine>& lines, std::size_t from)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (!Words(lines[i].text).empty())
            return &lines[i];
    return nullptr;
}

PaletteParse ReadJasc(std::span<const std::uint8_t> bytes, const std::string&)
{
    PaletteParse parse;
    const std::vector<TextLine> lines = TextLines(bytes);
    if (lines.empty() || lines[0].text != kJascHeader) {
        parse.error = "line 1: expected \"JASC-PAL\"";
        return parse;
    }
    if (lines.size() < 2 || lines[1].text != "0100") {
        parse.error = "line 2: expected the version 0100";
        return parse;
    }
    const std::optional<int> count = lines.size() < 3 ? std::nullopt : DecimalIn(lines[2].text, 0, kLargestCount);
    if (!count) {
        parse.error = "line 3: expected the number of colours";
        return parse;
    }
    for (int i = 0; i < *count; ++i) {
        const std::size_t at = 3 + static_cast<std::size_t>(i);
        if (at >= lines.size()) {
            parse.error = "line " + std::to_string(at + 1) + ": the file ends after " + std::to_string(i) + " of the " +
                          std::to_string(*count) + " colours line 3 gives";
            return parse;
        }
        const std::optional<RGB> colour = DecimalColour(lines[at].text);
        if (!colour || Words(lines[at].text).size() > 3) {
            parse.error = LineError(lines[at], kThreeNumbers);
            return parse;
        }
        parse.colours.push_back(*colour);
    }
    if (const TextLine* stray = FirstStrayLine(lines, 3 + static_cast<std::size_t>(*count)))
        parse.error = LineError(*stray, "more colours than the " + std::to_string(*count) + " line 3 gives");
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
