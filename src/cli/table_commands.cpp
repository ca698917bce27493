/*
 * Registers the command line's table commands: generating a table file, drawing one as a BMP, and
 * running the alpha work over a whole folder. Names and help sentences are built from
 * Describe(kind), so they follow the table's own description. The handlers receive the parsed
 * arguments, load their inputs, and then work through the global tables g_Fade, g_Ghost, g_Cliff
 * and g_Alpha. Since those objects hold the data between two calls, filling or loading has to come
 * before writing or drawing.
 */
#include "app/alpha_actions.h"
#include "app/globals.h"
#include "cli/command.h"
#include "tables/cliff_bitmap.h"
#include "tables/table_kind.h"

namespace {

// "generate fade"
std::string CommandName(const char* verb, TableKind kind)
{
    return std::string(verb) + " " + Describe(kind).name;
}

// "fade table", as the help's sentences name it.
std::string TableInSentence(TableKind kind)
{
    return std::string(Describe(kind).inSentence) + " table";
}

// "the fade table to write (16384 bytes)"
std::string TableToWrite(TableKind kind)
{
    return "the " + TableInSentence(kind) + " to write (" + std::to_string(Describe(kind).Bytes()) + " bytes)";
}

// Starts from the window's folders and replaces only what the options name. The two are
// independent: with --out alone, the input folder keeps its default.
AlphaFolders FoldersOf(const Arguments& args)
{
    AlphaFolders folders = WindowAlphaFolders();
    folders.input = args.Optional("--input").value_or(folders.input);
    folders.output = args.Optional("--out").value_or(folders.output);
    return folders;
}

// The listing reports failure as text inside its result, and this turns that text into an
// exception. A folder that lists without error but holds no matching files passes through with
// empty lists.
AlphaInputFiles ListOrFail(const std::string& folder)
{
    AlphaInputFiles files = ListAlphaInputFiles(folder);
    if (!files.error.empty())
        throw OperationFailed("cannot list the folder " + folder + ": " + files.error);
    return files;
}

// One line for a run of alpha items, naming the first that failed and why.
void RequireAllDone(const Outcome<>& outcome)
{
    if (!outcome)
        throw OperationFailed(outcome.Message());
}

// The cliff table from the palette, or from a cliff bitmap looked up in it.
void FillCliff(const CPalette& palette, const std::optional<std::string>& bitmap)
{
    // Without a bitmap the table is computed from the palette alone, and no image is decoded.
    if (!bitmap) {
        g_Cliff.Generate(palette);
        return;
    }
    // The conversion puts its result into g_Cliff, from where the caller writes it. It sees only
    // the decoded image, so the bitmap's path is added here as the prefix of a failure message.
    ValueOrFail(ConvertCliffBitmap(*DecodeImageOrFail(*bitmap), palette, g_Cliff), *bitmap + ": ");
}

// Each handler takes its palette first and writes last. Fade and ghost compute and write in one
// call, while cliff and alpha first set up the state that their writing call uses.
void AddGenerateCommands(CommandLine& commands)
{
    // The same constant feeds both help texts and the handler's fallback, so the documented
    // default cannot drift from the one used.
    const std::string defaultOpacity = std::to_string(kDefaultGhostOpacity);
    commands
        .Add(CommandName("generate", TableKind::Fade), TableInSentence(TableKind::Fade) + " of PAL",
             [](const Arguments& args) {
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 RequireWritten(g_Fade.Generate(out, palette));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .Path("-o", "OUT", TableToWrite(TableKind::Fade));
    commands
        .Add(CommandName("generate", TableKind::Ghost),
             TableInSentence(TableKind::Ghost) + ", opacity 0 to 100, default " + defaultOpacity,
             [](const Arguments& args) {
                 const int opacity = args.Number("--opacity", kDefaultGhostOpacity);
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 // The cast to eight bits keeps the value because the option is declared with the
                 // range 0 to 100. If that range were widened past 255, 256 would arrive as 0.
                 RequireWritten(g_Ghost.Generate(out, palette, static_cast<std::uint8_t>(opacity)));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .OptionalNumber("--opacity", "N", 0, 100, "the opacity in percent, 0 to 100 (default " + defaultOpacity + ")")
        .Path("-o", "OUT", TableToWrite(TableKind::Ghost));
    commands
        .Add(CommandName("generate", TableKind::Cliff),
             TableInSentence(TableKind::Cliff) +
                 " computed from PAL, or converted from a cliff bitmap as Load Cliff Bitmap does",
             [](const Arguments& args) {
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 // Must come before the write below: Generate(out) gets only a path, so it can
                 // write only what g_Cliff already holds.
                 FillCliff(palette, args.Optional("--from-bitmap"));
                 RequireWritten(g_Cliff.Generate(out));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .OptionalPath("--from-bitmap", "IMG",
                      "a cliff bitmap (at least " + Describe(TableKind::Cliff).SizeText() + ") to convert instead")
        .Path("-o", "OUT", TableToWrite(TableKind::Cliff));
    commands
        .Add(CommandName("generate", TableKind::Alpha),
             TableInSentence(TableKind::Alpha) +
                 " from the sixteen effect colours (built-in, or the 51-byte preset); --bitmap also writes OUT.bmp",
             [](const Arguments& args) {
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 // The preset is not handed to the generating call, so it has to be loaded before
                 // it. Without the option this step is skipped and the colours stay as they are.
                 if (const auto preset = args.Optional("--colours"))
                     LoadAlphaPresetOrFail(*preset);
                 const bool bitmap = args.Flag("--bitmap");
                 RequireWritten(g_Alpha.GenerateDialogPath(out, palette, bitmap));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .OptionalPath("--colours", "PRESET", kColoursHelp)
        .Flag("--bitmap", "also draw the table as OUT.bmp")
        .Path("-o", "OUT", TableToWrite(TableKind::Alpha));
}

// export fade|ghost|alpha|cliff: load a table file, draw it through PAL.
template <typename Table> void AddExportCommand(CommandLine& commands, TableKind kind, Table& table)
{
    // Works for any type with Load(path) and Export(out, entries). The handler captures the table
    // by reference and not as a copy, so the object must live as long as the commands can run.
    const std::string named = TableInSentence(kind);
    commands
        .Add(CommandName("export", kind),
             "draws the " + named + " TABLE as a " + Describe(kind).SizeText() + " 24-bit BMP through PAL",
             [&table](const Arguments& args) {
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& path = args.Value("--table");
                 const std::string& out = args.Value("-o");
                 // Loading fills the table that Export then draws, so the order is fixed and
                 // whatever the table held before does not count.
                 RequireRead(table.Load(path), "table");
                 RequireWritten(table.Export(out, palette.entries));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .Path("--table", "TABLE", "the " + named + " file to draw")
        .Path("-o", "OUT.bmp", "the 24-bit BMP to write");
}

// The command line names the alpha table and its bitmap by their own paths.
struct AlphaTableFile {
    CAlpha& alpha;
    // The command line gives one path for the file, so both path parameters of LoadFile receive
    // it.
    FileResult Load(const std::string& path) { return alpha.LoadFile(path, path); }
    FileResult Export(const std::string& out, const PaletteEntries& p) const { return alpha.ExportBitmap(out, p); }
};

// Both commands list the input folder with the same call and differ in the part they use:
// generating goes through the palettes, drawing through the alpha files. The help texts spell out
// the default folder names, so these have to agree with WindowAlphaFolders.
void AddAlphaAllCommands(CommandLine& commands)
{
    commands
        .Add("alpha-all",
             "an alpha table for every pal0-*.dat of DIR (default input-files), named al0- + suffix, "
             "into --out (default output-files)",
             [](const Arguments& args) {
                 const AlphaFolders folders = FoldersOf(args);
                 if (const auto preset = args.Optional("--colours"))
                     LoadAlphaPresetOrFail(*preset);
                 const AlphaInputFiles files = ListOrFail(folders.input);
                 // The single g_Alpha is passed in for the whole run, after any preset has been
                 // loaded, so one set of colours serves the whole folder.
                 RequireAllDone(GenerateAlphaAll(g_Alpha, files.palettes, args.Flag("--bitmap"), folders));
             })
        .OptionalPath("--input", "DIR", "the folder of the game's palette files (default input-files)")
        .OptionalPath("--out", "DIR", "the folder to write into (default output-files); it must exist")
        .OptionalPath("--colours", "PRESET", kColoursHelp)
        .Flag("--bitmap", "also draw every table as a BMP beside it");
    commands
        .Add("export-alpha-all",
             "draws every al0-*.dat of DIR (default input-files) through its pal0- palette, "
             "as al0- + suffix + .bmp into --out (default output-files)",
             [](const Arguments& args) {
                 const AlphaFolders folders = FoldersOf(args);
                 const AlphaInputFiles files = ListOrFail(folders.input);
                 RequireAllDone(ExportAlphaAll(g_Alpha, files.alphas, folders));
             })
        .OptionalPath("--input", "DIR", "the folder of the game's palette and alpha files (default input-files)")
        .OptionalPath("--out", "DIR", "the folder to write into (default output-files); it must exist");
}

} // namespace

void AddTableCommands(CommandLine& commands)
{
    // Static because the export handler keeps a reference to it and runs after this function has
    // returned; a plain local would leave that reference dangling.
    static AlphaTableFile alphaFile{g_Alpha};
    AddGenerateCommands(commands);
    // The kind supplies the texts and the object supplies the work. Nothing checks that the two
    // belong together, so each pair has to be matched by hand.
    AddExportCommand(commands, TableKind::Fade, g_Fade);
    AddExportCommand(commands, TableKind::Ghost, g_Ghost);
    AddExportCommand(commands, TableKind::Alpha, alphaFile);
    AddExportCommand(commands, TableKind::Cliff, g_Cliff);
    AddAlphaAllCommands(commands);
}
