#include "app/project.h"

#include "app/globals.h"
#include "base/file_read.h"
#include "base/log.h"
#include "base/platform.h"
#include "bmp/bmp_reader.h"
#include "palette/colour_search.h"
#include "tables/cliff_bitmap.h"

#include <array>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Thrown inside ApplyProject with the one message of a refusal.
struct ApplyRefusal {
    std::string message;
};

// Everything a project replaces in the program's state, made in full before
// any of it is committed.
struct ProjectState {
    CPalette palette;
    CFade fade;
    CPalette bigFadeStaging;
    BigFadeImport bigFade{bigFadeStaging};
    CPalette skyStaging;
    SkyImport sky{skyStaging};
    CCliff cliff;
    CGhost ghost;
    std::array<std::uint8_t, kAlphaColourBytes> colours = kBuiltInAlphaColours;
    std::vector<std::string> importWarnings; // logged once the state is committed
};

// What loading one kind of picture needs beside the project's entry.
struct PictureStep {
    const char* key;
    int reducedColours;
    std::function<ImportOutcome(std::shared_ptr<const Image>)> import;
    std::function<std::string()> addColours;
};

class ProjectLoader {
public:
    ProjectLoader(const Project& project, const fs::path& file, const PictureReducer& reducer,
                  const PictureDecoder& decoder)
        : project_(project),
          file_(file),
          reducer_(reducer),
          decoder_(decoder)
    {
    }

    void Load(ProjectState& state) const
    {
        LoadPalette(state);
        if (project_.bigfade)
            LoadPicture(*project_.bigfade, BigFadeStep(state), state);
        if (project_.sky)
            LoadPicture(*project_.sky, SkyStep(state), state);
        // Built once, from the palette the pictures' colours went into, with
        // one search for the three tables of it.
        const NearestColourSearch search(state.palette.Bytes());
        generate_fade_table(state.palette, state.fade.table.data(), search);
        LoadCliff(state, search);
        generate_ghost_table(state.palette, state.ghost.table.data(), static_cast<std::uint8_t>(project_.opacity),
                             search);
        if (project_.colours)
            LoadColours(*project_.colours, state);
    }

private:
    [[noreturn]] static void Refuse(const std::string& key, const std::string& what)
    {
        throw ApplyRefusal{"\"" + key + "\": " + what};
    }

    std::string Path(const std::string& written) const { return NarrowPath(ProjectPath(file_, written)); }

    void LoadPalette(ProjectState& state) const
    {
        const std::string path = Path(project_.palette);
        if (const FileResult read = state.palette.Load(path); !read)
            Refuse("palette", ReadFailureText("palette", read));
    }

    static PictureStep BigFadeStep(ProjectState& state)
    {
        return {"bigfade", kBigFadeReducedColours,
                [&state](std::shared_ptr<const Image> image) {
                    return ImportBigFadeBitmap(std::move(image), state.bigFade);
                },
                [&state] { return AddBigFadeColorsToPalette(state.bigFade, state.palette); }};
    }

    static PictureStep SkyStep(ProjectState& state)
    {
        return {"sky", kSkyReducedColours,
                [&state](std::shared_ptr<const Image> image) { return ImportSkyBitmap(std::move(image), state.sky); },
                [&state] { return AddSkyColorsToPalette(state.sky, state.palette); }};
    }

    std::shared_ptr<const Image> Decode(const std::string& key, const std::string& path) const
    {
        ProjectPictureDecode decoded = decoder_(path);
        if (!decoded.image)
            Refuse(key, decoded.error);
        return std::move(decoded.image);
    }

    std::shared_ptr<const Image> Reduced(const std::shared_ptr<const Image>& image, const ProjectPicture& picture,
                                         const PictureStep& step) const
    {
        if (!reducer_)
            Refuse(step.key, "this build of Hueloom cannot reduce colours (\"reduce\": true)");
        std::string message;
        std::optional<std::shared_ptr<const Image>> reduced =
            reducer_(*image, step.reducedColours, picture.dither, message);
        if (!reduced || !*reduced)
            Refuse(step.key, Path(picture.file) + ": " + message);
        return std::move(*reduced);
    }

    // As the window: a picture refused for its size is never held; one
    // refused for its colour count is held, but its colours cannot be added.
    void LoadPicture(const ProjectPicture& picture, const PictureStep& step, ProjectState& state) const
    {
        const std::string path = Path(picture.file);
        std::shared_ptr<const Image> image = Decode(step.key, path);
        if (picture.reduce)
            image = Reduced(image, picture, step);
        const ImportOutcome outcome = step.import(std::move(image));
        const bool held = outcome.result != ImportResult::RejectedForSize;
        if (!held || (project_.addColours && outcome.result != ImportResult::Accepted))
            Refuse(step.key, path + ": " + outcome.message);
        if (!outcome.warning.empty())
            state.importWarnings.push_back(outcome.warning);
        if (!project_.addColours)
            return;
        if (const std::string message = step.addColours(); !message.empty())
            Refuse(step.key, message);
    }

    void LoadCliff(ProjectState& state, const NearestColourSearch& search) const
    {
        if (project_.cliff == ProjectCliff::Palette) {
            generate_cliff_fade(state.palette.Bytes(), state.cliff.table.data(), search);
            return;
        }
        const std::string path = Path(project_.cliffFile);
        if (project_.cliff == ProjectCliff::Table) {
            if (const FileResult read = state.cliff.Load(path); !read)
                Refuse("cliff.table", ReadFailureText("cliff table", read));
            return;
        }
        const std::shared_ptr<const Image> image = Decode("cliff.bitmap", path);
        if (const std::string refusal = ConvertCliffBitmap(*image, state.palette, state.cliff); !refusal.empty())
            Refuse("cliff.bitmap", path + ": " + refusal);
    }

    void LoadColours(const std::string& written, ProjectState& state) const
    {
        const FilePrefixRead read = ReadFilePrefix(Path(written), state.colours);
        if (!read.result)
            Refuse("colours", ReadFailureText("colour preset", read.result));
    }

    const Project& project_;
    const fs::path& file_;
    const PictureReducer& reducer_;
    const PictureDecoder& decoder_;
};

void Commit(ProjectState& state)
{
    g_Palette = state.palette;
    g_Fade = state.fade;
    g_BigFadePalette = state.bigFadeStaging;
    g_BigFadeBitmap = std::move(state.bigFade.bitmap);
    g_BigFadeColors = std::move(state.bigFade.colours);
    g_SkyPalette = state.skyStaging;
    g_SkyBitmap = std::move(state.sky.bitmap);
    g_SkyColors = std::move(state.sky.colours);
    g_Cliff = state.cliff;
    g_Ghost = state.ghost;
    alpha_table_colours = state.colours;
}

} // namespace

ProjectPictureDecode DecodeBmpPicture(const std::string& path)
{
    BmpDecode decoded = DecodeBmpFile(path);
    if (!decoded)
        return {nullptr, path + ": " + decoded.error};
    return {std::move(decoded.image), ""};
}

std::optional<std::string> ApplyProject(const Project& project, const fs::path& projectFile,
                                        const PictureReducer& reducer, const PictureDecoder& decoder)
{
    // Three tables of 64 KB: kept off the stack.
    const auto state = std::make_unique<ProjectState>();
    const ProjectLoader loader(project, projectFile, reducer, decoder);
    try {
        loader.Load(*state);
    } catch (const ApplyRefusal& refusal) {
        return NarrowPath(projectFile) + ": " + refusal.message;
    }
    Commit(*state);
    for (const std::string& warning : state->importWarnings)
        LogPrintf("%s\n", warning.c_str());
    return std::nullopt;
}
