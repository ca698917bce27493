/*
 * Converts, prints and edits palettes in several file formats, and writes a game palette or its
 * picture. Convert, show and edit share one path: ReadOrFail picks a codec from --from or the
 * file's content and returns the entries with notes, and WriteOrFail writes through the codec that
 * --format or the output name selects. Convert and edit settle the output kind before they read
 * the input palette, so a wrong call fails without touching the output. A wrong call throws
 * UsageError and a palette that cannot be read throws OperationFailed.
 */
#include "base/file_read.h"
#include "base/log.h"
#include "cli/command.h"
#include "imageio/palette_pictures.h"
#include "palette/palette_edits.h"
#include "palette/palette_text.h"
#include "tables/palette_picture.h"

#ifdef HUELOOM_WITH_ANALYSIS
#include "analysis/lab_space.h"
#endif

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

namespace {

constexpr const char* kFormatHelp = "the kind to write (default: the one OUT's extension names; .pal is JASC-PAL)";
constexpr const char* kFromHelp = "the kind to read IN as, where its content cannot tell (raw, vga, vga4)";
// Shared by convert, show and edit. The two VGA kinds differ in how far the levels spread: the top
// level 63 becomes 63 x 255 / 63 = 255 as vga but 63 x 4 = 252 as vga4.
constexpr const char* kKindsDetails =
    "Kinds: dat (the game's palette, 1024 bytes), gpl (GIMP), jasc (JASC-PAL text, .pal), riff (Microsoft RIFF, "
    ".pal), act (Photoshop colour table, 768 bytes), act772 (the same with its colour count and transparent index), "
    "hex (one RRGGBB a line), paintnet (Paint.NET .txt, one AARRGGBB a line), raw (768 bytes of 8-bit RGB), vga "
    "(768 bytes of 6-bit VGA levels, each x 255 / 63), vga4 (the same, each level x 4), png, bmp and gif (a 256 x "
    "256 swatch of 16 x 16 cells, one an entry, whose colour table is the palette). A file is read as the kind its "
    "content shows; 768 bytes are act when named .act, raw when named .raw, and otherwise 6-bit VGA when "
    "every byte is 63 at most; a file "
    "named .dat is the game's. A picture is read by its cells when it is a swatch (square, 16 x 16 cells of one "
    "colour each), otherwise by its colour table. Fewer than 256 colours fill up with black, and the log says so; "
    "more are refused. Every kind is written with all 256 entries in their order; the 6-bit kinds say how many "
    "they round.";

// Joined from the codec list itself, so a codec added there appears in the usage errors without a
// change here.
std::string KindNames()
{
    std::string names;
    for (const PaletteCodec* codec : AllPaletteCodecs())
        names += (names.empty() ? "" : ", ") + std::string(codec->name);
    return names;
}

// Returns a reference into the codec list. An unknown name is a usage error that lists the
// accepted ones.
const PaletteCodec& KindNamedOrUsage(const std::string& option, const std::string& name)
{
    if (const PaletteCodec* codec = CodecNamed(AllPaletteCodecs(), name))
        return *codec;
    throw UsageError(option + " takes one of " + KindNames() + ", not '" + name + "'");
}

// Null means that no kind is forced and the reading goes by the content. A wrong name throws
// before the file is opened.
const PaletteCodec* ForcedKind(const Arguments& args)
{
    const std::optional<std::string> from = args.Optional("--from");
    return from ? &KindNamedOrUsage("--from", *from) : nullptr;
}

// --format wins over the extension, so OUT.gpl with --format act is written as act. The name is
// consulted only without --format, and one that no codec claims is a usage error.
const PaletteCodec& KindToWrite(const Arguments& args, const std::string& out)
{
    if (const std::optional<std::string> format = args.Optional("--format"))
        return KindNamedOrUsage("--format", *format);
    if (const PaletteCodec* codec = CodecForName(AllPaletteCodecs(), out))
        return *codec;
    throw UsageError(out + " has no extension a palette is written with; give --format (" + KindNames() + ")");
}

// The input is read by content unless --from forces a kind. The notes are left in the result,
// because show --json puts them in its output while the other callers log them.
PaletteFileRead ReadOrFail(const std::string& path, const Arguments& args)
{
    PaletteFileRead read = ReadPaletteFile(path, AllPaletteCodecs(), PaletteEntries{}, ForcedKind(args));
    if (!read)
        throw OperationFailed(read.error);
    return read;
}

void LogNotes(const std::vector<std::string>& notes)
{
    for (const std::string& note : notes)
        LogWarning("%s\n", note.c_str());
}

// The result is checked before the note and the "Wrote" line, so neither is logged for a file that
// was not written.
void WriteOrFail(const PaletteEntries& entries, const PaletteCodec& codec, const std::string& out)
{
    const PaletteFileWrite written = WritePaletteAs(entries, codec, out);
    RequireWritten(written.result);
    if (!written.note.empty())
        LogWarning("%s\n", written.note.c_str());
    LogPrintf("Wrote %s: %s\n", out.c_str(), std::string(codec.description).c_str());
}

void Convert(const Arguments& args)
{
    const std::string& out = args.Value("-o");
    // Settled before the input is read, so an output name without a known kind is reported first.
    const PaletteCodec& kind = KindToWrite(args, out);
    const PaletteFileRead read = ReadOrFail(args.Value("in"), args);
    LogNotes(read.notes);
    WriteOrFail(read.entries, kind, out);
}

// ordered_json keeps the keys in the order given here, where the plain json type would sort them.
void ShowJson(const std::string& path, const PaletteFileRead& read)
{
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (int i = 0; i < kPaletteEntries; ++i) {
        const RGB colour = read.entries[i];
        entries.push_back({{"index", i}, {"r", colour.r}, {"g", colour.g}, {"b", colour.b}, {"hex", HexText(colour)}});
    }
    const nlohmann::ordered_json shown{
        {"file", path}, {"kind", read.codec->name}, {"notes", read.notes}, {"entries", entries}};
    // A file name or note may hold bytes that are not UTF-8. By default dump throws on them; the
    // replace handler puts the replacement character in their place.
    std::printf("%s\n", shown.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

// What the reading logged (a game palette's wrong length), as notes, so that
// standard output holds the JSON alone.
std::vector<std::string> LoggedLines(const std::string& text)
{
    std::vector<std::string> lines;
    // Splits at line ends without adding an empty last line: "a\nb\n" gives "a" at 0, "b" at 2,
    // and then at is 4, the size, and the loop stops. A blank line in the middle is kept as an
    // empty string, and empty text gives no lines.
    for (std::size_t at = 0; at < text.size();) {
        // Without a further newline find returns npos, which min cuts to the text's size, so an
        // unfinished last line is kept too.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

void Show(const Arguments& args)
{
    const std::string& path = args.Value("in");
    if (args.Flag("--json")) {
        // Optional because the value is made inside the capture's scope and used after it.
        std::optional<PaletteFileRead> read;
        std::string logged;
        {
            // Lives only for the reading. The text is copied out before the scope ends, and if
            // ReadOrFail throws, unwinding ends the capture.
            ScopedLogCapture capture;
            read.emplace(ReadOrFail(path, args));
            logged = capture.Text();
        }
        // The captured lines go after the codec's own notes, so the JSON holds both in one list.
        for (const std::string& line : LoggedLines(logged))
            read->notes.push_back(line);
        ShowJson(path, *read);
        return;
    }
    const PaletteFileRead read = ReadOrFail(path, args);
    LogNotes(read.notes);
    LogPrintf("%s: %s\nindex   R   G   B  hex\n", path.c_str(), std::string(read.codec->description).c_str());
    for (int i = 0; i < kPaletteEntries; ++i) {
        const RGB colour = read.entries[i];
        LogPrintf("%5d %3d %3d %3d  %s\n", i, colour.r, colour.g, colour.b, HexText(colour).c_str());
    }
}

// --paste INDEX=FILE: the colours of FILE, one #RRGGBB a line, from INDEX on.
PaletteEdit PasteEdit(const std::string& value)
{
    // The first '=' splits the value, so a file name may hold further ones: "16=a=b.txt" pastes
    // a=b.txt from entry 16 on.
    const std::size_t equals = value.find('=');
    // Without an '=' substr takes the whole value, which does no harm because the next test
    // refuses it. That test also refuses "16=", where no file name follows.
    const std::variant<PaletteRange, std::string> first = ParseRange(value.substr(0, equals));
    if (equals == std::string::npos || equals + 1 == value.size() || std::holds_alternative<std::string>(first))
        throw UsageError("--paste takes INDEX=FILE, not '" + value + "'");
    const std::string file = value.substr(equals + 1);
    // The buffer's size is also the limit: 65536 bytes, far above what a full list takes.
    std::vector<std::uint8_t> bytes(64 * 1024);
    const FilePrefixRead read = ReadFilePrefix(file, bytes);
    RequireRead(read.result, "colours");
    // 256 colours take 2 KB: more than the first read is no list of them, and
    // a part of it would paste part of the colours.
    if (read.fileSize > bytes.size())
        throw OperationFailed(file + ": " + std::to_string(read.fileSize) +
                              " bytes is far too large for a list of colours");
    // Cuts the buffer to the bytes of the file; otherwise the parser would see the zeros that fill
    // the rest.
    bytes.resize(std::min<std::uint64_t>(read.fileSize, bytes.size()));
    // The view points into bytes, which stays unchanged until the colours have been copied into
    // the edit.
    const Outcome<PaletteParse> parse =
        ParseColourLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parse)
        throw OperationFailed(file + ": " + parse.Message());
    PaletteEdit edit;
    edit.kind = EditKind::Paste;
    edit.range = std::get<PaletteRange>(first);
    edit.pasted = parse.Value().colours;
    return edit;
}

// Turns one option and its value into an edit. --paste is handled apart because it reads a file;
// the others go to ParseEdit by name without the two dashes, so "--tint" becomes "tint".
PaletteEdit EditOrUsage(const std::string& option, const std::string& value, bool lab)
{
    if (option == "--paste")
        return PasteEdit(value);
    const std::variant<PaletteEdit, std::string> parsed = ParseEdit(option.substr(2), value);
    if (const std::string* error = std::get_if<std::string>(&parsed))
        throw UsageError(option + ": " + *error);
    PaletteEdit edit = std::get<PaletteEdit>(parsed);
    // Only a gradient mixes in a chosen space, so --space lab leaves the flag off for the other
    // edits.
    edit.lab = lab && edit.kind == EditKind::Gradient;
    return edit;
}

// Null stands for rgb, and Edit uses that as its test for Lab. The name is checked before the
// build's abilities, so a misspelt space gets the same message in every build.
std::unique_ptr<ColourSpace> LabOrUsage(const Arguments& args)
{
    const std::string space = args.Optional("--space").value_or("rgb");
    if (space != "rgb" && space != "lab")
        throw UsageError("--space takes rgb or lab, not '" + space + "'");
    if (space == "rgb")
        return nullptr;
#ifdef HUELOOM_WITH_ANALYSIS
    return std::make_unique<LabSpace>();
#else
    throw UsageError("--space lab: this build has no CIE Lab conversion");
#endif
}

void Edit(const Arguments& args)
{
    const std::string& out = args.Value("-o");
    const PaletteCodec& kind = KindToWrite(args, out);
    // Owns the colour space for the whole command; the edits get only a borrowed pointer.
    const std::unique_ptr<ColourSpace> lab = LabOrUsage(args);
    std::vector<PaletteEdit> edits;
    // Each edit is parsed and checked before the palette is read, so a mistake in the last option
    // stops the command before the first edit is made. The files of --paste are read in this loop.
    for (const auto& [option, value] : args.InOrder()) {
        edits.push_back(EditOrUsage(option, value, lab != nullptr));
        if (const std::string refusal = EditRefusal(edits.back(), lab.get()); !refusal.empty())
            throw UsageError(option + " " + value + ": " + refusal);
    }
    PaletteFileRead read = ReadOrFail(args.Value("--palette"), args);
    LogNotes(read.notes);
    std::string names;
    for (const PaletteEdit& edit : edits) {
        // Each edit works on the result of the one before, so the order counts: --set 0=#FF0000
        // --swap 0,1 leaves the red in entry 1, while the swap given first leaves it in entry 0.
        read.entries = ApplyEdit(read.entries, edit, lab.get());
        names += (names.empty() ? "" : ", ") + EditName(edit);
    }
    // Reads "Made 1 edit: ..." or "Made 2 edits: ..., ...". With no edits it says "Made 0 edits"
    // and the palette is still written, so the command then acts as a conversion.
    LogPrintf("Made %zu edit%s%s%s\n", edits.size(), edits.size() == 1 ? "" : "s", edits.empty() ? "" : ": ",
              names.c_str());
    WriteOrFail(read.entries, kind, out);
}

} // namespace

// Declares five commands. The first two load PAL through LoadPaletteOrFail, as the table commands
// do; the other three read through the codecs and so take --from.
void AddPaletteCommands(CommandLine& commands)
{
    commands
        .Add("generate palette", "writes PAL as a game palette file (1024 bytes, fourth bytes 0)",
             [](const Arguments& args) {
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 RequireWritten(GeneratePalette(palette, out));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .Path("-o", "OUT", "the palette file to write (1024 bytes)");
    commands
        .Add("export palette", "the palette picture (640 x 200) of entries 128 to 255",
             [](const Arguments& args) {
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 RequireWritten(ExportPalettePicture(palette, out));
                 LogPrintf("Exported palette to %s\n", out.c_str());
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .Path("-o", "OUT.bmp", "the 24-bit BMP to write");
    commands
        .Add("palette convert", "reads a palette of any kind and writes it as another, all 256 entries in order",
             Convert)
        .Positional("in", "IN", "the palette to read, of any kind Hueloom reads")
        .Path("-o", "OUT", "the palette file to write")
        .OptionalText("--format", "NAME", kFormatHelp)
        .OptionalText("--from", "NAME", kFromHelp)
        .Details(kKindsDetails);
    commands.Add("palette show", "prints the 256 entries of a palette of any kind: index, R, G, B, hex", Show)
        .Positional("in", "IN", "the palette to read, of any kind Hueloom reads")
        .Flag("--json", "prints them as JSON, with the kind and any notes of the reading")
        .OptionalText("--from", "NAME", kFromHelp)
        .Details(kKindsDetails);
    // The edit options are repeatable and reach Edit through InOrder, which keeps their order
    // across different options. An option added here also needs a name that ParseEdit knows, or a
    // case of its own in EditOrUsage.
    commands.Add("palette edit", "makes the window's palette edits, in the order given, and writes the palette", Edit)
        .Path("--palette", "IN", "the palette to edit, of any kind Hueloom reads")
        .Repeatable("--set", "INDEX=#RRGGBB", "sets one entry")
        .Repeatable("--gradient", "RANGE", "mixes the entries between the range's first and last")
        .Repeatable("--reverse", "RANGE", "reverses the range's order")
        .Repeatable("--swap", "RANGE,RANGE", "swaps two ranges of one length")
        .Repeatable("--paste", "INDEX=FILE", "puts FILE's colours, one #RRGGBB a line, from INDEX on")
        .Repeatable("--tint", "RANGE=#RRGGBB,PERCENT", "moves the range towards the colour by PERCENT (0 to 100)")
        .Repeatable("--shift", "RANGE=H,S,L",
                    "shifts hue by H degrees, saturation and lightness by S and L percentage points")
        .Repeatable("--greyscale", "RANGE", "makes the range grey by its luma (Rec. 601)")
        .Repeatable("--invert", "RANGE", "inverts the range")
        .OptionalText("--space", "rgb|lab", "the space every --gradient mixes in (default rgb; lab: CIE Lab)")
        .Path("-o", "OUT", "the palette file to write")
        .OptionalText("--format", "NAME", kFormatHelp)
        .OptionalText("--from", "NAME", kFromHelp)
        .Details("A RANGE is an entry (37) or two (16-31), from 0 to 255. The edits are the window's, made in "
                 "the order given by the same code. " +
                 std::string(kKindsDetails));
}
