/*
 * Holds the one program state and binds a global reference to each palette, table and import in
 * it, so a write through either name changes the same object. The import and Add to Palette
 * functions without a state argument pass those globals to the overloads that take them. The note
 * functions carry an import's outcome into its ImportNote, and TableBytes reaches a table by its
 * kind.
 */
#include "app/globals.h"

ProgramState g_State(alpha_table_colours);

CPalette& g_Palette = g_State.palette;
CPalette& g_BigFadePalette = g_State.bigFadePalette;
CPalette& g_SkyPalette = g_State.skyPalette;
CFade& g_Fade = g_State.fade;
CGhost& g_Ghost = g_State.ghost;
CCliff& g_Cliff = g_State.cliff;
CAlpha& g_Alpha = g_State.alpha;
CBigFade& g_BigFade = g_State.bigFade;
CSky& g_Sky = g_State.sky;
BigFadeImport& g_BigFadeImport = g_State.bigFadeImport;
std::shared_ptr<const Image>& g_BigFadeBitmap = g_State.bigFadeImport.bitmap;
std::vector<RGB>& g_BigFadeColors = g_State.bigFadeImport.colours;
SkyImport& g_SkyImport = g_State.skyImport;
std::shared_ptr<const Image>& g_SkyBitmap = g_State.skyImport.bitmap;
std::optional<std::vector<std::uint32_t>>& g_SkyColors = g_State.skyImport.colours;

std::optional<double> ImportNote::ReductionOf(const std::shared_ptr<const Image>& bitmap) const
{
    // An empty bitmap would equal an empty reduced, so it is turned away first. The comparison is
    // of pointers: an equal picture held elsewhere counts as not reduced.
    if (!bitmap || bitmap != reduced)
        return std::nullopt;
    return dither;
}

std::span<std::uint8_t> TableBytes(ProgramState& state, TableKind kind)
{
    switch (kind) {
    case TableKind::Fade:
        return state.fade.table;
    case TableKind::Ghost:
        return state.ghost.table;
    case TableKind::Cliff:
        return state.cliff.table;
    case TableKind::Alpha:
        return state.alpha.table;
    case TableKind::BigFade:
        return state.bigFade.table;
    case TableKind::Sky:
        return state.sky.table;
    }
    // Reached for a kind not listed above: the span is empty.
    return {};
}

void NoteBigFadeOutcome(ImportNote& note, const ImportOutcome& outcome)
{
    if (outcome.result == ImportResult::RejectedForSize)
        return;
    note.colourCount = outcome.colourCount;
    // Too few colours updates the count but leaves refused as an earlier import set it.
    if (outcome.result != ImportResult::TooFewColours)
        note.refused = outcome.result == ImportResult::TooManyColours;
}

void NoteSkyOutcome(ImportNote& note, const ImportOutcome& outcome)
{
    if (outcome.result == ImportResult::RejectedForSize)
        return;
    // A refused sky keeps the count of the last accepted one beside the refused mark.
    note.refused = outcome.result != ImportResult::Accepted;
    if (!note.refused)
        note.colourCount = outcome.colourCount;
}

ImportOutcome ImportBigFadeBitmap(std::shared_ptr<const Image> image)
{
    return ImportBigFadeBitmap(std::move(image), g_BigFadeImport);
}

ImportOutcome RejectBigFadeBitmapForSize()
{
    return RejectBigFadeBitmapForSize(g_BigFadeImport);
}

Outcome<> AddBigFadeColorsToPalette()
{
    return AddBigFadeColorsToPalette(g_BigFadeImport, g_Palette, g_Fade);
}

ImportOutcome ImportSkyBitmap(std::shared_ptr<const Image> image)
{
    return ImportSkyBitmap(std::move(image), g_SkyImport);
}

ImportOutcome RejectSkyBitmapForSize()
{
    return RejectSkyBitmapForSize(g_SkyImport);
}

Outcome<> AddSkyColorsToPalette()
{
    return AddSkyColorsToPalette(g_SkyImport, g_Palette, g_Fade);
}
