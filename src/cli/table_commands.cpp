#include "app/alpha_actions.h"
#include "app/globals.h"
#include "cli/command.h"
#include "tables/cliff_bitmap.h"

namespace {

AlphaFolders FoldersOf(const Arguments& args)
{
    AlphaFolders folders = WindowAlphaFolders();
    folders.input = args.Optional("--input").value_or(folders.input);
    folders.output = args.Optional("--out").value_or(folders.output);
    return folders;
}

AlphaInputFiles ListOrFail(const std::string& folder)
{
    AlphaInputFiles files = ListAlphaInputFiles(folder);
    if (!files.error.empty())
        throw OperationFailed("cannot list the folder " + folder + ": " + files.error);
    return files;
}

// The cliff table from the palette, or from a cliff bitmap looked up in it.
void FillCliff(const CPalette& palette, const std::optional<std::string>& bitmap)
{
    if (!bitmap) {
        g_Cliff.Generate(palette);
        return;
    }
    const std::string refusal = ConvertCliffBitmap(*DecodeImageOrFail(*bitmap), palette, g_Cliff);
    if (!refusal.empty())
        throw OperationFailed(*bitmap + ": " + refusal);
}

void AddGenerateCommands(CommandLine& commands)
{
    commands
        .Add("generate fade", "fade table of PAL",
             [](const Arguments& args) {
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 RequireWritten(g_Fade.Generate(out, palette));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .Path("-o", "OUT", "the fade table to write (16384 bytes)");
    commands
        .Add("generate ghost", "ghost table, opacity 0 to 100, default 66",
             [](const Arguments& args) {
                 const int opacity = args.Number("--opacity", kDefaultOpacity);
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 RequireWritten(g_Ghost.Generate(out, palette, static_cast<std::uint8_t>(opacity)));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .OptionalNumber("--opacity", "N", 0, 100, "the opacity in percent, 0 to 100 (default 66)")
        .Path("-o", "OUT", "the ghost table to write (65536 bytes)");
    commands
        .Add("generate cliff",
             "cliff table computed from PAL, or converted from a cliff bitmap as Load Cliff Bitmap does",
             [](const Arguments& args) {
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 FillCliff(palette, args.Optional("--from-bitmap"));
                 RequireWritten(g_Cliff.Generate(out));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .OptionalPath("--from-bitmap", "IMG", "a cliff bitmap (at least 128 x 64) to convert instead")
        .Path("-o", "OUT", "the cliff table to write (8192 bytes)");
    commands
        .Add("generate alpha",
             "alpha table from the sixteen effect colours (built-in, or the 51-byte preset); "
             "--bitmap also writes OUT.bmp",
             [](const Arguments& args) {
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 if (const auto preset = args.Optional("--colours"))
                     LoadAlphaPresetOrFail(*preset);
                 const bool bitmap = args.Flag("--bitmap");
                 RequireWritten(g_Alpha.GenerateDialogPath(out, palette, bitmap));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .OptionalPath("--colours", "PRESET", kColoursHelp)
        .Flag("--bitmap", "also draw the table as OUT.bmp")
        .Path("-o", "OUT", "the alpha table to write (65536 bytes)");
}

// export fade|ghost|alpha|cliff: load a table file, draw it through PAL.
template <typename Table>
void AddExportCommand(CommandLine& commands, const std::string& kind, const std::string& size, Table& table)
{
    commands
        .Add("export " + kind, "draws the " + kind + " table TABLE as a " + size + " 24-bit BMP through PAL",
             [&table](const Arguments& args) {
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& path = args.Value("--table");
                 const std::string& out = args.Value("-o");
                 RequireRead(table.Load(path), "table");
                 RequireWritten(table.Export(out, palette.entries));
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .Path("--table", "TABLE", "the " + kind + " table file to draw")
        .Path("-o", "OUT.bmp", "the 24-bit BMP to write");
}

// The command line names the alpha table and its bitmap by their own paths.
struct AlphaTableFile {
    CAlpha& alpha;
    FileResult Load(const std::string& path) { return alpha.LoadFile(path, path); }
    FileResult Export(const std::string& out, const PaletteEntries& p) const { return alpha.ExportBitmap(out, p); }
};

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
                 if (!GenerateAlphaAll(g_Alpha, files.palettes, args.Flag("--bitmap"), folders))
                     throw OperationFailed("not every alpha table could be made; see the log above");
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
                 if (!ExportAlphaAll(g_Alpha, files.alphas, folders))
                     throw OperationFailed("not every alpha table could be exported; see the log above");
             })
        .OptionalPath("--input", "DIR", "the folder of the game's palette and alpha files (default input-files)")
        .OptionalPath("--out", "DIR", "the folder to write into (default output-files); it must exist");
}

} // namespace

void AddTableCommands(CommandLine& commands)
{
    static AlphaTableFile alphaFile{g_Alpha};
    AddGenerateCommands(commands);
    AddExportCommand(commands, "fade", "256 x 64", g_Fade);
    AddExportCommand(commands, "ghost", "256 x 256", g_Ghost);
    AddExportCommand(commands, "alpha", "256 x 256", alphaFile);
    AddExportCommand(commands, "cliff", "128 x 64", g_Cliff);
    AddAlphaAllCommands(commands);
}
