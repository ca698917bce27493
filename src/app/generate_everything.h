#pragma once

#include "base/atomic_file.h"
#include "base/outcome.h"
#include "tables/ghost.h"
#include "tables/table_kind.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Generate everything: the complete set of data files for one index of the
// game, written from the program's state (g_Palette, the imported bitmaps,
// the tables and the alpha colours). The window and the command line both
// run it, so they write the same bytes under the same names.

inline constexpr const char* kNoIndexMessage = "No index specified!";
inline constexpr const char* kInvalidIndexMessage = "Invalid index! Use only letters, digits, - and _.";
inline constexpr const char* kNoBigFadeBitmapSkipping = "No BigFade bitmap loaded! Skipping..";
inline constexpr const char* kNoSkyBitmapSkipping = "No Sky bitmap loaded! Skipping..";

// Refuses an index that cannot name the files: empty, or holding anything
// but ASCII letters, digits, "-" and "_" (the index becomes part of file
// names, so a separator or ".." must never reach the file system).
Outcome<> CheckIndex(const std::string& index);

struct EverythingRequest {
    std::string index;
    std::string outputFolder;                    // where the files go; a separator is added when missing
    std::uint8_t opacity = kDefaultGhostOpacity; // of the ghost table
    // g_Fade and g_Ghost are what g_Palette and opacity give, as ApplyProject
    // leaves them: they are written as they stand instead of built again.
    bool tablesBuilt = false;
    // The pictures' colours went into g_Palette as ApplyProject adds them, so
    // none of them can be missing: they are not counted again for warnings.
    bool coloursAdded = false;
    // The user named the folder (--out), so it may be a symbolic link; one
    // that comes from elsewhere (a project's folder) may not.
    bool folderChosen = false;
    // The user asked for links (and FIFOs, devices, hard links) where a file
    // goes to be written through (--follow-links, the window's box).
    bool followLinks = false;
    // Files the set is made from (a project and what it names), which it
    // must never replace.
    std::vector<std::string> inputs = {};
};

// What the set came to once it was let write.
struct EverythingWritten {
    bool allWritten = false; // every file that was not skipped was written
    // Each file that could not be written, with its step and reason. When a
    // write failed before the files were put in place, none was replaced.
    std::vector<FileResult> failures;
    // Tables written that cannot be what the user wants, one line each:
    // a picture with colours the palette lacks.
    std::vector<std::string> warnings;
    std::vector<std::string> files; // the names in place, in order
};

// What stands where the set would write and keeps it from writing only
// regular files inside its folder: a link as the folder (unless the folder
// was chosen), links, hard links, FIFOs, devices and folders as files. An
// input at an output's place is named as an obstacle that cannot be followed.
std::vector<OutputObstacle> OutputObstacles(const EverythingRequest& request);

// The refusal for an obstacle: "PATH is WHAT".
std::string ObstacleRefusal(const OutputObstacle& obstacle);

// Runs the steps in the game's order: BigFade, sky, palette, alpha, fade,
// ghost, cliff. A missing bitmap calls warn with its message and skips that
// file; warn returns before the next step, as the window's modal box does.
// Nothing is written when the index is refused or an obstacle stands in the
// way (one that can be followed only with followLinks). The files are put in
// place together after the last step, all or none (ScopedWriteBatch); the
// steps' lines are logged then, for the files in place. Refused with why
// nothing was written: the index, or what stands where a file goes.
Outcome<EverythingWritten> GenerateEverything(const EverythingRequest& request,
                                              const std::function<void(const std::string&)>& warn);

// The name of a file of Generate everything for index: a table kind's
// ("cliff0-3.dat"), or the palette's for no kind ("pal0-3.dat").
std::string EverythingFileName(std::optional<TableKind> kind, const std::string& index);

// The names of every file of the set for an index, in the order the steps
// write them.
std::vector<std::string> EverythingFileNames(const std::string& index);

// The files of request that are in its folder already, in the order the
// steps write them; nothing for an index it refuses.
std::vector<std::string> ExistingEverythingFiles(const EverythingRequest& request);

// The output-files folder where it lies now (beside the open project, else
// under the current directory), as the window uses it.
std::string WindowOutputFolder();
