#pragma once

#include "app/generate_everything.h"
#include "base/log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What Generate everything tells the user around its writes: before them,
// which of its files would not be what the modder wants although their bytes
// follow the game's rules, so that the window can ask and the command line
// can stop; after them, the one line naming what it wrote.

// What only the caller knows of the state the files are written from.
struct EverythingFacts {
    // g_Cliff was made for another palette than g_Palette, and is written as
    // it stands.
    bool cliffStale = false;
    // The opacity of the ghost table the user sees; the file is made at the
    // request's.
    std::optional<std::uint8_t> ghostShownOpacity;
    // The file g_Palette was last loaded from, and its length when known.
    std::string paletteFile;
    std::optional<std::uint64_t> paletteFileBytes;
};

// One file that would not be what the modder wants, and why.
struct EverythingProblem {
    std::string file; // "cliff0-3.dat"
    std::string why;
};

// Every problem of the files request would write, in the order they are
// written: a picture with colours the palette lacks (unless request says its
// colours were added), a palette not loaded from a game palette file, a ghost
// table other than the one shown, a cliff table made for another palette.
// Nothing for an index that names no files.
[[nodiscard]] std::vector<EverythingProblem> EverythingProblems(const EverythingRequest& request,
                                                                const EverythingFacts& facts);

// "cliff0-3.dat: the cliff table was made for another palette; ...".
[[nodiscard]] std::string ProblemLine(const EverythingProblem& problem);

// "Wrote 7 files to out: bigf0-3.dat, ...", the line that ends Generate
// everything in the window and on the command line; folder as the user
// named it.
[[nodiscard]] std::string WrittenFilesLine(const std::string& folder, const std::vector<std::string>& files);

// Counts the warnings logged while it lives (a file of the wrong size read),
// passing every line on to the sink before it as it was.
class ScopedWarningCount {
public:
    ScopedWarningCount();
    ~ScopedWarningCount();
    ScopedWarningCount(const ScopedWarningCount&) = delete;
    ScopedWarningCount& operator=(const ScopedWarningCount&) = delete;

    int Count() const { return count_; }

private:
    int count_ = 0;
    LogSink previous_;
};
