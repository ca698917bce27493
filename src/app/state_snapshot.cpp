#include "app/state_snapshot.h"

#include <algorithm>
#include <utility>

namespace {

template <std::size_t N> std::vector<std::uint8_t> CopyOf(const std::array<std::uint8_t, N>& table)
{
    return {table.begin(), table.end()};
}

template <std::size_t N> void PutBack(const std::vector<std::uint8_t>& bytes, std::array<std::uint8_t, N>& table)
{
    std::copy_n(bytes.begin(), std::min(bytes.size(), N), table.begin());
}

// The rows of the two imports and of the two loaded tables, by the members
// of the state they copy.
template <auto Import, auto Note> auto CaptureImport(const ProgramState& s)
{
    const auto& import = s.*Import;
    return ImportCopy<decltype(import.colours)>{import.bitmap, import.colours, import.palette.entries, s.*Note};
}

template <auto Import, auto Note, class Copy> void RestoreImport(const Copy& copy, ProgramState& s)
{
    auto& import = s.*Import;
    import.bitmap = copy.bitmap;
    import.colours = copy.colours;
    import.palette.entries = copy.staged;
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

// One row of the table of parts: how the part is copied out of a state and
// put back into one.
template <class T> struct PartRow {
    T (*capture)(const ProgramState& state);
    void (*restore)(const T& copy, ProgramState& state);
};

// The one table of the program state's parts, in StatePart order: what a
// step captures and restores, what change detection compares and what a
// project commits. A new piece of state goes into one row here.
const auto kPartRows = std::make_tuple(
    PartRow<PaletteCopy>{[](const ProgramState& s) {
                             return PaletteCopy{s.palette.entries, s.paletteFile};
                         },
                         [](const PaletteCopy& c, ProgramState& s) {
                             s.palette.entries = c.entries;
                             s.paletteFile = c.file;
                         }},
    PartRow<std::vector<std::uint8_t>>{
        [](const ProgramState& s) { return CopyOf(s.fade.table); },
        [](const std::vector<std::uint8_t>& c, ProgramState& s) { PutBack(c, s.fade.table); }},
    PartRow<GhostCopy>{[](const ProgramState& s) {
                           return GhostCopy{{CopyOf(s.ghost.table), s.ghostNote}, s.ghostOpacity};
                       },
                       [](const GhostCopy& c, ProgramState& s) {
                           PutBack(c.table.bytes, s.ghost.table);
                           s.ghostNote = c.table.note;
                           s.ghostOpacity = c.nextOpacity;
                       }},
    PartRow<MadeTableCopy>{[](const ProgramState& s) {
                               return MadeTableCopy{CopyOf(s.cliff.table), s.cliffNote};
                           },
                           [](const MadeTableCopy& c, ProgramState& s) {
                               PutBack(c.bytes, s.cliff.table);
                               s.cliffNote = c.note;
                           }},
    PartRow<BigFadeImportCopy>{CaptureImport<&ProgramState::bigFadeImport, &ProgramState::bigFadeNote>,
                               RestoreImport<&ProgramState::bigFadeImport, &ProgramState::bigFadeNote>},
    PartRow<LoadedTableCopy>{CaptureLoaded<&ProgramState::bigFade>, RestoreLoaded<&ProgramState::bigFade>},
    PartRow<SkyImportCopy>{CaptureImport<&ProgramState::skyImport, &ProgramState::skyNote>,
                           RestoreImport<&ProgramState::skyImport, &ProgramState::skyNote>},
    PartRow<LoadedTableCopy>{CaptureLoaded<&ProgramState::sky>, RestoreLoaded<&ProgramState::sky>},
    PartRow<AlphaColoursCopy>{[](const ProgramState& s) { return s.alphaColours; },
                              [](const AlphaColoursCopy& c, ProgramState& s) { s.alphaColours = c; }},
    PartRow<std::string>{[](const ProgramState& s) { return s.index; },
                         [](const std::string& c, ProgramState& s) { s.index = c; }});

static_assert(std::tuple_size_v<decltype(kPartRows)> == kStatePartCount, "one row for every part");
static_assert(std::tuple_size_v<decltype(StateSnapshot::parts)> == kStatePartCount, "one slot for every part");

// Calls visit(row, slot, part) for every part, in order.
template <class Snapshot, class Visit> void ForEachPart(Snapshot& snapshot, Visit&& visit)
{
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
    ForEachPart(*this, [&](const auto&, const auto& slot, StatePart at) { held = held || (at == part && slot); });
    return held;
}

StateSnapshot CaptureState(StateParts parts, const ProgramState& state)
{
    StateSnapshot s;
    ForEachPart(s, [&](const auto& row, auto& slot, StatePart part) {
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
    ForEachPart(unused, [&](const auto& row, const auto&, StatePart part) {
        if (parts.Has(part))
            row.restore(row.capture(from), to);
    });
}

bool KeepOnlyChanges(StateSnapshot& before, StateSnapshot& after)
{
    bool changed = false;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        ((DropIfSame(std::get<I>(before.parts), std::get<I>(after.parts)),
          changed = changed || std::get<I>(before.parts) || std::get<I>(after.parts)),
         ...);
    }
    (std::make_index_sequence<kStatePartCount>());
    return changed;
}
