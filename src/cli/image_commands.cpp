#include "app/globals.h"
#include "cli/command.h"

#include <cstdio>
#include <functional>

namespace {

// What the import, generate and export commands need of one image-derived
// table; each works on the program's state, as the window's actions do.
struct ImageTableKind {
    std::string name;  // as typed: "bigfade"
    std::string title; // in help texts: "BigFade"
    std::function<ImportOutcome(std::shared_ptr<const Image>)> import;
    std::function<std::string()> addColors;
    std::function<bool(const std::string& file)> load;
    std::function<bool(const std::string& out)> exportThroughPalette;
    std::function<bool(const std::string& out, const Image& image)> generate;
};

ImageTableKind BigFadeKind()
{
    return {"bigfade",
            "BigFade",
            [](std::shared_ptr<const Image> image) { return ImportBigFadeBitmap(std::move(image)); },
            [] { return AddBigFadeColorsToPalette(); },
            [](const std::string& file) { return g_BigFade.Load(file); },
            [](const std::string& out) { return g_BigFade.Export(out, g_Palette.entries); },
            [](const std::string& out, const Image& image) { return g_BigFade.Generate(out, g_Palette, image); }};
}

ImageTableKind SkyKind()
{
    return {"sky",
            "sky",
            [](std::shared_ptr<const Image> image) { return ImportSkyBitmap(std::move(image)); },
            [] { return AddSkyColorsToPalette(); },
            [](const std::string& file) { return g_Sky.Load(file); },
            [](const std::string& out) { return g_Sky.Export(out, g_Palette.entries); },
            [](const std::string& out, const Image& image) { return g_Sky.Generate(out, g_Palette, image); }};
}

void AddColorsOrFail(const ImageTableKind& kind)
{
    const std::string message = kind.addColors();
    if (!message.empty())
        throw OperationFailed(message);
}

void RunImport(const ImageTableKind& kind, const Arguments& args)
{
    const std::string& imagePath = args.Required("--image");
    const std::optional<std::string> palettePath = args.Optional("--palette");
    const std::optional<std::string> out = args.Optional("-o");
    if (palettePath.has_value() != out.has_value())
        throw UsageError("--palette and -o go together");
    if (palettePath)
        g_Palette = LoadPaletteOrFail(*palettePath);

    const ImportOutcome outcome = kind.import(DecodeImageOrFail(imagePath));
    if (outcome.result != ImportResult::Accepted)
        throw OperationFailed(outcome.message);
    std::printf("Accepted: %d colors\n", outcome.colorCount);
    if (!outcome.warning.empty())
        std::printf("%s\n", outcome.warning.c_str());
    if (out) {
        AddColorsOrFail(kind);
        RequireWritten(WritePaletteFile(g_Palette, *out), *out);
    }
}

void RunGenerate(const ImageTableKind& kind, const Arguments& args)
{
    const std::string& imagePath = args.Required("--image");
    const std::string& out = args.Required("-o");
    const bool addColors = args.Flag("--add-colours");
    g_Palette = LoadPaletteOrFail(args.Required("--palette"));

    const std::shared_ptr<const Image> image = DecodeImageOrFail(imagePath);
    const ImportOutcome outcome = kind.import(image);
    // As in the window: a table is generated only from an image of its size;
    // the colour count matters only when the colours are to be added.
    if (outcome.result == ImportResult::RejectedForSize || (addColors && outcome.result != ImportResult::Accepted))
        throw OperationFailed(outcome.message);
    if (addColors)
        AddColorsOrFail(kind);
    RequireWritten(kind.generate(out, *image), out);
}

void RunExport(const ImageTableKind& kind, const Arguments& args)
{
    const std::string& table = args.Required("--table");
    const std::string& out = args.Required("-o");
    g_Palette = LoadPaletteOrFail(args.Required("--palette"));
    if (!kind.load(table))
        throw OperationFailed("cannot read the table " + table);
    RequireWritten(kind.exportThroughPalette(out), out);
}

void AddCommandsFor(const ImageTableKind& kind, CommandList& commands)
{
    commands.push_back({"import " + kind.name, "--image IMG [--palette PAL -o NEWPAL]",
                        "checks a " + kind.title + " image and prints the outcome; with --palette and -o, writes PAL "
                        "with the image's colours added",
                        {"--image", "--palette", "-o"}, {},
                        [kind](const Arguments& args) { RunImport(kind, args); }});
    commands.push_back({"generate " + kind.name, "--palette PAL --image IMG [--add-colours] -o OUT",
                        kind.title + " table of IMG looked up in PAL; --add-colours imports IMG and adds its "
                        "colours to PAL first",
                        {"--palette", "--image", "-o"}, {"--add-colours"},
                        [kind](const Arguments& args) { RunGenerate(kind, args); }});
    commands.push_back({"export " + kind.name, "--palette PAL --table TABLE -o OUT.bmp",
                        "draws a " + kind.title + " table file as a 24-bit BMP through PAL",
                        {"--palette", "--table", "-o"}, {},
                        [kind](const Arguments& args) { RunExport(kind, args); }});
}

} // namespace

void AddImageCommands(CommandList& commands)
{
    AddCommandsFor(BigFadeKind(), commands);
    AddCommandsFor(SkyKind(), commands);
}
