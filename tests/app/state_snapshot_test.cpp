/*
 * Checks snapshots of the program's global state: CaptureState copies the named parts,
 * KeepOnlyChanges strips from two snapshots whatever is equal in both, and RestoreState writes
 * back only the parts a snapshot holds. Each test first calls FillState for known values, then
 * changes globals directly. PartsOf turns a snapshot into a text of part names, so a test can
 * compare which parts are present in one step.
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
    // Entry 0 becomes (0, 255, 0), which the last test relies on, and entry 200 becomes (200, 55,
    // 66).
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
    // No list at all, which differs from an empty one: a row below sets an empty list and expects
    // that to count as a change.
    g_SkyColors.reset();
    alpha_table_colours.fill(6);
}

// The parts a snapshot holds, as a name each.
std::string PartsOf(const StateSnapshot& s)
{
    // Names come out in the fixed order below with one space between them; a snapshot holding
    // nothing gives an empty text.
    std::string names;
    const auto add = [&names](bool present, const char* name) {
        if (present)
            names += (names.empty() ? "" : " ") + std::string(name);
    };
    add(s.palette.has_value(), "palette");
    add(s.fade.has_value(), "fade");
    add(s.ghost.has_value(), "ghost");
    add(s.cliff.has_value(), "cliff");
    add(s.bigFadeImport.has_value(), "bigfade-import");
    add(s.bigFadeTable.has_value(), "bigfade-table");
    add(s.skyImport.has_value(), "sky-import");
    add(s.skyTable.has_value(), "sky-table");
    add(s.alphaColours.has_value(), "alpha-colours");
    return names;
}

// The effect colours are the program's for every later test: each test
// gives them back.
class StateSnapshotTest : public testing::Test {
    ScopedAlphaColours colours_;
};

TEST_F(StateSnapshotTest, AStepKeepsOnlyThePartItChangedAndRestoresBothSidesByteForByte)
{
    // Each row changes one field, at times the last byte of a table, which a comparison that stops
    // short would miss. A new picture of the same size has to count as a change too.
    const struct {
        const char* name;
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
    };
    const auto savedColours = alpha_table_colours;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FillState();
        // Taken after FillState, so anything an earlier row left in a field FillState does not set
        // belongs to both sides and is no difference.
        const StateSnapshot start = CaptureState(StateParts::All());
        // KeepOnlyChanges strips the snapshots it is given, so it works on copies and the full
        // states remain for the comparisons below.
        StateSnapshot before = start;
        row.change();
        const StateSnapshot changed = CaptureState(StateParts::All());
        StateSnapshot after = changed;
        ASSERT_TRUE(KeepOnlyChanges(before, after));
        EXPECT_EQ(PartsOf(before), row.name);
        EXPECT_EQ(PartsOf(after), row.name);

        // This side now holds a single part, yet restoring it must bring back the whole state,
        // because the other parts never differed.
        RestoreState(before);
        EXPECT_TRUE(CaptureState(StateParts::All()) == start);
        RestoreState(after);
        EXPECT_TRUE(CaptureState(StateParts::All()) == changed);
    }
    alpha_table_colours = savedColours;
}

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
    EXPECT_EQ(s.bigFadeImport->bitmap.get(), g_BigFadeBitmap.get()) << "a picture is shared, not copied";
}

TEST_F(StateSnapshotTest, RestoringLeavesThePartsItDoesNotHold)
{
    FillState();
    const StateSnapshot palette = CaptureState({StatePart::Palette});
    g_Palette.entries[0] = {50, 50, 50};
    // FillState left 2 here. The snapshot holds no ghost, so 99 has to outlast the restore while
    // the palette entry goes back.
    g_Ghost.table[0] = 99;
    RestoreState(palette);
    EXPECT_EQ(g_Palette.entries[0], (RGB{0, 255, 0}));
    EXPECT_EQ(g_Ghost.table[0], 99);
}

} // namespace
