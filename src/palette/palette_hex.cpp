#include "palette/palette_codecs.h"
#include "palette/palette_text.h"

// Hex palette, text: one colour a line as six hexadecimal digits RRGGBB
// (a leading "#" is taken too, as the clipboard carries colours); blank
// lines are skipped. Written in lower case without "#".

namespace {

bool RecognisesHex(std::span<const std::uint8_t> bytes, std::string_view)
{
    const std::optional<std::string_view> first = FirstWordOfText(bytes, "");
    return first && HexColour(*first);
}

Outcome<PaletteParse> ReadHex(std::span<const std::uint8_t> bytes, const std::string&)
{
    PaletteParse parse;
    TextLines lines(bytes);
    while (const std::optional<TextLine> line = lines.Next()) {
        const std::vector<std::string_view> words = Words(line->text);
        if (words.empty())
            continue;
        const std::optional<RGB> colour = words.size() == 1 ? HexColour(words[0]) : std::nullopt;
        if (!colour)
            return Refusal{LineError(*line, "expected RRGGBB, six hexadecimal digits")};
        parse.colours.push_back(*colour);
    }
    return parse;
}

PaletteBytes WriteHex(const PaletteEntries& entries)
{
    return {TextOfEntries({}, entries, [](int, RGB colour) { return HexText(colour).substr(1) + "\n"; }), {}};
}

} // namespace

const PaletteCodec kHexPaletteCodec{"hex", ".hex", "hex colours, one RRGGBB a line", RecognisesHex, ReadHex, WriteHex};

Outcome<PaletteParse> ParseColourLines(std::string_view text)
{
    return ReadHex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), {});
}

std::string ColourLines(std::span<const RGB> colours)
{
    std::string text;
    for (const RGB& colour : colours)
        text += HexText(colour) + "\n";
    return text;
}
