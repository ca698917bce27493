/*
 * Turns refused or failed results of the operations the commands share into OperationFailed, so
 * that a command can carry on as if each step had worked. For the commands that write a set,
 * RefuseOutputObstacles has to run before the writing and ReportEverything after it, since the
 * first promises that nothing was written and the second sorts out what was.
 */
#include "cli/command.h"

#include "app/alpha_actions.h"
#include "base/log.h"
#include "base/platform.h"
#include "imageio/image_file_decoder.h"

#include <filesystem>
#include <system_error>

void RequireRead(const FileResult& read, const std::string& what)
{
    if (!read)
        throw OperationFailed(ReadFailureText(what, read));
}

void RequireWritten(const FileResult& written)
{
    if (!written)
        throw OperationFailed(WriteFailureText(written));
}

CPalette LoadPaletteOrFail(const std::string& path)
{
    CPalette palette;
    RequireRead(palette.Load(path), "palette");
    return palette;
}

std::shared_ptr<const Image> DecodeImageOrFail(const std::string& path)
{
    return ValueOrFail(DecodeImageFile(path));
}

void LoadAlphaPresetOrFail(const std::string& path)
{
    RequireRead(LoadAlphaPreset(path), "colour preset");
}

void CreateFolderOrFail(const std::string& folder)
{
    // With an error_code the call reports failure without throwing; a folder that already exists
    // is no error, so a command can be repeated into it.
    std::error_code error;
    std::filesystem::create_directories(PathFromNarrow(folder), error);
    if (error)
        throw OperationFailed("cannot create the folder " + folder + ": " + error.message());
}

void AddFollowLinksOption(CommandOptions& options)
{
    options.Flag("--follow-links", "write through a symbolic link, hard link, FIFO or device where a file goes "
                                   "(refused otherwise, so that nothing is written outside DIR)");
}

void RefuseOutputObstacles(const EverythingRequest& request)
{
    for (const OutputObstacle& obstacle : OutputObstacles(request)) {
        // Tested before the option, so that --follow-links cannot let such an obstacle through and
        // the message does not offer it in vain.
        if (!obstacle.followable)
            throw OperationFailed(ObstacleRefusal(obstacle) + "; nothing was written");
        if (!request.followLinks)
            throw OperationFailed(ObstacleRefusal(obstacle) +
                                  "; nothing was written (--follow-links writes through it)");
    }
}

void ReportEverything(const Outcome<EverythingWritten>& everything, const std::string& folder)
{
    if (!everything)
        throw OperationFailed(everything.Message());
    const EverythingWritten& outcome = everything.Value();
    for (const std::string& warning : outcome.warnings)
        PrintErrorLine("warning: " + warning);
    LogPrintf("%s\n", WrittenFilesLine(folder, outcome.files).c_str());
    for (const FileResult& failure : outcome.failures)
        PrintErrorLine(WriteFailureText(failure));
    if (outcome.allWritten)
        return;
    // Warnings, files and failures are printed by now; an empty list means the old set is
    // untouched, while a partial one has already replaced something.
    if (outcome.files.empty())
        throw OperationFailed("no file of the set was replaced in " + folder);
    throw OperationFailed("not every file could be put in place in " + folder);
}
