#include "app/alpha_actions.h"
#include "app/globals.h"
#include "cli/command.h"
#include "tables/cliff_bitmap.h"

namespace {

constexpr int kDefaultOpacity = 66;

void LoadPresetIfGiven(const Arguments& args)
{
    const std::optional<std::string> preset = args.Optional("--colours");
    if (preset && !LoadAlphaPreset(*preset))
        throw OperationFailed("cannot read the colour preset " + *preset);
}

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

void AddGenerateCommands(CommandList& commands)
{
    commands.push_back({"generate fade", "--palette PAL -o OUT", "fade table of PAL", {"--palette", "-o"}, {},
                        [](const Arguments& args) {
                            const CPalette palette = LoadPaletteOrFail(args.Required("--palette"));
                            const std::string& out = args.Required("-o");
                            RequireWritten(g_Fade.Generate(out, palette), out);
                        }});
    commands.push_back({"generate ghost", "--palette PAL [--opacity N] -o OUT",
                        "ghost table, opacity 0 to 100, default 66", {"--palette", "--opacity", "-o"}, {},
                        [](const Arguments& args) {
                            const int opacity = args.Integer("--opacity", kDefaultOpacity, 0, 100);
                            const CPalette palette = LoadPaletteOrFail(args.Required("--palette"));
                            const std::string& out = args.Required("-o");
                            RequireWritten(g_Ghost.Generate(out, palette, static_cast<std::uint8_t>(opacity)), out);
                        }});
    commands.push_back({"generate cliff", "--palette PAL [--from-bitmap IMG] -o OUT",
                        "cliff table computed from PAL, or converted from a cliff bitmap as Load Cliff Bitmap does",
                        {"--palette", "--from-bitmap", "-o"}, {}, [](const Arguments& args) {
                            const CPalette palette = LoadPaletteOrFail(args.Required("--palette"));
                            const std::string& out = args.Required("-o");
                            FillCliff(palette, args.Optional("--from-bitmap"));
                            RequireWritten(g_Cliff.Generate(out), out);
                        }});
    commands.push_back({"generate alpha", "--palette PAL [--colours PRESET] [--bitmap] -o OUT",
                        "alpha table from the sixteen effect colours (built-in, or the 51-byte preset); "
                        "--bitmap also writes OUT.bmp",
                        {"--palette", "--colours", "-o"}, {"--bitmap"}, [](const Arguments& args) {
                            const CPalette palette = LoadPaletteOrFail(args.Required("--palette"));
                            const std::string& out = args.Required("-o");
                            LoadPresetIfGiven(args);
                            const bool bitmap = args.Flag("--bitmap");
                            RequireWritten(g_Alpha.GenerateDialogPath(out, palette, bitmap),
                                           bitmap ? out + " or its bitmap " + out + ".bmp" : out);
                        }});
}

// export fade|ghost|alpha|cliff: load a table file, draw it through PAL.
template <typename Table>
void AddExportCommand(CommandList& commands, const std::string& kind, const std::string& size, Table& table)
{
    commands.push_back({"export " + kind, "--palette PAL --table TABLE -o OUT.bmp",
                        "draws the " + kind + " table TABLE as a " + size + " 24-bit BMP through PAL",
                        {"--palette", "--table", "-o"}, {}, [&table](const Arguments& args) {
                            const CPalette palette = LoadPaletteOrFail(args.Required("--palette"));
                            const std::string& path = args.Required("--table");
                            const std::string& out = args.Required("-o");
                            if (!table.Load(path))
                                throw OperationFailed("cannot read the table " + path);
                            RequireWritten(table.Export(out, palette.entries), out);
                        }});
}

// The command line names the alpha table and its bitmap by their own paths.
struct AlphaTableFile {
    CAlpha& alpha;
    bool Load(const std::string& path) { return alpha.LoadFile(path, path); }
    bool Export(const std::string& out, const PaletteEntries& p) const { return alpha.ExportBitmap(out, p); }
};

void AddAlphaAllCommands(CommandList& commands)
{
    commands.push_back({"alpha-all", "[--input DIR] [--out DIR] [--colours PRESET] [--bitmap]",
                        "an alpha table for every pal0-*.dat of DIR (default input-files), named al0- + suffix, "
                        "into --out (default output-files)",
                        {"--input", "--out", "--colours"}, {"--bitmap"}, [](const Arguments& args) {
                            const AlphaFolders folders = FoldersOf(args);
                            LoadPresetIfGiven(args);
                            const AlphaInputFiles files = ListOrFail(folders.input);
                            if (!GenerateAlphaAll(g_Alpha, files.palettes, args.Flag("--bitmap"), folders))
                                throw OperationFailed("not every alpha table could be made; see the log above");
                        }});
    commands.push_back({"export-alpha-all", "[--input DIR] [--out DIR]",
                        "draws every al0-*.dat of DIR (default input-files) through its pal0- palette, "
                        "as al0- + suffix + .bmp into --out (default output-files)",
                        {"--input", "--out"}, {}, [](const Arguments& args) {
                            const AlphaFolders folders = FoldersOf(args);
                            const AlphaInputFiles files = ListOrFail(folders.input);
                            if (!ExportAlphaAll(g_Alpha, files.alphas, folders))
                                throw OperationFailed("not every alpha table could be exported; see the log above");
                        }});
}

} // namespace

void AddTableCommands(CommandList& commands)
{
    static AlphaTableFile alphaFile{g_Alpha};
    AddGenerateCommands(commands);
    AddExportCommand(commands, "fade", "256 x 64", g_Fade);
    AddExportCommand(commands, "ghost", "256 x 256", g_Ghost);
    AddExportCommand(commands, "alpha", "256 x 256", alphaFile);
    AddExportCommand(commands, "cliff", "128 x 64", g_Cliff);
    AddAlphaAllCommands(commands);
}
