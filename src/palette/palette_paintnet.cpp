#include "palette/palette_codecs.h"
#include "palette/palette_text.h"

// Paint.NET palette (.txt), text: lines starting with ";" are comments,
// every other one colour as eight hexadecimal digits AARRGGBB; blank lines
// are skipped. The alpha is not kept (a game palette has none) and is
// written as FF. Paint.NET itself shows the first 96 colours; all 256 are
// written.

namespace {

bool RecognisesPaintNet(std::span<const std::uint8_t> bytes, std::string_view)
{
    const std::optional<std::string_view> first = FirstWordOfText(bytes, ";");
    return first && HexDigits(*first, 8);
}

Outcome<PaletteParse> ReadPaintNet(std::span<const std::uint8_t> bytes, const std::string&)
{
    PaletteParse parse;
    TextLines lines(bytes);
    while (const std::optional<TextLine> line = lines.Next()) {
        const std::vector<std::string_view> words = Words(line->text);
        if (words.empty() || words[0][0] == ';')
            continue;
        const std::optional<std::uint32_t> argb = words.size() == 1 ? HexDigits(words[0], 8) : std::nullopt;
        if (!argb)
            return Refusal{LineError(*line, "expected AARRGGBB, eight hexadecimal digits")};
        parse.colours.push_back(RGB{std::uint8_t(*argb >> 16), std::uint8_t(*argb >> 8), std::uint8_t(*argb)});
    }
    return parse;
}

PaletteBytes WritePaintNet(const PaletteEntries& entries)
{
    return {TextOfEntries(";paint.net Palette File\n;Colors: 256\n", entries,
                          [](int, RGB colour) { return ColourPrinted("FF%02X%02X%02X\n", colour); }),
            {}};
}

} // namespace

const PaletteCodec kPaintNetPaletteCodec{"paintnet",         ".txt",       "Paint.NET palette, one AARRGGBB a line",
                                         RecognisesPaintNet, ReadPaintNet, WritePaintNet};
