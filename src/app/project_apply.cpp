/*
 * Loads a project into a program state set aside, and puts it in place of the running one only
 * once the whole project has loaded. ApplyProject hands a ProjectLoader to LoadProjectKeys, which
 * calls back into it part by part in StatePart order: the palette first, then the pictures that
 * may add colours to it, then the tables. A key that cannot be used throws a Refusal out of the
 * loader, which ApplyProject turns into a returned failure before it commits. The tables share one
 * palette search, so the order of the calls matters.
 */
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
#include <optional>

namespace fs = std::filesystem;

namespace {

// Everything a project replaces in the program's state, made in full before
// any of it is committed.
struct ProjectState {
    // Has to stand before made: members are initialised in the order they are declared, and made
    // is built from these colours.
    std::array<std::uint8_t, kAlphaColourBytes> colours = kBuiltInAlphaColours;
    ProgramState made{colours};
};

// What loading one kind of picture needs beside the project's entry.
struct PictureStep {
    const char* key;
    int reducedColours;
    std::function<ImportOutcome(std::shared_ptr<const Image>)> import;
    std::function<Outcome<>()> addColours;
    // Refers into the state being made, as the two functions above do, so a step must not outlive
    // that state.
    ImportNote& note;
    void (*noteOutcome)(ImportNote& note, const ImportOutcome& outcome);
};

// Reads the files a project's keys name, as the window's actions do.
class ProjectLoader final : public ProjectLoading {
public:
    ProjectLoader(const Project& project, const fs::path& file, const PictureReducer& reducer,
                  const PictureDecoder& decoder)
        : project_(project),
          file_(file),
          reducer_(reducer),
          decoder_(decoder)
    {
    }

    void Palette(const std::string& written, ProgramState& made) override
    {
        const std::string path = Path(written);
        if (const FileResult read = made.palette.Load(path); !read)
            Refuse("palette", ReadFailureText("palette", read));
        made.paletteFile = path;
    }

    void Picture(const ProjectPicture& picture, TableKind kind, ProgramState& made) override
    {
        // A kind other than BigFade is loaded as the sky.
        LoadPicture(picture, kind == TableKind::BigFade ? BigFadeStep(made) : SkyStep(made));
    }

    const NearestColourSearch& Search(const ProgramState& made) override
    {
        // Built at the first call and not rebuilt after it, so that call must come once the
        // palette is complete. The order of the parts sees to this: the fade row is the first to
        // ask, after the palette and both pictures.
        if (!search_)
            search_.emplace(made.palette.Bytes());
        return *search_;
    }

    void Cliff(const Project& project, ProgramState& made) override
    {
        // Noted before the three ways part, so a cliff read from a table or a bitmap is tied to
        // the project's palette just as a generated one is.
        made.cliffNote.madeWith = made.palette.entries;
        if (project.cliff == ProjectCliff::Palette) {
            generate_cliff_fade(made.palette.Bytes(), made.cliff.table.data(), Search(made));
            return;
        }
        const std::string path = Path(project.cliffFile);
        if (project.cliff == ProjectCliff::Table) {
            if (const FileResult read = made.cliff.Load(path); !read)
                Refuse("cliff.table", ReadFailureText("cliff table", read));
            return;
        }
        const std::shared_ptr<const Image> image = Decode("cliff.bitmap", path);
        if (const Outcome<> converted = ConvertCliffBitmap(*image, made.palette, made.cliff); !converted)
            Refuse("cliff.bitmap", path + ": " + converted.Message());
    }

    void Colours(const std::string& written, ProgramState& made) override
    {
        const FilePrefixRead read = ReadFilePrefix(Path(written), made.alphaColours);
        if (!read.result)
            Refuse("colours", ReadFailureText("colour preset", read.result));
    }

    // Logged once the state is committed.
    const std::vector<std::string>& ImportWarnings() const { return importWarnings_; }

private:
    // Does not return: the throw unwinds through LoadProjectKeys to ApplyProject. With key sky and
    // text "too wide" the message is "sky": too wide, and ApplyProject puts the project's path in
    // front of it.
    [[noreturn]] static void Refuse(const std::string& key, const std::string& what)
    {
        throw Refusal{"\"" + key + "\": " + what};
    }

    std::string Path(const std::string& written) const { return NarrowPath(ProjectPath(file_, written)); }

    static PictureStep BigFadeStep(ProgramState& made)
    {
        return {"bigfade",
                kBigFadeReducedColours,
                [&made](std::shared_ptr<const Image> image) {
                    return ImportBigFadeBitmap(std::move(image), made.bigFadeImport);
                },
                [&made] { return AddBigFadeColorsToPalette(made.bigFadeImport, made.palette); },
                made.bigFadeNote,
                NoteBigFadeOutcome};
    }

    static PictureStep SkyStep(ProgramState& made)
    {
        return {
            "sky",
            kSkyReducedColours,
            [&made](std::shared_ptr<const Image> image) { return ImportSkyBitmap(std::move(image), made.skyImport); },
            [&made] { return AddSkyColorsToPalette(made.skyImport, made.palette); },
            made.skyNote,
            NoteSkyOutcome};
    }

    std::shared_ptr<const Image> Decode(const std::string& key, const std::string& path) const
    {
        PictureOutcome decoded = decoder_(path);
        // The message goes on without the path added, so a decoder has to name the file itself, as
        // DecodeBmpPicture does.
        if (!decoded)
            Refuse(key, decoded.Message());
        return std::move(decoded).Value();
    }

    std::shared_ptr<const Image> Reduced(const std::shared_ptr<const Image>& image, const ProjectPicture& picture,
                                         const PictureStep& step) const
    {
        // The reducer may be empty, which matters only to a project that asks for a reduction.
        if (!reducer_)
            Refuse(step.key, "this build of Hueloom cannot reduce colours (\"reduce\": true)");
        PictureOutcome reduced = reducer_(*image, step.reducedColours, picture.dither);
        if (!reduced)
            Refuse(step.key, Path(picture.file) + ": " + reduced.Message());
        return std::move(reduced).Value();
    }

    // As the window: a picture refused for its size is never held; one
    // refused for its colour count is held, but its colours cannot be added.
    void LoadPicture(const ProjectPicture& picture, const PictureStep& step)
    {
        const std::string path = Path(picture.file);
        std::shared_ptr<const Image> image = Decode(step.key, path);
        step.note.file = path;
        if (picture.reduce) {
            // Kept before image is overwritten below, so that the note holds both the picture as
            // decoded and the reduced one.
            step.note.reductionSource = image;
            image = Reduced(image, picture, step);
            step.note.reduced = image;
            step.note.dither = picture.dither;
        }
        const ImportOutcome outcome = step.import(std::move(image));
        step.noteOutcome(step.note, outcome);
        const bool held = outcome.result != ImportResult::RejectedForSize;
        // A size refusal ends the load either way. Another result short of Accepted ends it only
        // when the project adds colours; otherwise the load goes on with the picture held.
        if (!held || (project_.addColours && outcome.result != ImportResult::Accepted))
            Refuse(step.key, path + ": " + outcome.message);
        if (!outcome.warning.empty())
            importWarnings_.push_back(outcome.warning);
        // The palette then stays as it was read. Projects written by ProjectKeysOf take this way.
        if (!project_.addColours)
            return;
        // Changes made.palette, so it has to run before the first Search.
        if (const Outcome<> added = step.addColours(); !added)
            Refuse(step.key, added.Message());
    }

    // The loader keeps references only: what it is built from must live as long as it does, as
    // ApplyProject's own parameters do.
    const Project& project_;
    const fs::path& file_;
    const PictureReducer& reducer_;
    const PictureDecoder& decoder_;
    std::optional<NearestColourSearch> search_;
    std::vector<std::string> importWarnings_;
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
    ProjectLoader loader(project, projectFile, reducer, decoder);
    // Turns a Refusal thrown anywhere in the load into a failed outcome; what was made up to then
    // stays in state and goes with it.
    const Outcome<> loaded = RefusalsCaught([&]() -> Outcome<> {
        LoadProjectKeys(project, loader, state->made);
        return {};
    });
    // Returning here, ahead of CommitState, is what leaves the running state as it was when a
    // project is refused.
    if (!loaded)
        return Refusal{NarrowPath(projectFile) + ": " + loaded.Message()};
    // Every part: the BigFade and sky tables a project makes are empty, as a
    // project names such tables only for the window to load after.
    CommitState(state->made, StateParts::All());
    for (const std::string& warning : loader.ImportWarnings())
        LogPrintf("%s\n", warning.c_str());
    return {};
}
