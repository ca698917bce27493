#include "cli/command.h"

void AddPaletteCommands(CommandList& commands)
{
    commands.push_back({"generate palette", "--palette PAL -o OUT",
                        "writes PAL as a game palette file (1024 bytes, fourth bytes 0)",
                        {"--palette", "-o"}, {}, [](const Arguments& args) {
                            const CPalette palette = LoadPaletteOrFail(args.Required("--palette"));
                            const std::string& out = args.Required("-o");
                            RequireWritten(GeneratePalette(palette, out), out);
                        }});
    commands.push_back({"export palette", "--palette PAL -o OUT.bmp",
                        "the palette picture (640 x 200) of entries 128 to 255",
                        {"--palette", "-o"}, {}, [](const Arguments& args) {
                            const CPalette palette = LoadPaletteOrFail(args.Required("--palette"));
                            const std::string& out = args.Required("-o");
                            RequireWritten(ExportPalettePicture(palette, out), out);
                        }});
}
