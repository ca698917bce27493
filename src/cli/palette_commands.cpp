/*
 * Two commands over a palette file: one writes its entries back as a binary palette, the other
 * draws part of them as a picture.
 */
#include "base/log.h"
#include "cli/command.h"
#include "tables/palette_picture.h"

void AddPaletteCommands(CommandLine& commands)
{
    // 1024 bytes are 256 entries of four bytes each.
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
                 // A local palette, so the program's g_Palette stays untouched.
                 const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
                 const std::string& out = args.Value("-o");
                 // Comes before the log line, so a failed write is not reported as exported.
                 RequireWritten(ExportPalettePicture(palette, out));
                 LogPrintf("Exported palette to %s\n", out.c_str());
             })
        .Path("--palette", "PAL", kPaletteHelp)
        .Path("-o", "OUT.bmp", "the 24-bit BMP to write");
}
