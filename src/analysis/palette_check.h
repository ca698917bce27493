#pragma once

#include "bmp/image.h"
#include "palette/palette.h"

#include <cstdint>
#include <span>
#include <vector>

// Entries this close (ΔE 2000 below the threshold) count as near-duplicates:
// side by side, most people cannot tell them apart.
inline constexpr double kNearDuplicateDeltaE = 1.0;
// How many of a bitmap's missing colours a range check keeps.
inline constexpr std::size_t kMissingColoursKept = 16;

// Entries of one colour. The search always takes the lowest index, so the
// later ones are never chosen by any generated table.
struct DuplicateGroup {
    RGB colour;
    std::uint8_t kept = 0;
    std::vector<std::uint8_t> unreachable;
};

struct NearDuplicate {
    std::uint8_t first = 0; // the lower entry
    std::uint8_t second = 0;
    double deltaE = 0;
};

// Whether a palette range holds every colour of a bitmap, by the exact match
// the BigFade and sky generators use (red, green and blue; alpha ignored).
struct RangeCheck {
    int first = 0;
    int last = 0;
    bool checked = false;         // false when no bitmap was given
    std::size_t colours = 0;      // distinct colours of the bitmap
    std::size_t missingCount = 0; // of those, not in the range
    std::vector<RGB> missing;     // the first kMissingColoursKept of them, in the order first met column by column
};

struct PaletteCheck {
    std::vector<DuplicateGroup> duplicates;    // by kept entry
    std::vector<std::uint8_t> unused;          // entries no byte of the given tables names
    std::vector<NearDuplicate> nearDuplicates; // by first, then second entry
    RangeCheck bigFade{0, 111, false, 0, 0, {}};
    RangeCheck sky{112, 127, false, 0, 0, {}};
};

// The near-duplicate pairs among the palette's distinct colours (the lowest
// entry of each), by first, then second entry. Pairs whose lightness lies
// too far apart for the threshold are not measured; FindNearDuplicatesPlainly
// measures every pair and gives the same.
std::vector<NearDuplicate> FindNearDuplicates(const CPalette& palette);
std::vector<NearDuplicate> FindNearDuplicatesPlainly(const CPalette& palette);

// The bitmaps to check the BigFade and sky ranges against; null skips a check.
struct CheckBitmaps {
    const Image* bigFade = nullptr;
    const Image* sky = nullptr;
};

// Checks the palette: duplicates, entries that no byte of usedBy names (the
// report passes its fade, ghost and cliff tables), near-duplicates among the
// distinct colours, and the two bitmap ranges. Reads only; changes nothing.
PaletteCheck CheckPalette(const CPalette& palette, std::span<const std::span<const std::uint8_t>> usedBy,
                          const CheckBitmaps& bitmaps);
