/*
 * Builds the import, generate and export commands for the BigFade and sky tables out of one set of
 * run functions. An ImageTableKind holds what differs between the two tables, and its callbacks
 * work on the global palette and table objects. A run function reads its options, loads the
 * palette into g_Palette, decodes the picture, passes it through the optional reduction and hands
 * it to the callbacks. The palette has to be in place before colours are added or a table is
 * generated, since both work on g_Palette. Failures leave as exceptions, so nothing after a failed
 * step runs.
 */
#include "app/globals.h"
#include "app/missing_colours.h"
#include "base/log.h"
#include "cli/command.h"
#include "imageio/image_file_decoder.h"
#include "tables/table_kind.h"

#include <functional>

namespace {

// What the import, generate and export commands need of one image-derived
// table beside its descriptor; each works on the program's state, as the
// window's actions do.
struct ImageTableKind {
    // Held by reference, so the descriptor has to live as long as the kind.
    const TableDescriptor& table;
    int colours; // what --reduce reduces a picture to
    std::function<ImportOutcome(std::shared_ptr<const Image>)> import;
    // Gives the size refusal without a picture, for a file that was turned down before its pixels
    // were decoded.
    std::function<ImportOutcome()> rejectForSize;
    // Takes no picture: it works on the one imported last, so an import has to come first.
    std::function<Outcome<>()> addColours;
    std::function<FileResult(const std::string& file)> load;
    std::function<FileResult(const std::string& out)> exportThroughPalette;
    std::function<FileResult(const std::string& out, const Image& image)> generate;
    // refused tells whether the import turned the picture down; an empty result means there is
    // nothing to warn about.
    std::function<std::optional<std::string>(const Image& image, bool refused)> missingColours;
};

// Built on the first call and kept until the program ends. The command handlers hold a reference
// to it and run after AddImageCommands has returned, so a local object would be gone by then. The
// callbacks capture nothing and name the globals directly, so they see the state at the time of
// the call.
const ImageTableKind& BigFadeKind()
{
    static const ImageTableKind kind{
        Describe(TableKind::BigFade),
        kBigFadeColours,
        [](std::shared_ptr<const Image> image) { return ImportBigFadeBitmap(std::move(image)); },
        [] { return RejectBigFadeBitmapForSize(); },
        [] { return AddBigFadeColorsToPalette(); },
        [](const std::string& file) { return g_BigFade.Load(file); },
        [](const std::string& out) { return g_BigFade.Export(out, g_Palette.entries); },
        [](const std::string& out, const Image& image) { return g_BigFade.Generate(out, g_Palette, image); },
        [](const Image& image, bool refused) { return BigFadeColoursWarning(g_Palette, image, refused); }};
    return kind;
}

// The sky counterpart of BigFadeKind, with the same static lifetime for the same reason.
const ImageTableKind& SkyKind()
{
    static const ImageTableKind kind{
        Describe(TableKind::Sky),
        kSkyColours,
        [](std::shared_ptr<const Image> image) { return ImportSkyBitmap(std::move(image)); },
        [] { return RejectSkyBitmapForSize(); },
        [] { return AddSkyColorsToPalette(); },
        [](const std::string& file) { return g_Sky.Load(file); },
        [](const std::string& out) { return g_Sky.Export(out, g_Palette.entries); },
        [](const std::string& out, const Image& image) { return g_Sky.Generate(out, g_Palette, image); },
        [](const Image& image, bool refused) { return SkyColoursWarning(g_Palette, image, refused); }};
    return kind;
}

// The refusal as the user sees it, naming the file: a wrong size before the
// message, as the cliff bitmap and the decoder name it; the colour count's
// message keeps its words first, the file after them.
OperationFailed ImportFailure(const ImportOutcome& outcome, const std::string& imagePath)
{
    if (outcome.result == ImportResult::RejectedForSize)
        return OperationFailed(imagePath + ": " + outcome.message);
    return OperationFailed(outcome.message + " (" + imagePath + ")");
}

// The picture for kind's import: one of another size is refused from its
// header, before its pixels are decoded.
std::shared_ptr<const Image> DecodeForImportOrFail(const ImageTableKind& kind, const std::string& imagePath)
{
    // The wanted size goes in with the path. A failed decode throws here; a picture of another
    // size comes back as a result without an image, which the next test turns into the size
    // refusal.
    SizedPicture decoded = ValueOrFail(DecodeImageFile(imagePath, {kind.table.shape.width, kind.table.shape.height}));
    if (!decoded.image)
        throw ImportFailure(kind.rejectForSize(), imagePath);
    // A member is not moved implicitly on return, hence the explicit move.
    return std::move(decoded.image);
}

// Decodes, reduces if asked, then imports. The reduction comes before the import so that the
// colours are counted on the reduced picture. Anything but Accepted is thrown, so the returned
// outcome can hold a warning but no refusal.
ImportOutcome ImportOrFail(const ImageTableKind& kind, const std::string& imagePath, const ReductionChoice& reduction)
{
    ImportOutcome outcome =
        kind.import(ReducedForImport(DecodeForImportOrFail(kind, imagePath), kind.colours, reduction));
    if (outcome.result != ImportResult::Accepted)
        throw ImportFailure(outcome, imagePath);
    return outcome;
}

void LogWarning(const ImportOutcome& outcome)
{
    if (!outcome.warning.empty())
        LogPrintf("%s\n", outcome.warning.c_str());
}

void AddColoursOrFail(const ImageTableKind& kind)
{
    ValueOrFail(kind.addColours());
}

// Works on whatever g_Palette holds at the time, so the caller loads the palette first. The
// warning is logged before the colours are added and so appears even if adding them fails.
void ImportColoursOrFail(const ImageTableKind& kind, const std::string& imagePath, const ReductionChoice& reduction)
{
    LogWarning(ImportOrFail(kind, imagePath, reduction));
    AddColoursOrFail(kind);
}

void RunImport(const ImageTableKind& kind, const Arguments& args)
{
    const std::optional<std::string> out = args.Optional("-o");
    // Read before any file is opened, so a wrong mix of reduction options ends the command before
    // g_Palette is replaced.
    const ReductionChoice reduction = ReductionChosen(args);
    if (const auto palette = args.Optional("--palette"))
        g_Palette = LoadPaletteOrFail(*palette);

    const ImportOutcome outcome = ImportOrFail(kind, args.Value("--image"), reduction);
    LogPrintf("Accepted: %d colors\n", outcome.colourCount);
    LogWarning(outcome);
    // --palette and -o are declared to go together, so g_Palette holds the loaded PAL here.
    // Without them the command ends after printing the outcome.
    if (out) {
        AddColoursOrFail(kind);
        RequireWritten(WritePaletteFile(g_Palette, *out));
    }
}

// Imports directly and not through ImportOrFail, because a picture refused for its colours can
// still be looked up in the palette when --add-colours is absent.
void RunGenerate(const ImageTableKind& kind, const Arguments& args)
{
    const std::string& imagePath = args.Value("--image");
    const std::string& out = args.Value("-o");
    const bool addColours = args.Flag("--add-colours");
    const ReductionChoice reduction = ReductionChosen(args);
    g_Palette = LoadPaletteOrFail(args.Value("--palette"));

    // The picture after reduction is the one that is imported, generated from and checked for
    // missing colours, so the three steps agree on its pixels.
    const std::shared_ptr<const Image> image =
        ReducedForImport(DecodeForImportOrFail(kind, imagePath), kind.colours, reduction);
    // Imported even without --add-colours: the outcome decides the refusal below and tells
    // missingColours whether the picture was refused.
    const ImportOutcome outcome = kind.import(image);
    // As in the window: a table is generated only from an image of its size;
    // the colour count matters only when the colours are to be added.
    if (outcome.result == ImportResult::RejectedForSize || (addColours && outcome.result != ImportResult::Accepted))
        throw ImportFailure(outcome, imagePath);
    // Has to come before generate, which looks the pixels up in g_Palette; later, the table would
    // be made without the new colours.
    if (addColours)
        AddColoursOrFail(kind);
    RequireWritten(kind.generate(out, *image));
    // Written all the same, as the window writes it, but not what was meant.
    if (auto warning = kind.missingColours(*image, outcome.result != ImportResult::Accepted))
        PrintErrorLine("warning: " + *warning);
}

void RunExport(const ImageTableKind& kind, const Arguments& args)
{
    const std::string& table = args.Value("--table");
    const std::string& out = args.Value("-o");
    g_Palette = LoadPaletteOrFail(args.Value("--palette"));
    // The load fills the global table that exportThroughPalette draws, so it comes first, and a
    // failed load must stop the command before anything is drawn.
    RequireRead(kind.load(table), "table");
    RequireWritten(kind.exportThroughPalette(out));
}

// Declares the three commands of one table. The handlers capture kind by reference, so it must be
// one of the static kinds and not a temporary.
void AddCommandsFor(const ImageTableKind& kind, CommandLine& commands)
{
    // name is the word typed in the command; named is the form that reads well inside the help
    // sentences.
    const std::string name = kind.table.name;
    const std::string named = kind.table.inSentence; // "BigFade", "sky"
    const std::string image = "the " + named + " image (" + kind.table.SizeText() + ")";
    commands
        .Add("import " + name,
             "checks a " + named +
                 " image and prints the outcome; with --palette and -o, writes PAL with "
                 "the image's colours added",
             [&kind](const Arguments& args) { RunImport(kind, args); })
        .Path("--image", "IMG", image)
        .OptionalPath("--palette", "PAL", "the palette to add the colours to")
        .OptionalPath("-o", "NEWPAL", "the palette file to write, PAL with the colours added")
        .Together("--palette", "-o")
        .With(AddReductionOptions);
    commands
        .Add("generate " + name,
             named + " table of IMG looked up in PAL; --add-colours imports IMG and adds its colours to "
                     "PAL first",
             [&kind](const Arguments& args) { RunGenerate(kind, args); })
        .Path("--palette", "PAL", kPaletteHelp)
        .Path("--image", "IMG", image)
        .Flag("--add-colours", "import IMG and add its colours to PAL first, as Add to Palette does")
        .Path("-o", "OUT",
              "the " + named + " table to write (" + std::to_string(kind.table.Bytes()) + " bytes, one per pixel)")
        .With(AddReductionOptions);
    commands
        .Add("export " + name, "draws a " + named + " table file as a 24-bit BMP through PAL",
             [&kind](const Arguments& args) { RunExport(kind, args); })
        .Path("--palette", "PAL", kPaletteHelp)
        .Path("--table", "TABLE", "the " + named + " table file to draw")
        .Path("-o", "OUT.bmp", "the 24-bit BMP to write");
}

} // namespace

// For other commands that need the BigFade colours in the palette: g_Palette must be loaded before
// the call and holds the added colours after it.
void ImportBigFadeColoursOrFail(const std::string& imagePath, const ReductionChoice& reduction)
{
    ImportColoursOrFail(BigFadeKind(), imagePath, reduction);
}

void ImportSkyColoursOrFail(const std::string& imagePath, const ReductionChoice& reduction)
{
    ImportColoursOrFail(SkyKind(), imagePath, reduction);
}

void AddImageCommands(CommandLine& commands)
{
    AddCommandsFor(BigFadeKind(), commands);
    AddCommandsFor(SkyKind(), commands);
}
