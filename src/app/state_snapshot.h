#pragma once

#include "base/rgb.h"
#include "bmp/image.h"
#include "palette/palette.h"
#include "tables/alpha.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// Copies of parts of the program's state, so that a step of the window can
// be undone and redone byte for byte.

// The parts a step may change. The fade table is its own part: it follows
// the palette but can also be loaded.
enum class StatePart : std::uint16_t {
    Palette = 1 << 0,
    Fade = 1 << 1,
    Ghost = 1 << 2,
    Cliff = 1 << 3,
    BigFadeImport = 1 << 4, // the imported picture and its staged colours
    BigFadeTable = 1 << 5,
    SkyImport = 1 << 6,
    SkyTable = 1 << 7,
    AlphaColours = 1 << 8, // the last part
};

class StateParts {
public:
    constexpr StateParts(std::initializer_list<StatePart> parts)
    {
        for (StatePart part : parts)
            bits_ |= static_cast<std::uint16_t>(part);
    }
    // Every part: each bit up to the last part's.
    static constexpr StateParts All()
    {
        return StateParts(std::uint16_t((static_cast<std::uint16_t>(StatePart::AlphaColours) << 1) - 1));
    }

    constexpr bool Has(StatePart part) const { return (bits_ & static_cast<std::uint16_t>(part)) != 0; }

private:
    constexpr explicit StateParts(std::uint16_t bits) : bits_(bits) { }

    std::uint16_t bits_ = 0;
};

// A BigFade import; the picture is shared, never copied.
struct BigFadeImportCopy {
    std::shared_ptr<const Image> bitmap;
    std::vector<RGB> colours;
    PaletteEntries staged;
    bool operator==(const BigFadeImportCopy&) const = default;
};

struct SkyImportCopy {
    std::shared_ptr<const Image> bitmap;
    std::optional<std::vector<std::uint32_t>> colours;
    PaletteEntries staged;
    bool operator==(const SkyImportCopy&) const = default;
};

// A table that knows whether a file was loaded into it.
struct LoadedTableCopy {
    std::vector<std::uint8_t> bytes;
    std::uint8_t loaded = 0;
    bool operator==(const LoadedTableCopy&) const = default;
};

// The parts that were captured; the others are empty and left alone by
// RestoreState.
struct StateSnapshot {
    std::optional<PaletteEntries> palette;
    std::optional<std::vector<std::uint8_t>> fade;
    std::optional<std::vector<std::uint8_t>> ghost;
    std::optional<std::vector<std::uint8_t>> cliff;
    std::optional<BigFadeImportCopy> bigFadeImport;
    std::optional<LoadedTableCopy> bigFadeTable;
    std::optional<SkyImportCopy> skyImport;
    std::optional<LoadedTableCopy> skyTable;
    std::optional<std::array<std::uint8_t, kAlphaColourBytes>> alphaColours;
    bool operator==(const StateSnapshot&) const = default;
};

[[nodiscard]] StateSnapshot CaptureState(StateParts parts);
void RestoreState(const StateSnapshot& snapshot);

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
