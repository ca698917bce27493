/*
 * Copies, restores, compares, commits, saves and loads the program's state through one table with
 * a row of functions for each part. ForEachPart pairs a row, a snapshot slot and a StatePart value
 * by their common index, and nearly all the public functions are a walk over it with a different
 * row function. The rows, the slots and the enum therefore have to keep the same order. That order
 * is also the order of loading, where later parts are made from the palette that earlier ones have
 * filled.
 */
#include "app/state_snapshot.h"

#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"

#include <algorithm>
#include <utility>

namespace {

template <std::size_t N> std::vector<std::uint8_t> CopyOf(const std::array<std::uint8_t, N>& table)
{
    return {table.begin(), table.end()};
}

template <std::size_t N> void PutBack(const std::vector<std::uint8_t>& bytes, std::array<std::uint8_t, N>& table)
{
    // The smaller size wins: 10 bytes put into a table of 16 change the first 10 and leave the
    // last 6, and an empty copy changes nothing.
    std::copy_n(bytes.begin(), std::min(bytes.size(), N), table.begin());
}

// The rows of the two imports and of the two loaded tables, by the members
// of the state they copy.
template <auto Import, auto Note> auto CaptureImport(const ProgramState& s)
{
    const auto& import = s.*Import;
    // decltype of the member gives its declared type without the const of s, so the result is
    // exactly the BigFadeImportCopy or SkyImportCopy its row asks for.
    return ImportCopy<decltype(import.colours)>{import.bitmap, import.colours, import.palette.entries, s.*Note};
}

template <auto Import, auto Note, class Copy> void RestoreImport(const Copy& copy, ProgramState& s)
{
    auto& import = s.*Import;
    import.bitmap = copy.bitmap;
    import.colours = copy.colours;
    import.palette.entries = copy.staged;
    // The note goes back with the picture and its staged colours, so the three always describe the
    // same import.
    s.*Note = copy.note;
}

template <auto Table> LoadedTableCopy CaptureLoaded(const ProgramState& s)
{
    return {CopyOf((s.*Table).table), (s.*Table).loaded};
}

template <auto Table> void RestoreLoaded(const LoadedTableCopy& copy, ProgramState& s)
{
    PutBack(copy.bytes, (s.*Table).table);
    (s.*Table).loaded = copy.loaded;
}

// A picture's import: its entry in the project, read through its import
// with Add to Palette when the project asks.
template <auto Import, auto Note, auto Picture, TableKind Kind>
void SavePicture(const ProgramState& s, Project& project, ProjectSaving& saving)
{
    // Without a picture the entry comes back empty, which LoadPicture below takes as nothing to
    // load.
    project.*Picture = saving.Picture((s.*Import).bitmap, s.*Note, Kind);
}

template <auto Picture, TableKind Kind>
void LoadPicture(const Project& project, ProjectLoading& loading, ProgramState& s)
{
    if (project.*Picture)
        loading.Picture(*(project.*Picture), Kind, s);
}

// Whether the cliff is the one the palette makes, which the project's key
// "palette" makes again.
bool CliffIsThePalettes(const ProgramState& s)
{
    CCliff cliff;
    // Made afresh for the comparison, as the state does not say where its cliff's bytes came from.
    // Both tests must hold: a cliff noted for another palette is not counted as this one's, even
    // with equal bytes.
    cliff.Generate(s.palette);
    return !s.cliffNote.StaleFor(s.palette.entries) && cliff.table == s.cliff.table;
}

// A part without a key of its own: the project makes it from the other
// keys, or the key "window" names it.
void NoKey(const ProgramState&, Project&, ProjectSaving&)
{
}
void MadeByOtherKeys(const Project&, ProjectLoading&, ProgramState&)
{
}

// One row of the table of parts: how the part is copied out of a state and
// put back into one, and how it is written into a project's keys and made
// again from them.
template <class T> struct PartRow {
    // Has to copy everything restore puts back: what it misses is lost to undo and, as CommitState
    // goes through the same pair, to a loaded project too.
    T (*capture)(const ProgramState& state);
    void (*restore)(const T& copy, ProgramState& state);
    void (*save)(const ProgramState& state, Project& project, ProjectSaving& saving);
    // May leave by a thrown Refusal, and may count on the rows above it having run.
    void (*load)(const Project& project, ProjectLoading& loading, ProgramState& made);
};

// The one table of the program state's parts, in StatePart order: what a
// step captures and restores, what change detection compares, what a
// project commits, and the project's keys. A new piece of state goes into
// one row here.
const auto kPartRows = std::make_tuple(
    PartRow<PaletteCopy>{
        [](const ProgramState& s) {
            return PaletteCopy{s.palette.entries, s.paletteFile};
        },
        [](const PaletteCopy& c, ProgramState& s) {
            s.palette.entries = c.entries;
            s.paletteFile = c.file;
        },
        // The palette saved holds the pictures' colours already.
        [](const ProgramState& s, Project& p, ProjectSaving& saving) {
            p.palette = saving.Beside("-palette.dat", PaletteFileBytes(s.palette));
            // On loading, this makes ProjectLoader skip its step of adding colours, and also lets
            // it take a picture whose colours were refused, so an import held in that condition
            // can be loaded again.
            p.addColours = false;
        },
        [](const Project& p, ProjectLoading& loading, ProgramState& s) { loading.Palette(p.palette, s); }},
    PartRow<BigFadeImportCopy>{
        CaptureImport<&ProgramState::bigFadeImport, &ProgramState::bigFadeNote>,
        RestoreImport<&ProgramState::bigFadeImport, &ProgramState::bigFadeNote>,
        SavePicture<&ProgramState::bigFadeImport, &ProgramState::bigFadeNote, &Project::bigfade, TableKind::BigFade>,
        LoadPicture<&Project::bigfade, TableKind::BigFade>},
    PartRow<LoadedTableCopy>{CaptureLoaded<&ProgramState::bigFade>, RestoreLoaded<&ProgramState::bigFade>, NoKey,
                             MadeByOtherKeys},
    PartRow<SkyImportCopy>{CaptureImport<&ProgramState::skyImport, &ProgramState::skyNote>,
                           RestoreImport<&ProgramState::skyImport, &ProgramState::skyNote>,
                           SavePicture<&ProgramState::skyImport, &ProgramState::skyNote, &Project::sky, TableKind::Sky>,
                           LoadPicture<&Project::sky, TableKind::Sky>},
    PartRow<LoadedTableCopy>{CaptureLoaded<&ProgramState::sky>, RestoreLoaded<&ProgramState::sky>, NoKey,
                             MadeByOtherKeys},
    PartRow<std::vector<std::uint8_t>>{
        [](const ProgramState& s) { return CopyOf(s.fade.table); },
        [](const std::vector<std::uint8_t>& c, ProgramState& s) { PutBack(c, s.fade.table); }, NoKey,
        [](const Project&, ProjectLoading& loading, ProgramState& s) {
            // The first row to call Search, which fixes the palette the search is built from; a
            // row that changes the palette has to stand above this one.
            generate_fade_table(s.palette, s.fade.table.data(), loading.Search(s));
        }},
    PartRow<MadeTableCopy>{[](const ProgramState& s) {
                               return MadeTableCopy{CopyOf(s.cliff.table), s.cliffNote};
                           },
                           [](const MadeTableCopy& c, ProgramState& s) {
                               PutBack(c.bytes, s.cliff.table);
                               s.cliffNote = c.note;
                           },
                           [](const ProgramState& s, Project& p, ProjectSaving& saving) {
                               // Leaves the cliff keys as a new Project has them and writes no
                               // file.
                               if (CliffIsThePalettes(s))
                                   return;
                               // Also the way for a cliff converted from a bitmap: it is its
                               // finished table that is saved, not the picture.
                               p.cliff = ProjectCliff::Table;
                               p.cliffFile = saving.Beside("-cliff.dat", s.cliff.table);
                           },
                           [](const Project& p, ProjectLoading& loading, ProgramState& s) { loading.Cliff(p, s); }},
    PartRow<GhostCopy>{[](const ProgramState& s) {
                           // Holds two opacities: the note's belongs to the table as made,
                           // ghostOpacity to the next one to be made.
                           return GhostCopy{{CopyOf(s.ghost.table), s.ghostNote}, s.ghostOpacity};
                       },
                       [](const GhostCopy& c, ProgramState& s) {
                           PutBack(c.table.bytes, s.ghost.table);
                           s.ghostNote = c.table.note;
                           s.ghostOpacity = c.nextOpacity;
                       },
                       [](const ProgramState& s, Project& p, ProjectSaving&) { p.opacity = s.ghostOpacity; },
                       [](const Project& p, ProjectLoading& loading, ProgramState& s) {
                           // The project's number has to fit a byte by now. It serves as both
                           // opacities: one saved as 60 gives a table made at 60 and 60 again for
                           // the next.
                           const auto opacity = static_cast<std::uint8_t>(p.opacity);
                           generate_ghost_table(s.palette, s.ghost.table.data(), opacity, loading.Search(s));
                           s.ghostNote = {s.palette.entries, opacity};
                           s.ghostOpacity = opacity;
                       }},
    PartRow<AlphaColoursCopy>{[](const ProgramState& s) { return s.alphaColours; },
                              [](const AlphaColoursCopy& c, ProgramState& s) { s.alphaColours = c; },
                              [](const ProgramState& s, Project& p, ProjectSaving& saving) {
                                  p.colours = saving.Beside("-colours.rgb", s.alphaColours);
                              },
                              [](const Project& p, ProjectLoading& loading, ProgramState& s) {
                                  // Without the key, made keeps the colours it was built with.
                                  if (p.colours)
                                      loading.Colours(*p.colours, s);
                              }},
    PartRow<std::string>{[](const ProgramState& s) { return s.index; },
                         [](const std::string& c, ProgramState& s) { s.index = c; },
                         [](const ProgramState& s, Project& p, ProjectSaving&) { p.index = s.index; },
                         [](const Project& p, ProjectLoading&, ProgramState& s) { s.index = p.index; }});

// Only the counts are checked. Swapping the rows of the BigFade and sky tables would still
// compile, as both use LoadedTableCopy, and would mix up the two parts.
static_assert(std::tuple_size_v<decltype(kPartRows)> == kStatePartCount, "one row for every part");
static_assert(std::tuple_size_v<decltype(StateSnapshot::parts)> == kStatePartCount, "one slot for every part");

// Calls visit(row, slot, part) for every part, in order.
template <class Snapshot, class Visit> void ForEachPart(Snapshot& snapshot, Visit&& visit)
{
    // The comma fold runs from left to right, index 0 for the palette up to 9 for the index, and
    // loading depends on that. Row and slot have other types at each step, so visit has to be a
    // generic callable.
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (visit(std::get<I>(kPartRows), std::get<I>(snapshot.parts), static_cast<StatePart>(I)), ...);
    }
    (std::make_index_sequence<kStatePartCount>());
}

} // namespace

bool StateSnapshot::Holds(StatePart part) const
{
    bool held = false;
    // A tuple cannot be indexed by a value known only at run time, so all the slots are walked and
    // the one whose part matches is looked at.
    ForEachPart(*this, [&](const auto&, const auto& slot, StatePart at) { held = held || (at == part && slot); });
    return held;
}

StateSnapshot CaptureState(StateParts parts, const ProgramState& state)
{
    StateSnapshot s;
    ForEachPart(s, [&](const auto& row, auto& slot, StatePart part) {
        // A part not asked for keeps an empty slot, which is how RestoreState knows to leave it
        // alone.
        if (parts.Has(part))
            slot = row.capture(state);
    });
    return s;
}

void RestoreState(const StateSnapshot& snapshot, ProgramState& state)
{
    ForEachPart(snapshot, [&](const auto& row, const auto& slot, StatePart) {
        if (slot)
            row.restore(*slot, state);
    });
}

void CommitState(const ProgramState& from, StateParts parts, ProgramState& to)
{
    const StateSnapshot unused; // only the rows are read
    // Each part is copied and put back before the next is touched, so only one part's copy exists
    // at a time.
    ForEachPart(unused, [&](const auto& row, const auto&, StatePart part) {
        if (parts.Has(part))
            row.restore(row.capture(from), to);
    });
}

bool KeepOnlyChanges(StateSnapshot& before, StateSnapshot& after)
{
    bool changed = false;
    // Walks two snapshots side by side, which ForEachPart cannot. In each step DropIfSame runs
    // first, so a slot still filled after it means a difference. Two empty slots count as the
    // same; a part held by only one of the two counts as changed and is kept.
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        ((DropIfSame(std::get<I>(before.parts), std::get<I>(after.parts)),
          changed = changed || std::get<I>(before.parts) || std::get<I>(after.parts)),
         ...);
    }
    (std::make_index_sequence<kStatePartCount>());
    return changed;
}

Project ProjectKeysOf(const ProgramState& state, ProjectSaving& saving)
{
    Project project;
    const StateSnapshot unused; // only the rows are read
    // Files are written during this walk, through saving.Beside, and not after the keys are
    // complete.
    ForEachPart(unused, [&](const auto& row, const auto&, StatePart) { row.save(state, project, saving); });
    return project;
}

void LoadProjectKeys(const Project& project, ProjectLoading& loading, ProgramState& made)
{
    const StateSnapshot unused;
    // A Refusal thrown by a row passes straight through and leaves the later parts unmade, so made
    // should be a state the caller can throw away, as in ApplyProject.
    ForEachPart(unused, [&](const auto& row, const auto&, StatePart) { row.load(project, loading, made); });
}
