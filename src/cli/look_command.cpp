/*
 * Shows a scene through up to three optional table layers and writes the result as a BMP. RunLook
 * loads the palette, turns the scene into palette indices and fills a LookLayers with pointers to
 * the global fade, ghost and alpha tables for the options given. The layers are checked against
 * the scene before they are composed, and the palette turns the composed indices back into colours
 * at the end. AddLookCommand ties the options of each layer together, and RunLook relies on that
 * when it reads them.
 */
#include "app/globals.h"
#include "app/look.h"
#include "bmp/bmp_writer.h"
#include "cli/command.h"

#include <charconv>

namespace {

// "X,Y", two whole numbers; a usage error otherwise.
LookPoint PointOf(const Arguments& args, const std::string& option)
{
    const std::string& text = args.Value(option);
    LookPoint point;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces, so "12, 34" is refused. For "12,34" it stops at the comma, which
    // the next line checks.
    const auto [comma, xFailed] = std::from_chars(text.data(), end, point.x);
    // The test against end comes before the comma is read: for "12" alone the number ends at the
    // end of the text and there is no character to look at.
    const bool xRead = xFailed == std::errc() && comma != end && *comma == ',';
    // Without a comma, comma + 1 could lie past the end, so an empty result stands in. Its error
    // code reads as success, which is why xRead is tested again below.
    const auto [last, yFailed] = xRead ? std::from_chars(comma + 1, end, point.y) : std::from_chars_result{};
    // last has to reach the end, so "3,4x" is refused although both numbers were read.
    if (!xRead || yFailed != std::errc() || last != end)
        throw UsageError(option + " takes X,Y, two whole numbers, not '" + text + "'");
    return point;
}

// A picture put into the palette; refused as the window refuses it.
IndexImage PictureOrFail(const std::string& path, const CPalette& palette)
{
    const std::shared_ptr<const Image> image = DecodeImageOrFail(path);
    // The size is checked before the remapping, and the path goes in front of the message because
    // the scene and the overlay share this function.
    ValueOrFail(CheckLookPicture(image->Width(), image->Height()), path + ": ");
    return RemapToPalette(*image, palette);
}

void RunLook(const Arguments& args)
{
    const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
    const IndexImage scene = PictureOrFail(args.Value("--image"), palette);
    // A layer whose option is missing keeps its default state.
    LookLayers layers;
    if (const auto fade = args.Optional("--fade")) {
        RequireRead(g_Fade.Load(*fade), "fade table");
        // The layer borrows the global table, so g_Fade must not be loaded again before the
        // picture is composed. The default level matters little here, since --fade and --level go
        // together.
        layers.light = LookLight{&g_Fade.table, args.Number("--level", kLookUnchangedLevel)};
    }
    // Declared outside the block because layers.ghost keeps its address until ComposeLook has run.
    IndexImage over;
    if (const auto ghost = args.Optional("--ghost")) {
        RequireRead(g_Ghost.Load(*ghost), "ghost table");
        over = PictureOrFail(args.Value("--over"), palette);
        layers.ghost = LookGhost{&g_Ghost.table, &over, PointOf(args, "--over-at")};
    }
    if (const auto alpha = args.Optional("--alpha")) {
        RequireRead(g_Alpha.LoadFile(*alpha, *alpha), "alpha table");
        layers.alpha = LookAlpha{&g_Alpha.table, args.Number("--effect", 1), args.Number("--alpha-level", 0),
                                 PointOf(args, "--alpha-at"), args.Number("--radius", 0)};
    }
    // Comes before composing and writing, so refused layers leave no output file.
    ValueOrFail(CheckLookLayers(scene, layers));
    // ComposeLook works on indices alone; only LookPicture needs the palette.
    RequireWritten(WriteImageAsBmp(LookPicture(ComposeLook(scene, layers), palette), args.Value("-o")));
}

} // namespace

// The number options carry their limits here. Limits that depend on the pictures, such as a
// position inside the scene, can be checked only after decoding and are left to RunLook.
void AddLookCommand(CommandLine& commands)
{
    commands
        .Add("look",
             "IMG put into PAL and shown through the fade, ghost and alpha tables, as the Look window's Export "
             "Picture writes it",
             RunLook)
        .Path("--palette", "PAL", kPaletteHelp)
        .Path("--image", "IMG", "the scene (at most 1024 x 1024), each pixel the nearest palette entry")
        .OptionalPath("--fade", "TABLE", "the fade table to light the scene with")
        .OptionalNumber("--level", "N", 0, 63, "the fade level, 0 darkest to 63 brightest (35 leaves it as it is)")
        .Together("--fade", "--level")
        .OptionalPath("--ghost", "TABLE", "the ghost table to lay IMG2 over the scene with")
        .OptionalPath("--over", "IMG2", "the picture laid over, no larger than the scene; alpha 0 is left out")
        .OptionalText("--over-at", "X,Y", "where the top-left corner of IMG2 goes, in scene pixels")
        .Together({"--ghost", "--over", "--over-at"})
        .OptionalPath("--alpha", "TABLE", "the alpha table of the effect")
        .OptionalNumber("--effect", "K", 1, 16, "the effect colour, 1 to 16")
        .OptionalNumber("--alpha-level", "L", 0, 15, "the effect's level, 0 to 15")
        .OptionalText("--alpha-at", "X,Y", "the centre of the effect's disc, in scene pixels")
        .OptionalNumber("--radius", "R", 0, 2048, "the disc's radius in pixels, 0 to 2048")
        .Together({"--alpha", "--effect", "--alpha-level", "--alpha-at", "--radius"})
        .Path("-o", "OUT.bmp", "the 24-bit BMP to write")
        .Details("The layers are applied in the order of the options: light, then ghost, then alpha. A pixel of "
                 "IMG2 with alpha 0 is left out; a picture without alpha covers its whole rectangle. The disc holds "
                 "the pixels with (x - X)^2 + (y - Y)^2 <= R^2. A picture larger than 1024 x 1024, IMG2 larger than "
                 "the scene, or a position outside the scene is refused with exit status 1.");
}
