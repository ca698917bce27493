#pragma once

#include "app/globals.h"
#include "app/project.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

// Copies of parts of the program's state, so that a step of the window can
// be undone and redone byte for byte, and a project loaded aside can be
// committed whole. Each part carries what the window notes of it.

// The parts a step may change, in the order of the table of parts, which is
// also the order a project is loaded in: the pictures' colours go into the
// palette before the tables made from it. The fade table is its own part: it
// follows the palette but can also be loaded.
enum class StatePart : std::uint8_t {
    Palette,       // with the file it came from
    BigFadeImport, // the imported picture, its staged colours and the tab's note
    BigFadeTable,  //
    SkyImport,     //
    SkyTable,      //
    Fade,          //
    Cliff,         // with the palette it was made for
    Ghost,         // with how it was made and the opacity of the next one
    AlphaColours,  //
    Index,         // the palette index Generate everything writes for
};
inline constexpr std::size_t kStatePartCount = static_cast<std::size_t>(StatePart::Index) + 1;

class StateParts {
public:
    constexpr StateParts(std::initializer_list<StatePart> parts)
    {
        for (StatePart part : parts)
            bits_ |= Bit(part);
    }
    static constexpr StateParts All() { return StateParts(std::uint16_t((1u << kStatePartCount) - 1)); }

    constexpr bool Has(StatePart part) const { return (bits_ & Bit(part)) != 0; }
    constexpr StateParts With(StatePart part) const { return StateParts(std::uint16_t(bits_ | Bit(part))); }

private:
    constexpr explicit StateParts(std::uint16_t bits) : bits_(bits) { }
    static constexpr std::uint16_t Bit(StatePart part) { return std::uint16_t(1u << static_cast<unsigned>(part)); }

    std::uint16_t bits_ = 0;
};

struct PaletteCopy {
    PaletteEntries entries;
    std::string file;
    bool operator==(const PaletteCopy&) const = default;
};

struct MadeTableCopy {
    std::vector<std::uint8_t> bytes;
    TableNote note;
    bool operator==(const MadeTableCopy&) const = default;
};

struct GhostCopy {
    MadeTableCopy table;
    std::uint8_t nextOpacity = 0;
    bool operator==(const GhostCopy&) const = default;
};

// An import; the picture is shared, never copied.
template <class Colours> struct ImportCopy {
    std::shared_ptr<const Image> bitmap;
    Colours colours;
    PaletteEntries staged;
    ImportNote note;
    bool operator==(const ImportCopy&) const = default;
};
using BigFadeImportCopy = ImportCopy<std::vector<RGB>>;
using SkyImportCopy = ImportCopy<std::optional<std::vector<std::uint32_t>>>;

// A table that knows whether a file was loaded into it.
struct LoadedTableCopy {
    std::vector<std::uint8_t> bytes;
    std::uint8_t loaded = 0;
    bool operator==(const LoadedTableCopy&) const = default;
};

using AlphaColoursCopy = std::array<std::uint8_t, kAlphaColourBytes>;

// The parts that were captured, one slot each in StatePart order; the others
// are empty and left alone by RestoreState.
struct StateSnapshot {
    std::tuple<std::optional<PaletteCopy>, std::optional<BigFadeImportCopy>, std::optional<LoadedTableCopy>,
               std::optional<SkyImportCopy>, std::optional<LoadedTableCopy>, std::optional<std::vector<std::uint8_t>>,
               std::optional<MadeTableCopy>, std::optional<GhostCopy>, std::optional<AlphaColoursCopy>,
               std::optional<std::string>>
        parts;

    template <StatePart P> auto& Part() { return std::get<static_cast<std::size_t>(P)>(parts); }
    template <StatePart P> const auto& Part() const { return std::get<static_cast<std::size_t>(P)>(parts); }
    bool Holds(StatePart part) const;
    bool operator==(const StateSnapshot&) const = default;
};

[[nodiscard]] StateSnapshot CaptureState(StateParts parts, const ProgramState& state = g_State);
void RestoreState(const StateSnapshot& snapshot, ProgramState& state = g_State);
// Puts parts of from into to, as a step that changed them would.
void CommitState(const ProgramState& from, StateParts parts, ProgramState& to = g_State);

// Empties a part in both copies when it is the same in both.
template <class T> void DropIfSame(std::optional<T>& before, std::optional<T>& after)
{
    if (before == after) {
        before.reset();
        after.reset();
    }
}

// Keeps in both copies only the parts that differ, so that a step holds only
// what it changed; true when anything did.
bool KeepOnlyChanges(StateSnapshot& before, StateSnapshot& after);

// What the parts' project keys are written with, which the window supplies:
// files beside the project, and how a picture is named.
class ProjectSaving {
public:
    // Puts bytes into a file beside the project named with suffix; its name
    // as the project writes it.
    virtual std::string Beside(const std::string& suffix, std::span<const std::uint8_t> bytes) = 0;
    // The entry of an import's picture; nothing without one.
    virtual std::optional<ProjectPicture> Picture(const std::shared_ptr<const Image>& bitmap, const ImportNote& note,
                                                  TableKind kind) = 0;

protected:
    ~ProjectSaving() = default;
};

// What the parts' project keys are read with: the files the keys name,
// refused with the key that names them.
class ProjectLoading {
public:
    virtual void Palette(const std::string& written, ProgramState& made) = 0;
    virtual void Picture(const ProjectPicture& picture, TableKind kind, ProgramState& made) = 0;
    virtual void Cliff(const Project& project, ProgramState& made) = 0;
    virtual void Colours(const std::string& written, ProgramState& made) = 0;
    // One search of the palette once the pictures' colours went into it, for
    // the tables made from it.
    virtual const NearestColourSearch& Search(const ProgramState& made) = 0;

protected:
    ~ProjectLoading() = default;
};

// The project's keys for every part of state (the key "window" aside).
[[nodiscard]] Project ProjectKeysOf(const ProgramState& state, ProjectSaving& saving);
// Makes every part of made from the project's keys, part by part in the
// order of the table.
void LoadProjectKeys(const Project& project, ProjectLoading& loading, ProgramState& made);
