#include "app/generate_everything.h"

#include "base/atomic_file.h"

#include "app/globals.h"
#include "app/missing_colours.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/work_folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

bool IsIndexCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string WithSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != PathSeparator()[0])
        folder += PathSeparator();
    return folder;
}

// Every file name of the steps, in their order, before the index.
constexpr const char* kFilePrefixes[] = {"bigf0-", "sky0-", "pal0-", "al0-", "fade0-", "ghost0-", "cliff0-"};

// The folder as the user wrote it, without the separators at its end, which
// would have the system look through a link to the folder.
std::string WithoutEndSeparators(std::string folder)
{
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == PathSeparator()[0]))
        folder.pop_back();
    return folder;
}

// The folder as a link, when the user did not choose it.
std::optional<OutputObstacle> FolderObstacle(const EverythingRequest& request)
{
    if (request.folderChosen || request.outputFolder.empty())
        return std::nullopt;
    std::optional<OutputObstacle> obstacle = ObstacleAt(WithoutEndSeparators(request.outputFolder));
    if (!obstacle || obstacle->what.rfind("a symbolic link", 0) != 0)
        return std::nullopt;
    return obstacle;
}

// An input the file at path is, if any: replacing it would lose the work.
std::optional<OutputObstacle> InputObstacle(const EverythingRequest& request, const std::string& path)
{
    for (const std::string& input : request.inputs) {
        std::error_code error;
        if (std::filesystem::equivalent(PathFromNarrow(path), PathFromNarrow(input), error))
            return OutputObstacle{path, "also one of the files the set is made from (" + input + ")", false};
    }
    return std::nullopt;
}

// The files of a step that failed, or of the batch when it ended.
void NoteFailure(EverythingOutcome& outcome, const FileResult& failure)
{
    outcome.allWritten = false;
    outcome.failures.push_back(failure);
}

std::optional<std::string> BigFadeWarning(const EverythingRequest& request)
{
    return request.coloursAdded ? std::nullopt : CurrentBigFadeColoursWarning();
}

std::optional<std::string> SkyWarning(const EverythingRequest& request)
{
    return request.coloursAdded ? std::nullopt : CurrentSkyColoursWarning();
}

} // namespace

std::optional<std::string> IndexRefusal(const std::string& index)
{
    if (index.empty())
        return kNoIndexMessage;
    if (!std::all_of(index.begin(), index.end(), IsIndexCharacter))
        return kInvalidIndexMessage;
    return std::nullopt;
}

std::vector<OutputObstacle> OutputObstacles(const EverythingRequest& request)
{
    std::vector<OutputObstacle> obstacles;
    if (IndexRefusal(request.index))
        return obstacles;
    if (std::optional<OutputObstacle> folder = FolderObstacle(request))
        obstacles.push_back(*folder);
    const std::string folder = WithSeparator(request.outputFolder);
    for (const std::string& name : EverythingFileNames(request.index)) {
        const std::string path = folder + name;
        if (std::optional<OutputObstacle> input = InputObstacle(request, path))
            obstacles.push_back(*input);
        else if (std::optional<OutputObstacle> obstacle = ObstacleAt(path))
            obstacles.push_back(*obstacle);
    }
    return obstacles;
}

std::string ObstacleRefusal(const OutputObstacle& obstacle)
{
    return obstacle.path + " is " + obstacle.what;
}

EverythingOutcome GenerateEverything(const EverythingRequest& request,
                                     const std::function<void(const std::string&)>& warn)
{
    EverythingOutcome outcome;
    if (auto refusal = IndexRefusal(request.index)) {
        outcome.refusal = *refusal;
        return outcome;
    }
    for (const OutputObstacle& obstacle : OutputObstacles(request)) {
        if (!obstacle.followable || !request.followLinks) {
            outcome.refusal = ObstacleRefusal(obstacle);
            return outcome;
        }
    }
    const std::string folder = WithSeparator(request.outputFolder);
    const std::string& index = request.index;
    // The files are put in place together, after the last step.
    ScopedWriteBatch batch;
    outcome.allWritten = true;
    // Writes the file of one step, unless an earlier one failed: the set
    // will not be put in place then.
    const auto step = [&outcome, &folder, &index](const char* prefix, const auto& write) {
        if (!outcome.allWritten)
            return;
        const FileResult written = write(folder + prefix + index + ".dat");
        if (!written)
            NoteFailure(outcome, written);
    };
    if (g_BigFadeBitmap)
        step("bigf0-", [](const std::string& path) { return g_BigFade.Generate(path, g_Palette, *g_BigFadeBitmap); });
    else
        warn(kNoBigFadeBitmapSkipping);
    if (auto warning = BigFadeWarning(request))
        outcome.warnings.push_back(*warning);
    if (g_SkyBitmap)
        step("sky0-", [](const std::string& path) { return g_Sky.Generate(path, g_Palette, *g_SkyBitmap); });
    else
        warn(kNoSkyBitmapSkipping);
    if (auto warning = SkyWarning(request))
        outcome.warnings.push_back(*warning);
    step("pal0-", [](const std::string& path) { return GeneratePalette(g_Palette, path); });
    step("al0-", [](const std::string& path) { return g_Alpha.GenerateDialogPath(path, g_Palette, false); });
    step("fade0-", [&request](const std::string& path) {
        return request.tablesBuilt ? g_Fade.Generate(path) : g_Fade.Generate(path, g_Palette);
    });
    step("ghost0-", [&request](const std::string& path) {
        return request.tablesBuilt ? g_Ghost.Generate(path) : g_Ghost.Generate(path, g_Palette, request.opacity);
    });
    step("cliff0-", [](const std::string& path) { return g_Cliff.Generate(path); });
    const WriteBatchEnd end = batch.Finish();
    for (const FileResult& failure : end.failures) {
        LogFailure("%s\n", CouldNotWriteLine(failure).c_str());
        NoteFailure(outcome, failure);
    }
    for (const std::string& path : end.inPlace)
        outcome.files.push_back(path.substr(folder.size()));
    return outcome;
}

std::vector<std::string> EverythingFileNames(const std::string& index)
{
    std::vector<std::string> names;
    for (const char* prefix : kFilePrefixes)
        names.push_back(prefix + index + ".dat");
    return names;
}

std::vector<std::string> ExistingEverythingFiles(const EverythingRequest& request)
{
    std::vector<std::string> found;
    if (IndexRefusal(request.index))
        return found;
    const std::string folder = WithSeparator(request.outputFolder);
    for (const std::string& name : EverythingFileNames(request.index)) {
        std::error_code error;
        if (std::filesystem::exists(PathFromNarrow(folder + name), error))
            found.push_back(name);
    }
    return found;
}

std::string WindowOutputFolder()
{
    return WorkFolderPath(kOutputFolder);
}
