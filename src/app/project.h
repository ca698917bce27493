#pragma once

#include "base/file_result.h"
#include "base/outcome.h"
#include "bmp/bmp_reader.h"
#include "bmp/image.h"
#include "tables/ghost.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// A project: one UTF-8 JSON file ("NAME.hueloom") naming the files a mod is
// built from and the settings of the window, so that the work survives the
// window and the mod's files can be rebuilt anywhere by hueloom-cli build.
// Paths in it are relative to the project's folder.

inline constexpr int kProjectFormat = 1;
inline constexpr const char* kProjectExtension = ".hueloom";
// The colour counts the imports need, which a reducer brings a picture to.
inline constexpr int kBigFadeReducedColours = 112;
inline constexpr int kSkyReducedColours = 16;

// A BigFade or sky picture. reduce: the picture is first reduced to the
// colours its import needs, with the given dithering (0 to 1).
struct ProjectPicture {
    std::string file;
    bool reduce = false;
    double dither = 0.0;

    bool operator==(const ProjectPicture&) const = default;
};

// Where the cliff table comes from: computed from the palette (after the
// pictures' colours were added), converted from a bitmap, or read from a
// table file.
enum class ProjectCliff { Palette, Bitmap, Table };

struct Project {
    std::string palette; // as written in the file: relative to the project's folder
    std::optional<ProjectPicture> bigfade, sky;
    bool addColours = true;
    ProjectCliff cliff = ProjectCliff::Palette;
    std::string cliffFile; // for Bitmap and Table
    int opacity = kDefaultGhostOpacity;
    std::optional<std::string> colours; // a 51-byte preset
    std::string index;                  // may be empty (then build refuses)
    // The key "window": the window's own state, kept as it is; build
    // ignores it.
    std::optional<nlohmann::json> window;

    bool operator==(const Project&) const = default;
};

// A project read, or the one message that says why not, naming the key or
// the file.
// Reads and checks a project: its keys and their types and ranges, that
// every file it names exists, and the sizes of those whose size is fixed
// (palette, colour preset, cliff table).
Outcome<Project> ReadProject(const std::filesystem::path& file);

// Writes the project as UTF-8 JSON, its keys always in the same order,
// through the atomic writer.
FileResult WriteProject(const Project& project, const std::filesystem::path& file);

// The folder the paths of a project file are relative to, and a path of the
// project resolved against it.
std::filesystem::path ProjectFolder(const std::filesystem::path& file);
std::filesystem::path ProjectPath(const std::filesystem::path& projectFile, const std::string& written);
// Why written cannot name a file in a project (it is empty, or holds a NUL
// or a backslash), as the rest of a message after the key's name; nothing
// when it can.
Outcome<> CheckProjectName(const std::string& written);
// text as a message quotes it: whole when short, else its start and its
// length, so that no message grows with the file it is about.
std::string MessageExcerpt(const std::string& text);
// The other way: how a project names file, relative to its folder with "/"
// between the parts, so that the project moves with its folder and between
// systems; absolute when no relative path leads there (another drive).
std::string RelativeToProject(const std::filesystem::path& projectFile, const std::filesystem::path& file);

// Decodes a picture, or says why its file was refused ("<file>: <reason>").
using PictureDecoder = std::function<PictureOutcome(const std::string& path)>;
// The core's BMP reader, for a caller without the image decoder of the
// upper levels.
PictureOutcome DecodeBmpPicture(const std::string& path);

// Brings a picture to at most maxColours colours, or says why it cannot.
using PictureReducer = std::function<PictureOutcome(const Image& picture, int maxColours, double dither)>;

// Loads the project into the program's state as the window's actions do, in
// this order: g_Palette (and g_Fade), the BigFade and sky imports with Add to
// Palette when addColours, the cliff table, g_Ghost at the opacity, the
// alpha colours, with what the window notes of them (the files, the import
// counts, the reductions, the palettes the tables were made with); the
// loaded BigFade and sky tables are emptied. A picture with reduce set goes
// through reducer before its import; without a reducer it is refused.
// Everything is read and checked before the state changes: on a refusal
// nothing was changed.
Outcome<> ApplyProject(const Project& project, const std::filesystem::path& projectFile,
                       const PictureReducer& reducer = {}, const PictureDecoder& decoder = DecodeBmpPicture);
