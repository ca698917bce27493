#pragma once

#include "palette/palette.h"
#include "tables/table_kind.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr std::size_t kShownDifferenceCount = 10;
inline constexpr std::uint8_t kMaxGhostOpacity = 100;

// The opacity whose ghost table is nearest to a file: the fewest differing
// bytes, the lowest opacity among equals.
struct OpacityMatch {
    std::uint8_t opacity = 0;
    std::size_t differingBytes = 0;
    std::vector<std::uint8_t> alsoBest; // other opacities with as few differing bytes

    bool Exact() const { return differingBytes == 0; }
};

// Tries every opacity 0-100 with one colour search, on several threads. An
// opacity's count stops once it passes the best so far, and the opacities
// are tried in the order a sample of the cells ranks them, so a file made by
// the generator costs little more than one table; a byte whose colour lies
// farther from its cell's target than the nearer of the two entries the cell
// blends is ruled out without a search, so any other file costs far less
// than 101 tables. Gives what
// FindGhostOpacityPlainly gives. bytes may be shorter than a table; only
// those bytes count.
OpacityMatch FindGhostOpacity(const CPalette& palette, std::span<const std::uint8_t> bytes);
// Generates all 101 tables in full and counts every difference.
OpacityMatch FindGhostOpacityPlainly(const CPalette& palette, std::span<const std::uint8_t> bytes);

// The opacity a ghost table is read at, for people. One opacity: "Opacity 37,
// the one that reproduces the table exactly" (or "best, though not
// exactly"); several: "Opacities 40 to 42 reproduce the table exactly;
// reading it at 40".
std::string OpacityFoundLine(const OpacityMatch& match);

struct ByteDifference {
    std::size_t offset = 0;
    std::string position; // in the game's terms
    std::uint8_t file = 0;
    std::uint8_t regenerated = 0;
};

// A table file against the table the palette gives.
struct TableComparison {
    TableKind kind = TableKind::Fade;
    std::uint8_t opacity = 0;          // ghost: given, or found
    std::optional<OpacityMatch> found; // ghost without a given opacity
    std::uint64_t fileBytes = 0;       // the file's length
    std::size_t tableBytes = 0;        // the length of such a table
    std::size_t differingBytes = 0;    // among the bytes both have
    std::vector<ByteDifference> first; // up to kShownDifferenceCount, in file order

    bool Identical() const { return fileBytes == tableBytes && differingBytes == 0; }
};

// Regenerates a fade, ghost, cliff or alpha table from the palette and
// compares it with bytes, the start of a file fileBytes long (as far as a
// table reaches). A ghost table without an opacity is compared at the opacity
// FindGhostOpacity finds; an alpha table is made towards effectColours.
// Reads only; changes nothing.
TableComparison CompareTable(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> bytes,
                             std::uint64_t fileBytes, std::optional<std::uint8_t> opacity,
                             const AlphaColourTable& effectColours);

// The comparison for people, a few lines.
std::string ComparisonText(const TableComparison& comparison);
