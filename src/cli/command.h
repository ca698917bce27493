#pragma once

#include "app/everything_check.h"
#include "app/generate_everything.h"
#include "app/project.h"

#include "base/file_result.h"
#include "base/outcome.h"
#include "bmp/image.h"
#include "cli/command_line.h"
#include "palette/palette.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Each group of commands lives in its own unit and adds its commands to the
// command line; main calls them in the order the help lists the commands.
void AddTableCommands(CommandLine& commands);
void AddPaletteCommands(CommandLine& commands);
void AddImageCommands(CommandLine& commands);
void AddDecodeCommand(CommandLine& commands);
void AddEverythingCommand(CommandLine& commands);
void AddBuildCommand(CommandLine& commands);
void AddLookCommand(CommandLine& commands);
void AddConvertCommands(CommandLine& commands);
// Built only where Little CMS is found (HUELOOM_WITH_ANALYSIS).
void AddAnalysisCommands(CommandLine& commands);
// Built only where libimagequant is found too (HUELOOM_WITH_REDUCTION).
void AddReduceCommand(CommandLine& commands);

// What several commands share.

// What --reduce [--dither LEVEL] ask of an import: the dithering level, or
// nothing when the picture is to be imported as it is.
using ReductionChoice = std::optional<double>;

// Adds --reduce and --dither to a command that imports a BigFade or sky
// picture; where the reduction is not built, adds nothing.
void AddReductionOptions(CommandOptions& options);
// What the options ask; always nothing where the reduction is not built.
ReductionChoice ReductionChosen(const Arguments& args);
// image reduced to colours when reduction is chosen and it holds more, with
// the figures on the log; else image itself. OperationFailed when the
// reduction fails.
std::shared_ptr<const Image> ReducedForImport(std::shared_ptr<const Image> image, int colours,
                                              const ReductionChoice& reduction);
// What reduces a project's pictures marked "reduce"; none where the
// reduction is not built, and such a project is then refused.
PictureReducer ProjectPictureReducer();

// Loads a palette file, as the window does; OperationFailed when it cannot be
// opened (the palette's own message is on the log).
CPalette LoadPaletteOrFail(const std::string& path);

// The value of outcome; OperationFailed with its message, after prefix, when
// it was refused.
template <class T> T ValueOrFail(Outcome<T> outcome, const std::string& prefix = "")
{
    if (!outcome)
        throw OperationFailed(prefix + outcome.Message());
    return std::move(outcome).Value();
}

// Throws OperationFailed("cannot read the WHAT PATH: <reason>") unless read
// is done.
void RequireRead(const FileResult& read, const std::string& what);

// Throws OperationFailed("could not write PATH: <reason>") unless written is
// done; the file's own failure line is already on the log.
void RequireWritten(const FileResult& written);

// Decodes a picture with the window's decoder and limits; OperationFailed
// with the decoder's message (naming the file) when it is refused.
std::shared_ptr<const Image> DecodeImageOrFail(const std::string& path);

// Reads a 51-byte colour preset into the alpha colours, as Load RGB does;
// OperationFailed when it cannot be opened.
void LoadAlphaPresetOrFail(const std::string& path);

// Imports the image as the BigFade (or sky) bitmap and adds its colours to
// g_Palette, as the window's Load Bitmap and Add to Palette do; the sky's
// warning goes to the log. OperationFailed with the refusal otherwise.
void ImportBigFadeColoursOrFail(const std::string& imagePath, const ReductionChoice& reduction);
void ImportSkyColoursOrFail(const std::string& imagePath, const ReductionChoice& reduction);

// --strict for the commands that write Generate everything's files: its
// option, and the stop it makes before anything is written when a warning
// came while the inputs were read (a file of the wrong size) or the files
// would not be what the modder wants.
void AddStrictOption(CommandOptions& options);
void StopIfStrict(const Arguments& args, int warningsRead, const std::vector<EverythingProblem>& problems);

// Creates a folder to write into, and those above it; OperationFailed with
// the system's reason when it cannot.
void CreateFolderOrFail(const std::string& folder);

// How everything and build write their set, for their help.
inline constexpr const char* kSetWritingDetails =
    "The files are put in place together once all are written: when one cannot be written, none is replaced, each "
    "failure is named on standard error, and the exit status is 1. Only regular files inside DIR are written: a "
    "symbolic link, a file with other names (a hard link), a FIFO or a device where a file goes, or DIR itself a link "
    "when --out does not name it, is refused before anything is written, unless --follow-links; a folder where a "
    "file goes always is.";

// Adds --follow-links to a command that writes a set of files.
void AddFollowLinksOption(CommandOptions& options);
// OperationFailed, before anything is written, naming the first thing that
// stands where the set goes (OutputObstacles) and is not to be followed.
void RefuseOutputObstacles(const EverythingRequest& request);
// Prints the set's warnings and each file that could not be written, with
// its reason, on standard error; OperationFailed when the set was refused or
// any file was not written.
void ReportEverything(const Outcome<EverythingWritten>& everything, const std::string& folder);

// The help texts of the options most commands take.
inline constexpr const char* kPaletteHelp = "the palette file to read (1024 bytes, as the game keeps it)";
inline constexpr const char* kColoursHelp = "a 51-byte colour preset for the sixteen effect colours";
