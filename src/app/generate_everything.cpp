#include "app/generate_everything.h"

#include "base/atomic_file.h"

#include "app/globals.h"
#include "app/missing_colours.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/work_folders.h"
#include "tables/table_kind.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

bool IsIndexCharacter(char c)
{
    // The ranges are spelled out so that the locale has no say, and bytes above 127 fail whether
    // char is signed or not.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string WithSeparator(std::string folder)
{
    // An empty folder stays empty: adding a separator would turn names relative to the current
    // directory into names at the root.
    if (!folder.empty() && folder.back() != '/' && folder.back() != PathSeparator()[0])
        folder += PathSeparator();
    return folder;
}

// The palette's file, the one of Generate everything's files that is of no
// table kind.
constexpr const char* kPaletteFilePrefix = "pal0-";

// The file of each step in their order: a table kind's, or the palette's
// (no kind).
std::vector<std::optional<TableKind>> EverythingFiles()
{
    std::vector<std::optional<TableKind>> files(TableKinds().size() + 1);
    for (const TableDescriptor& table : TableKinds())
        files[static_cast<std::size_t>(table.everythingStep)] = table.kind;
    return files;
}

// What the step of a file writes from the program's state.
FileResult WriteStep(std::optional<TableKind> file, const std::string& path, const EverythingRequest& request)
{
    if (!file)
        return GeneratePalette(g_Palette, path);
    switch (*file) {
    case TableKind::BigFade:
        return g_BigFade.Generate(path, g_Palette, *g_BigFadeBitmap);
    case TableKind::Sky:
        return g_Sky.Generate(path, g_Palette, *g_SkyBitmap);
    case TableKind::Alpha:
        return g_Alpha.GenerateDialogPath(path, g_Palette, false);
    case TableKind::Fade:
        return request.tablesBuilt ? g_Fade.Generate(path) : g_Fade.Generate(path, g_Palette);
    case TableKind::Ghost:
        return request.tablesBuilt ? g_Ghost.Generate(path) : g_Ghost.Generate(path, g_Palette, request.opacity);
    case TableKind::Cliff:
        return g_Cliff.Generate(path);
    }
    throw std::invalid_argument("Generate everything writes no such table");
}

// The message of a step that has nothing to write from: a picture not
// imported; nothing when it can run.
const char* SkippedBecause(std::optional<TableKind> file)
{
    if (file == TableKind::BigFade && !g_BigFadeBitmap)
        return kNoBigFadeBitmapSkipping;
    if (file == TableKind::Sky && !g_SkyBitmap)
        return kNoSkyBitmapSkipping;
    return nullptr;
}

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

// A file of a step that failed, or of the batch when it ended.
void NoteFailure(EverythingWritten& outcome, const FileResult& failure)
{
    outcome.allWritten = false;
    outcome.failures.push_back(failure);
}

// A picture's colours the palette lacks, after the step that looked its
// table up in the palette.
std::optional<std::string> MissingColoursWarning(std::optional<TableKind> file, const EverythingRequest& request)
{
    if (request.coloursAdded)
        return std::nullopt;
    if (file == TableKind::BigFade)
        return CurrentBigFadeColoursWarning();
    if (file == TableKind::Sky)
        return CurrentSkyColoursWarning();
    return std::nullopt;
}

} // namespace

Outcome<> CheckIndex(const std::string& index)
{
    if (index.empty())
        return Refusal{kNoIndexMessage};
    if (!std::all_of(index.begin(), index.end(), IsIndexCharacter))
        return Refusal{kInvalidIndexMessage};
    return {};
}

std::vector<OutputObstacle> OutputObstacles(const EverythingRequest& request)
{
    std::vector<OutputObstacle> obstacles;
    if (!CheckIndex(request.index))
        return obstacles;
    if (std::optional<OutputObstacle> folder = FolderObstacle(request))
        obstacles.push_back(*folder);
    const std::string folder = WithSeparator(request.outputFolder);
    for (const std::optional<TableKind> file : EverythingFiles()) {
        const std::string path = folder + EverythingFileName(file, request.index);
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

Outcome<EverythingWritten> GenerateEverything(const EverythingRequest& request,
                                              const std::function<void(const std::string&)>& warn)
{
    if (const Outcome<> checked = CheckIndex(request.index); !checked)
        return Refusal{checked.Message()};
    for (const OutputObstacle& obstacle : OutputObstacles(request)) {
        if (!obstacle.followable || !request.followLinks)
            return Refusal{ObstacleRefusal(obstacle)};
    }
    EverythingWritten outcome;
    const std::string folder = WithSeparator(request.outputFolder);
    const std::string& index = request.index;
    // The files are put in place together, after the last step.
    ScopedWriteBatch batch;
    outcome.allWritten = true;
    for (const std::optional<TableKind> file : EverythingFiles()) {
        if (const char* skipped = SkippedBecause(file)) {
            warn(skipped);
        } else if (outcome.allWritten) {
            // After a failed step the set will not be put in place: the
            // later steps are not written.
            const FileResult written = WriteStep(file, folder + EverythingFileName(file, index), request);
            if (!written)
                NoteFailure(outcome, written);
        }
        if (auto warning = MissingColoursWarning(file, request))
            outcome.warnings.push_back(*warning);
    }
    const WriteBatchEnd end = batch.Finish();
    for (const FileResult& failure : end.failures) {
        LogFailure("%s\n", CouldNotWriteLine(failure).c_str());
        NoteFailure(outcome, failure);
    }
    for (const std::string& path : end.inPlace)
        outcome.files.push_back(path.substr(folder.size()));
    return outcome;
}

std::string EverythingFileName(std::optional<TableKind> kind, const std::string& index)
{
    return (kind ? Describe(*kind).filePrefix : kPaletteFilePrefix) + index + ".dat";
}

std::vector<std::string> EverythingFileNames(const std::string& index)
{
    std::vector<std::string> names;
    for (const std::optional<TableKind> file : EverythingFiles())
        names.push_back(EverythingFileName(file, index));
    return names;
}

std::vector<std::string> ExistingEverythingFiles(const EverythingRequest& request)
{
    std::vector<std::string> found;
    if (!CheckIndex(request.index))
        return found;
    const std::string folder = WithSeparator(request.outputFolder);
    for (const std::optional<TableKind> file : EverythingFiles()) {
        const std::string name = EverythingFileName(file, request.index);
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
