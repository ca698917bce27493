/*
 * Reduces a picture's colours, as a command of its own, as a step before the BigFade and sky
 * imports, and as a function handed to projects. The three uses call the same ReduceColours, and
 * differ in how they report a failure and when they log the figures. For an import,
 * AddReductionOptions declares the options, ReductionChosen reads them and ReducedForImport
 * applies the choice. Declaring the options has to come first, as the reading goes by their names.
 */
#include "cli/command.h"

#include "analysis/colour_reduction.h"
#include "base/log.h"
#include "bmp/bmp_writer.h"

#include <cmath>

namespace {

constexpr const char* kDitherHelp = "the dithering level from 0 (none, the default: flat areas stay flat) to 1";

constexpr const char* kReduceDetails =
    "Reduces the colours with libimagequant at its fastest setting, single-threaded, so that the same picture and "
    "settings give the same bytes on every machine. A picture with more than N colours comes out with exactly N; "
    "one with no more comes out unchanged. Prints the colours before and after, the mean and largest CIEDE2000 "
    "difference against the source and the time taken.";

// Throws on failure, for the commands; ProjectPictureReducer calls ReduceColours directly because
// it returns a refusal instead.
ColourReduction ReduceOrFail(const Image& image, int colours, double dither)
{
    return ValueOrFail(ReduceColours(image, colours, dither), "cannot reduce the picture: ");
}

void LogFigures(const ColourReduction& reduction)
{
    LogPrintf("%s\n", ReductionSummary(reduction).c_str());
    // lround gives the long that %ld expects and rounds to the nearest: 12.6 is shown as 13.
    LogPrintf("Time: %ld ms\n", std::lround(reduction.milliseconds));
}

void RunReduce(const Arguments& args)
{
    const std::string& out = args.Value("-o");
    const std::shared_ptr<const Image> image = DecodeImageOrFail(args.Value("--image"));
    // --colours is a required option limited to 2 to 256, so the fallback 0 is not a usable count,
    // while 0 for --dither means no dithering.
    const ColourReduction reduction = ReduceOrFail(*image, args.Number("--colours", 0), args.RealNumber("--dither", 0));
    // Written first, so the figures are logged only for a picture that reached the disk.
    RequireWritten(WriteImageAsBmp(*reduction.image, out));
    LogFigures(reduction);
}

} // namespace

void AddReductionOptions(CommandOptions& options)
{
    options
        .Flag("--reduce", "first reduce a picture with more colours than the import takes to 112 (BigFade) or 16 "
                          "(sky)")
        .OptionalRealNumber("--dither", "LEVEL", 0, 1, std::string(kDitherHelp) + ", with --reduce");
}

// An empty choice means no reduction; a choice holding 0 means reduce without dithering. Callers
// therefore have to test whether there is a value, not whether it is zero.
ReductionChoice ReductionChosen(const Arguments& args)
{
    if (!args.Flag("--reduce")) {
        // Alone it would be ignored, and the modder left wondering.
        if (args.Optional("--dither"))
            throw UsageError("--dither works only with --reduce");
        return std::nullopt;
    }
    return args.RealNumber("--dither", 0);
}

// Gives back either the picture it was passed or a new reduced one. image must not be null when a
// reduction is chosen, since it is dereferenced.
std::shared_ptr<const Image> ReducedForImport(std::shared_ptr<const Image> image, int colours,
                                              const ReductionChoice& reduction)
{
    if (!reduction)
        return image;
    ColourReduction reduced = ReduceOrFail(*image, colours, *reduction);
    // Equal counts mean nothing was reduced: a sky picture of 12 colours against the limit of 16
    // is returned as it came, with no figures logged.
    if (reduced.coloursAfter == reduced.coloursBefore)
        return image;
    LogPrintf("%s\n", ReductionSummary(reduced).c_str());
    return std::move(reduced.image);
}

// A project's picture reduced as everything --reduce reduces it, with the
// same figures on the log.
PictureReducer ProjectPictureReducer()
{
    // Returns a failure as a Refusal and does not throw, so the caller decides how to report it.
    // The function captures nothing and can be kept for as long as needed.
    return [](const Image& image, int maxColours, double dither) -> PictureOutcome {
        Outcome<ColourReduction> reduced = ReduceColours(image, maxColours, dither);
        if (!reduced)
            return Refusal{reduced.Message()};
        ColourReduction& reduction = reduced.Value();
        if (reduction.coloursAfter != reduction.coloursBefore)
            LogPrintf("%s\n", ReductionSummary(reduction).c_str());
        // reduced is local to the call, so its picture can be moved out. It is returned even when
        // the colour count did not change.
        return std::move(reduction.image);
    };
}

// Unlike the imports, the command writes a picture with few enough colours too, and logs the
// figures either way.
void AddReduceCommand(CommandLine& commands)
{
    commands
        .Add("reduce", "reduces IMG to N colours and writes it as a 24-bit BMP, with what the reduction cost",
             RunReduce)
        .Path("--image", "IMG", "the picture to reduce (BMP, or another format the decoder reads)")
        .Number("--colours", "N", 2, 256, "the number of colours, 2 to 256: 112 for BigFade, 16 for sky")
        .OptionalRealNumber("--dither", "LEVEL", 0, 1, kDitherHelp)
        .Path("-o", "OUT.bmp", "the 24-bit BMP to write")
        .Details(kReduceDetails);
}
