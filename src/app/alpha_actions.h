#pragma once

#include "base/outcome.h"
#include "tables/alpha.h"

#include <optional>
#include <string>
#include <vector>

// What the Alpha tab and the command line share: pairing the game's palette
// files ("pal0-" + suffix) with alpha files ("al0-" + the same suffix), one
// at a time or all of them.

// Where the alpha actions read the game's files and write what they make.
struct AlphaFolders {
    std::string input;
    std::string output;
};

// input-files and output-files where they lie now (beside the open project,
// else under the current directory), as the window uses them.
AlphaFolders WindowAlphaFolders();

struct AlphaInputFiles {
    std::vector<std::string> palettes; // names beginning "pal0-"
    std::vector<std::string> alphas;   // names beginning "al0-"
    std::string error;                 // why the folder could not be listed; empty when it was
};

// The ".dat" files of folder as bare names, in the order the listing gives
// them. The extension matches as the platform's file matching does (any case
// on Windows); the prefixes are compared case-sensitively, other names
// skipped.
[[nodiscard]] AlphaInputFiles ListAlphaInputFiles(const std::string& folder);

// The part of a name from its first "-" on, by which palette and alpha files
// are paired. A name without "-", or one holding a path separator, is
// reported in one log line and gives nothing, so that nothing is written
// under a made-up name or outside its folder; "pal0-..dat" pairs with
// "al0-..dat" beside it.
std::optional<std::string> PairingSuffix(const std::string& name);

// An alpha action is refused with its failure in one line ("could not write
// out/al0-a.dat: No space left on device"), as the command line reports it;
// the log has its own lines for each.

// Generate Alpha: loads the palette paletteName from the input folder and
// writes the alpha table "al0" + its suffix (and its bitmap when asked) into
// the output folder.
Outcome<> GenerateAlphaFromPaletteFile(CAlpha& alpha, const std::string& paletteName, bool createBitmap,
                                       const AlphaFolders& folders = WindowAlphaFolders());

// Export Alpha: loads the palette "pal0" + suffix and the alpha table
// alphaName from the input folder, and draws the table through the palette as
// "al0" + suffix + ".bmp" in the output folder.
Outcome<> ExportAlphaFile(CAlpha& alpha, const std::string& alphaName,
                          const AlphaFolders& folders = WindowAlphaFolders());

// The ALL buttons: every name, last first; an item that fails does not stop
// the others. Refused when any failed, counting them and giving the first in
// that order: "could not make 2 of 3 alpha tables; the first: ...".
Outcome<> GenerateAlphaAll(CAlpha& alpha, const std::vector<std::string>& paletteNames, bool createBitmap,
                           const AlphaFolders& folders = WindowAlphaFolders());
Outcome<> ExportAlphaAll(CAlpha& alpha, const std::vector<std::string>& alphaNames,
                         const AlphaFolders& folders = WindowAlphaFolders());

// Load RGB: reads a colour preset into alpha_table_colours from its start. A
// short file replaces only the bytes it holds; a file that is not 51 bytes
// long gets a warning. False, with the colours unchanged, when it cannot be
// opened.
FileResult LoadAlphaPreset(const std::string& path);
// As LoadAlphaPreset, and a preset that cannot be opened is named in the log
// with the reason: the window has no other place to say so.
FileResult LoadAlphaPresetOrLog(const std::string& path);

// Save RGB: writes all 51 bytes of alpha_table_colours to path atomically; on
// failure logs one line naming the file and the earlier file stays as it was.
FileResult SaveAlphaPreset(const std::string& path);
