/*
 * Reads and writes palettes as GIMP text and ties the three functions into one codec object.
 * Recognition compares the first line alone, while the reader walks the lines once, skips those
 * that hold no colour and refuses the whole file at the first malformed one. The writer hands a
 * fixed head and a line formatter to TextOfEntries.
 */
#include "palette/palette_codecs.h"
#include "palette/palette_text.h"

// GIMP palette, text:
//   GIMP Palette            first line
//   Name: NAME              optional, as is "Columns: N"
//   # comment               anywhere, as are blank lines
//   R G B [name]            one colour a line, decimal 0-255, in order

namespace {

constexpr std::string_view kGimpHeader = "GIMP Palette";

bool RecognisesGimp(std::span<const std::uint8_t> bytes, std::string_view)
{
    return FirstLineIs(bytes, kGimpHeader);
}

bool IsHeaderField(std::string_view text)
{
    return text.starts_with("Name:") || text.starts_with("Columns:");
}

Outcome<PaletteParse> ReadGimp(std::span<const std::uint8_t> bytes, const std::string&)
{
    PaletteParse parse;
    TextLines lines(bytes);
    const std::optional<TextLine> header = lines.Next();
    if (!header || header->text != kGimpHeader)
        return Refusal{"line 1: expected \"GIMP Palette\""};
    while (const std::optional<TextLine> line = lines.Next()) {
        // Header fields are skipped only until the first colour; after that a line such as
        // "Columns: 16" reaches DecimalColour and is refused.
        const std::string_view text = line->text;
        if (Words(text).empty() || text.find_first_not_of(" \t") == text.find('#') ||
            (parse.colours.empty() && IsHeaderField(text)))
            continue;
        const std::optional<RGB> colour = DecimalColour(text);
        if (!colour)
            return Refusal{LineError(*line, kThreeNumbers)};
        parse.colours.push_back(*colour);
    }
    return parse;
}

PaletteBytes WriteGimp(const PaletteEntries& entries)
{
    return {TextOfEntries("GIMP Palette\nName: Hueloom palette\nColumns: 16\n#\n", entries,
                          [](int entry, RGB colour) {
                              // The index stands where a colour's name goes, which DecimalColour
                              // ignores when the file is read back.
                              return ColourPrinted("%3d %3d %3d", colour) + "\tIndex " + std::to_string(entry) + "\n";
                          }),
            {}};
}

} // namespace

const PaletteCodec kGimpPaletteCodec{"gpl", ".gpl", "GIMP palette", RecognisesGimp, ReadGimp, WriteGimp};
