#include "app/project.h"

#include "app/globals.h"
#include "app/state_snapshot.h"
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

// Everything a project replaces in the program's state, made in full before
// any of it is committed.
struct ProjectState {
    std::array<std::uint8_t, kAlphaColourBytes> colours = kBuiltInAlphaColours;
    ProgramState made{colours};
    std::vector<std::string> importWarnings; // logged once the state is committed
};

// What loading one kind of picture needs beside the project's entry.
struct PictureStep {
    const char* key;
    int reducedColours;
    std::function<ImportOutcome(std::shared_ptr<const Image>)> import;
    std::function<Outcome<>()> addColours;
    ImportNote& note;
    void (*noteOutcome)(ImportNote& note, const ImportOutcome& outcome);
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
        const NearestColourSearch search(state.made.palette.Bytes());
        generate_fade_table(state.made.palette, state.made.fade.table.data(), search);
        LoadCliff(state, search);
        const auto opacity = static_cast<std::uint8_t>(project_.opacity);
        generate_ghost_table(state.made.palette, state.made.ghost.table.data(), opacity, search);
        state.made.ghostNote = {state.made.palette.entries, opacity};
        state.made.ghostOpacity = opacity;
        if (project_.colours)
            LoadColours(*project_.colours, state);
        state.made.index = project_.index;
    }

private:
    [[noreturn]] static void Refuse(const std::string& key, const std::string& what)
    {
        throw Refusal{"\"" + key + "\": " + what};
    }

    std::string Path(const std::string& written) const { return NarrowPath(ProjectPath(file_, written)); }

    void LoadPalette(ProjectState& state) const
    {
        const std::string path = Path(project_.palette);
        if (const FileResult read = state.made.palette.Load(path); !read)
            Refuse("palette", ReadFailureText("palette", read));
        state.made.paletteFile = path;
    }

    static PictureStep BigFadeStep(ProjectState& state)
    {
        return {"bigfade",
                kBigFadeReducedColours,
                [&state](std::shared_ptr<const Image> image) {
                    return ImportBigFadeBitmap(std::move(image), state.made.bigFadeImport);
                },
                [&state] { return AddBigFadeColorsToPalette(state.made.bigFadeImport, state.made.palette); },
                state.made.bigFadeNote,
                NoteBigFadeOutcome};
    }

    static PictureStep SkyStep(ProjectState& state)
    {
        return {"sky",
                kSkyReducedColours,
                [&state](std::shared_ptr<const Image> image) {
                    return ImportSkyBitmap(std::move(image), state.made.skyImport);
                },
                [&state] { return AddSkyColorsToPalette(state.made.skyImport, state.made.palette); },
                state.made.skyNote,
                NoteSkyOutcome};
    }

    std::shared_ptr<const Image> Decode(const std::string& key, const std::string& path) const
    {
        PictureOutcome decoded = decoder_(path);
        if (!decoded)
            Refuse(key, decoded.Message());
        return std::move(decoded).Value();
    }

    std::shared_ptr<const Image> Reduced(const std::shared_ptr<const Image>& image, const ProjectPicture& picture,
                                         const PictureStep& step) const
    {
        if (!reducer_)
            Refuse(step.key, "this build of Hueloom cannot reduce colours (\"reduce\": true)");
        PictureOutcome reduced = reducer_(*image, step.reducedColours, picture.dither);
        if (!reduced)
            Refuse(step.key, Path(picture.file) + ": " + reduced.Message());
        return std::move(reduced).Value();
    }

    // As the window: a picture refused for its size is never held; one
    // refused for its colour count is held, but its colours cannot be added.
    void LoadPicture(const ProjectPicture& picture, const PictureStep& step, ProjectState& state) const
    {
        const std::string path = Path(picture.file);
        std::shared_ptr<const Image> image = Decode(step.key, path);
        step.note.file = path;
        if (picture.reduce) {
            step.note.reductionSource = image;
            image = Reduced(image, picture, step);
            step.note.reduced = image;
            step.note.dither = picture.dither;
        }
        const ImportOutcome outcome = step.import(std::move(image));
        step.noteOutcome(step.note, outcome);
        const bool held = outcome.result != ImportResult::RejectedForSize;
        if (!held || (project_.addColours && outcome.result != ImportResult::Accepted))
            Refuse(step.key, path + ": " + outcome.message);
        if (!outcome.warning.empty())
            state.importWarnings.push_back(outcome.warning);
        if (!project_.addColours)
            return;
        if (const Outcome<> added = step.addColours(); !added)
            Refuse(step.key, added.Message());
    }

    void LoadCliff(ProjectState& state, const NearestColourSearch& search) const
    {
        state.made.cliffNote.madeWith = state.made.palette.entries;
        if (project_.cliff == ProjectCliff::Palette) {
            generate_cliff_fade(state.made.palette.Bytes(), state.made.cliff.table.data(), search);
            return;
        }
        const std::string path = Path(project_.cliffFile);
        if (project_.cliff == ProjectCliff::Table) {
            if (const FileResult read = state.made.cliff.Load(path); !read)
                Refuse("cliff.table", ReadFailureText("cliff table", read));
            return;
        }
        const std::shared_ptr<const Image> image = Decode("cliff.bitmap", path);
        if (const Outcome<> converted = ConvertCliffBitmap(*image, state.made.palette, state.made.cliff); !converted)
            Refuse("cliff.bitmap", path + ": " + converted.Message());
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

} // namespace

PictureOutcome DecodeBmpPicture(const std::string& path)
{
    PictureOutcome decoded = DecodeBmpFile(path);
    if (!decoded)
        return Refusal{path + ": " + decoded.Message()};
    return decoded;
}

Outcome<> ApplyProject(const Project& project, const fs::path& projectFile, const PictureReducer& reducer,
                       const PictureDecoder& decoder)
{
    // Three tables of 64 KB: kept off the stack.
    const auto state = std::make_unique<ProjectState>();
    const ProjectLoader loader(project, projectFile, reducer, decoder);
    const Outcome<> loaded = RefusalsCaught([&]() -> Outcome<> {
        loader.Load(*state);
        return {};
    });
    if (!loaded)
        return Refusal{NarrowPath(projectFile) + ": " + loaded.Message()};
    // Every part: the BigFade and sky tables a project makes are empty, as a
    // project names such tables only for the window to load after.
    CommitState(state->made, StateParts::All());
    for (const std::string& warning : state->importWarnings)
        LogPrintf("%s\n", warning.c_str());
    return {};
}
