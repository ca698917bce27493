#pragma once

#include "palette/palette.h"
#include "tables/alpha.h"
#include "tables/bigfade.h"
#include "tables/bigfade_import.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/sky.h"
#include "tables/sky_import.h"
#include "tables/table_kind.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the window notes of a picture import beside the import itself, so
// that the tab's labels are drawn from the state, and an undone step or a
// project gives them back with the picture.
struct ImportNote {
    std::string file; // the file the held picture was imported from, which a project names
    // The colour count the tab shows; nothing before the first import
    // that set one.
    std::optional<int> colourCount;
    bool refused = false; // the last import was refused for its colours
    // The reduction that made the held picture, when one did: its source
    // (none when a project made it), the dithering and the figures line.
    std::shared_ptr<const Image> reductionSource;
    std::shared_ptr<const Image> reduced;
    double dither = 0.0;
    std::string figures;

    // The dithering that made the held picture bitmap from its file, or
    // nothing when bitmap is the file's own.
    std::optional<double> ReductionOf(const std::shared_ptr<const Image>& bitmap) const;
    bool operator==(const ImportNote&) const = default;
};

// How a table built from the palette was made: for which palette (nothing
// when that palette is not known, as after a project saved it as stale) and,
// for the ghost, at which opacity.
struct TableNote {
    std::optional<PaletteEntries> madeWith;
    std::uint8_t opacity = kDefaultGhostOpacity;

    // Whether palette differs from the one the table was made with.
    bool StaleFor(const PaletteEntries& palette) const { return !madeWith || *madeWith != palette; }
    bool operator==(const TableNote&) const = default;
};

// The program's state in one aggregate: every palette and table, the
// imports, and what the window notes of them. The window and the command
// line both work on g_State; a project is loaded into a second one and
// committed into it whole.
struct ProgramState {
    explicit ProgramState(std::array<std::uint8_t, kAlphaColourBytes>& effectColours) : alphaColours(effectColours) { }
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    CPalette palette;
    CPalette bigFadePalette; // the BigFade import's staging
    CPalette skyPalette;     // the sky import's staging
    CFade fade;
    CGhost ghost;
    CCliff cliff;
    CAlpha alpha;
    CBigFade bigFade;
    CSky sky;
    BigFadeImport bigFadeImport{bigFadePalette};
    SkyImport skyImport{skyPalette};
    std::array<std::uint8_t, kAlphaColourBytes>& alphaColours;

    std::string paletteFile; // the file the palette was last loaded from
    ImportNote bigFadeNote, skyNote;
    TableNote ghostNote, cliffNote;
    // The opacity the next ghost table is built at (the Ghost tab's track bar).
    std::uint8_t ghostOpacity = kDefaultGhostOpacity;
    std::string index; // the palette index Generate everything writes for
};

extern ProgramState g_State;

// The parts of g_State under the names the rest of the program knows them by.
extern CPalette& g_Palette;
extern CPalette& g_BigFadePalette;
extern CPalette& g_SkyPalette;
extern CFade& g_Fade;
extern CGhost& g_Ghost;
extern CCliff& g_Cliff;
extern CAlpha& g_Alpha;
extern CBigFade& g_BigFade;
extern CSky& g_Sky;
extern BigFadeImport& g_BigFadeImport;
extern std::shared_ptr<const Image>& g_BigFadeBitmap;
extern std::vector<RGB>& g_BigFadeColors;
extern SkyImport& g_SkyImport;
extern std::shared_ptr<const Image>& g_SkyBitmap;
extern std::optional<std::vector<std::uint32_t>>& g_SkyColors;

// The bytes of a kind's table in state.
std::span<std::uint8_t> TableBytes(ProgramState& state, TableKind kind);

// What an import's outcome tells its note. A BigFade import shows every
// count it found (a refusal for too few keeps the last colour); a sky import
// shows only an accepted count, and any refusal of its colours in red.
void NoteBigFadeOutcome(ImportNote& note, const ImportOutcome& outcome);
void NoteSkyOutcome(ImportNote& note, const ImportOutcome& outcome);

// The imports and Add to Palette actions on the program's state: Add to
// Palette writes g_Palette and rebuilds g_Fade.
[[nodiscard]] ImportOutcome ImportBigFadeBitmap(std::shared_ptr<const Image> image);
[[nodiscard]] ImportOutcome RejectBigFadeBitmapForSize();
Outcome<> AddBigFadeColorsToPalette();
[[nodiscard]] ImportOutcome ImportSkyBitmap(std::shared_ptr<const Image> image);
[[nodiscard]] ImportOutcome RejectSkyBitmapForSize();
Outcome<> AddSkyColorsToPalette();
