#include "palette/palette_codecs.h"
#include "palette/palette_text.h"

// Hex palette, text: one colour a line as six hexadecimal digits RRGGBB
// (a leading "#" is taken too, as the clipboard carries colours); blank
// lines are skipped. Written in lower case without "#".

namespace {

bool RecognisesHex(std::span<const std::uint8_t> bytes, std::string_view)
{
    if (!LooksLikeText(bytes))
        return false;
    const std::vector<TextLine> lines = TextLines(bytes);
    const TextLine* first = FirstSignificantLine(lines, "");
    return first && HexColour(Words(first->text)[0]);
}

PaletteParse ReadHex(std::span<const std::uint8_t> bytes, const std::string&)
{
    PaletteParse parse;
    for (const TextLine& line : TextLines(bytes)) {
        const std::vector<std::string_view> words = Words(line.text);
        if (words.empty())
            continue;
        const std::optional<RGB> colour = words.size() == 1 ? HexColour(words[0]) : std::nullopt;
        if (!colour) {
            parse.error = LineError(line, "expected RRGGBB, six hexadecimal digits");
            return parse;
        }
        parse.colours.push_back(*colour);
    }
    return parse;
}

PaletteBytes WriteHex(const PaletteEntries& entries)
{
    std::string text;
    for (const RGB& colour : entries)
        text += HexText(colour).substr(1) + "\n";
    return {std::vector<std::uint8_t>(text.begin(), text.end()), {}};
}

} // namespace

const PaletteCodec kHexPaletteCodec{"hex", ".hex", "hex colours, one RRGGBB a line", RecognisesHex, ReadHex, WriteHex};

PaletteParse ParseColourLines(std::string_view text)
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
