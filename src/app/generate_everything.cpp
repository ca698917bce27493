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

// A file its step wrote whose replacement failed when the batch ended.
void DropFailedFile(EverythingOutcome& outcome, const std::string& folder, const FileResult& failure)
{
    LogFailure("%s\n", CouldNotWriteLine(failure).c_str());
    outcome.allWritten = false;
    std::erase_if(outcome.files, [&](const std::string& name) { return folder + name == failure.Path(); });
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

EverythingOutcome GenerateEverything(const EverythingRequest& request,
                                     const std::function<void(const std::string&)>& warn)
{
    if (auto refusal = IndexRefusal(request.index)) {
        EverythingOutcome refused;
        refused.refusal = *refusal;
        return refused;
    }
    const std::string folder = WithSeparator(request.outputFolder);
    const std::string& index = request.index;
    // The files reach the disk together, after the last step.
    ScopedWriteBatch batch;
    EverythingOutcome outcome;
    outcome.allWritten = true;
    // Notes the file of one step by its name, when it was written.
    const auto step = [&outcome, &folder, &index](const char* prefix, const auto& write) {
        const std::string name = std::string(prefix) + index + ".dat";
        const bool done = write(folder + name).Ok();
        outcome.allWritten &= done;
        if (done)
            outcome.files.push_back(name);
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
    for (const FileResult& failure : batch.Finish())
        DropFailedFile(outcome, folder, failure);
    return outcome;
}

std::vector<std::string> ExistingEverythingFiles(const EverythingRequest& request)
{
    std::vector<std::string> found;
    if (IndexRefusal(request.index))
        return found;
    const std::string folder = WithSeparator(request.outputFolder);
    for (const char* prefix : kFilePrefixes) {
        const std::string name = prefix + request.index + ".dat";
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
