/*
 * Sets the program's globals to known values, then captures, changes, restores and commits parts
 * of them. CaptureState copies the named parts into a snapshot, KeepOnlyChanges trims a before and
 * after pair to the parts that differ, and RestoreState writes back what a snapshot still holds.
 * CommitState instead takes parts from a separate ProgramState. The tests share these globals, so
 * each one calls FillState first and does not depend on what ran before.
 */
#include "app/state_snapshot.h"

#include "app/globals.h"
#include "tables/scoped_alpha_colours.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A state in which every part differs from its start.
void FillState()
{
    // Each entry differs from its neighbours: entry 0 is {0, 255, 0}, which a later test expects
    // back, and entry 200 is {200, 55, 66}.
    for (int i = 0; i < kPaletteEntries; ++i)
        g_Palette.entries[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 3)};
    g_Fade.table.fill(1);
    g_Ghost.table.fill(2);
    g_Cliff.table.fill(3);
    g_BigFade.table.fill(4);
    g_BigFade.loaded = 0;
    g_Sky.table.fill(5);
    g_Sky.loaded = 1;
    g_BigFadeBitmap = std::make_shared<const Image>(2, 2);
    g_BigFadeColors = {RGB{1, 2, 3}};
    g_BigFadePalette.entries[3] = {9, 9, 9};
    g_SkyBitmap.reset();
    // No list at all, which is not the same as an empty list: one of the rows below sets an empty
    // one and expects that to count as a change.
    g_SkyColors.reset();
    alpha_table_colours.fill(6);
    g_State.paletteFile = "pal.dat";
    g_State.ghostNote = {g_Palette.entries, 40};
    g_State.ghostOpacity = 40;
    g_State.cliffNote = {g_Palette.entries, 0};
    g_State.bigFadeNote = {};
    g_State.skyNote = {};
    g_State.index = "3";
}

// The parts a snapshot holds, as a name each.
std::string PartsOf(const StateSnapshot& s)
{
    // The names come out in the order of the list below, whatever order the parts were captured
    // in, with one space between them.
    std::string names;
    const auto add = [&names](bool present, const char* name) {
        if (present)
            names += (names.empty() ? "" : " ") + std::string(name);
    };
    // A part missing from this list would go unnoticed in the tests, so a new StatePart needs a
    // line here.
    const std::pair<StatePart, const char*> parts[] = {
        {StatePart::Palette, "palette"},
        {StatePart::Fade, "fade"},
        {StatePart::Ghost, "ghost"},
        {StatePart::Cliff, "cliff"},
        {StatePart::BigFadeImport, "bigfade-import"},
        {StatePart::BigFadeTable, "bigfade-table"},
        {StatePart::SkyImport, "sky-import"},
        {StatePart::SkyTable, "sky-table"},
        {StatePart::AlphaColours, "alpha-colours"},
        {StatePart::Index, "index"},
    };
    for (const auto& [part, name] : parts)
        add(s.Holds(part), name);
    return names;
}

// The effect colours are the program's for every later test: each test
// gives them back.
class StateSnapshotTest : public testing::Test {
    ScopedAlphaColours colours_;
};

TEST_F(StateSnapshotTest, AStepKeepsOnlyThePartItChangedAndRestoresBothSidesByteForByte)
{
    const struct {
        // The one part the change belongs to. Notes and file names count towards the part they
        // describe, so paletteFile is reported as "palette" and ghostOpacity as "ghost".
        const char* name;
        // Must set something FillState did not, or nothing differs and the row fails. Several rows
        // touch the first or last element, which a comparison that stops short would miss. A fresh
        // 2 by 2 picture counts as a change although its size is the same.
        std::function<void()> change;
    } rows[] = {
        {"palette", [] { g_Palette.entries[200].g ^= 1; }},
        {"fade", [] { g_Fade.table[kFadeBytes - 1] = 77; }},
        {"ghost", [] { g_Ghost.table[12345] = 77; }},
        {"cliff", [] { g_Cliff.table[0] = 77; }},
        {"bigfade-import", [] { g_BigFadeBitmap = std::make_shared<const Image>(2, 2); }},
        {"bigfade-import", [] { g_BigFadeColors.clear(); }},
        {"bigfade-import",
         [] {
             g_BigFadePalette.entries[111] = {1, 1, 1};
         }},
        {"bigfade-table", [] { g_BigFade.table[kBigFadeBytes - 1] = 77; }},
        {"bigfade-table", [] { g_BigFade.loaded = 1; }},
        {"sky-import", [] { g_SkyColors = std::vector<std::uint32_t>{}; }},
        {"sky-import",
         [] {
             g_SkyPalette.entries[127] = {1, 1, 1};
         }},
        {"sky-table", [] { g_Sky.table[kSkyBytes / 2] = 77; }},
        {"alpha-colours", [] { alpha_table_colours[50] = 77; }},
        {"palette", [] { g_State.paletteFile = "other.dat"; }},
        {"ghost", [] { g_State.ghostNote.opacity = 12; }},
        {"ghost", [] { g_State.ghostNote.madeWith.reset(); }},
        {"ghost", [] { g_State.ghostOpacity = 13; }},
        {"cliff", [] { g_State.cliffNote.madeWith = PaletteEntries{}; }},
        {"bigfade-import", [] { g_State.bigFadeNote.figures = "112 colours"; }},
        {"bigfade-import", [] { g_State.bigFadeNote.reduced = g_BigFadeBitmap; }},
        {"sky-import", [] { g_State.skyNote.colourCount = 16; }},
        {"sky-import", [] { g_State.skyNote.file = "sky.bmp"; }},
        {"index", [] { g_State.index = "7"; }},
    };
    const auto savedColours = alpha_table_colours;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FillState();
        // KeepOnlyChanges trims its arguments in place, so start and changed stay whole for the
        // comparisons below, and before and after are the copies that shrink.
        const StateSnapshot start = CaptureState(StateParts::All());
        StateSnapshot before = start;
        row.change();
        const StateSnapshot changed = CaptureState(StateParts::All());
        StateSnapshot after = changed;
        ASSERT_TRUE(KeepOnlyChanges(before, after));
        EXPECT_EQ(PartsOf(before), row.name);
        EXPECT_EQ(PartsOf(after), row.name);

        // The globals hold the changed state here, so putting back the single part in before must
        // be enough to reach the full start again; after then leads forward in the same way, as
        // undo and redo would.
        RestoreState(before);
        EXPECT_TRUE(CaptureState(StateParts::All()) == start);
        RestoreState(after);
        EXPECT_TRUE(CaptureState(StateParts::All()) == changed);
    }
    alpha_table_colours = savedColours;
}

// When the two sides are equal the result is false and both snapshots end up empty, so a caller
// can tell that there is no step to keep.
TEST_F(StateSnapshotTest, NothingChangedKeepsNothing)
{
    FillState();
    StateSnapshot before = CaptureState(StateParts::All());
    StateSnapshot after = CaptureState(StateParts::All());
    EXPECT_FALSE(KeepOnlyChanges(before, after));
    EXPECT_EQ(PartsOf(before), "");
    EXPECT_EQ(PartsOf(after), "");
}

TEST_F(StateSnapshotTest, CapturesOnlyTheNamedPartsAndSharesThePicture)
{
    FillState();
    const StateSnapshot s = CaptureState({StatePart::Palette, StatePart::BigFadeImport});
    EXPECT_EQ(PartsOf(s), "palette bigfade-import");
    // Compares addresses: taking a snapshot must not duplicate the pixels.
    EXPECT_EQ(s.Part<StatePart::BigFadeImport>()->bitmap.get(), g_BigFadeBitmap.get())
        << "a picture is shared, not copied";
}

TEST_F(StateSnapshotTest, RestoringLeavesThePartsItDoesNotHold)
{
    FillState();
    const StateSnapshot palette = CaptureState({StatePart::Palette});
    // Both parts change after the capture, but only the palette was captured, so the ghost value
    // of 99 has to survive the restore.
    g_Palette.entries[0] = {50, 50, 50};
    g_Ghost.table[0] = 99;
    RestoreState(palette);
    EXPECT_EQ(g_Palette.entries[0], (RGB{0, 255, 0}));
    EXPECT_EQ(g_Ghost.table[0], 99);
}

TEST_F(StateSnapshotTest, ACommitPutsTheNamedPartsOfAnotherStateAndLeavesTheRest)
{
    FillState();
    std::array<std::uint8_t, kAlphaColourBytes> colours{};
    // A separate state with its own values; nothing in it reaches the globals until CommitState
    // names the part.
    const auto made = std::make_unique<ProgramState>(colours);
    made->palette.entries[5] = {5, 6, 7};
    made->paletteFile = "made.dat";
    // Ghost is not among the parts committed below, so this 42 must not replace the 2 from
    // FillState.
    made->ghost.table.fill(42);
    made->index = "9";
    made->bigFadeNote.file = "big.bmp";
    CommitState(*made, {StatePart::Palette, StatePart::AlphaColours, StatePart::Index, StatePart::BigFadeImport});
    EXPECT_EQ(g_Palette.entries[5], (RGB{5, 6, 7}));
    EXPECT_EQ(g_State.paletteFile, "made.dat");
    EXPECT_EQ(alpha_table_colours, colours);
    EXPECT_EQ(g_State.index, "9");
    EXPECT_EQ(g_State.bigFadeNote.file, "big.bmp");
    // The other state never had a picture, so committing its import also removes the one FillState
    // had set.
    EXPECT_EQ(g_BigFadeBitmap, nullptr) << "the import is committed whole";
    EXPECT_EQ(g_Ghost.table[0], 2) << "a part not named stays";
}

} // namespace
