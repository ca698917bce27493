/*
 * Checks a palette for entries that repeat a colour, entries no table uses, pairs of colours hard
 * to tell apart, and bitmap colours missing from a range of entries. CheckPalette runs these one
 * after another and gathers their results in one PaletteCheck. Only the search for near pairs is
 * spread over threads. It leaves exact repeats out, since the search for duplicates reports them.
 */
#include "analysis/palette_check.h"

#include "analysis/colour_difference.h"
#include "analysis/parallel.h"
#include "tables/exact_colour_lookup.h"
#include "tables/image_import.h"

#include <array>
#include <cmath>
#include <set>
#include <tuple>

namespace {

// Each group is led by the lowest entry of its colour. With one colour at 3, 7 and 9, the pass at
// 3 lists 7 and 9 as unreachable and marks them, so the passes at 7 and 9 don't start groups of
// their own.
std::vector<DuplicateGroup> FindDuplicates(const CPalette& palette)
{
    std::vector<DuplicateGroup> groups;
    std::array<bool, kPaletteEntries> grouped{};
    for (int i = 0; i < kPaletteEntries; ++i) {
        if (grouped[i])
            continue;
        DuplicateGroup group{palette.entries[i], static_cast<std::uint8_t>(i), {}};
        for (int j = i + 1; j < kPaletteEntries; ++j) {
            if (palette.entries[j] == group.colour) {
                grouped[j] = true;
                group.unreachable.push_back(static_cast<std::uint8_t>(j));
            }
        }
        if (!group.unreachable.empty())
            groups.push_back(group);
    }
    return groups;
}

// Every byte of the tables counts as a palette index; with no tables at all, every entry comes
// back as unused.
std::vector<std::uint8_t> FindUnused(std::span<const std::span<const std::uint8_t>> usedBy)
{
    std::array<bool, kPaletteEntries> used{};
    for (const std::span<const std::uint8_t> table : usedBy)
        for (const std::uint8_t byte : table)
            used[byte] = true;
    std::vector<std::uint8_t> unused;
    for (int i = 0; i < kPaletteEntries; ++i)
        if (!used[i])
            unused.push_back(static_cast<std::uint8_t>(i));
    return unused;
}

// Only the lowest entry of each colour takes part: the later ones are
// duplicates, reported as such.
std::vector<std::uint8_t> DistinctEntries(const CPalette& palette)
{
    std::vector<std::uint8_t> distinct;
    std::set<std::tuple<int, int, int>> seen;
    for (int i = 0; i < kPaletteEntries; ++i) {
        const RGB c = palette.entries[i];
        // The insert fails for a colour already seen, so the indices come out ascending, one for
        // each colour.
        if (seen.insert({c.r, c.g, c.b}).second)
            distinct.push_back(static_cast<std::uint8_t>(i));
    }
    return distinct;
}

// The pairs of distinct entries below the threshold, by first, then second
// entry; a pair is measured only when mayBeNear(its two Lab colours) holds.
template <typename MayBeNear>
std::vector<NearDuplicate> NearDuplicatesWhere(const CPalette& palette, MayBeNear mayBeNear)
{
    const std::vector<std::uint8_t> distinct = DistinctEntries(palette);
    std::array<LabColour, kPaletteEntries> lab;
    LabConverter().ToLab(palette.entries, lab);
    // One list for each first entry: no two threads append to the same list, and joining the lists
    // in order gives the same result however the work was shared out.
    std::vector<std::vector<NearDuplicate>> pairsFrom(distinct.size());
    ParallelFor(distinct.size(), [&](std::size_t m) {
        const LabColour& first = lab[distinct[m]];
        // Starting after m meets each pair once, the lower entry first.
        for (std::size_t n = m + 1; n < distinct.size(); ++n) {
            const LabColour& second = lab[distinct[n]];
            if (!mayBeNear(first, second))
                continue;
            const double deltaE = DeltaE2000(first, second);
            if (deltaE < kNearDuplicateDeltaE)
                pairsFrom[m].push_back({distinct[m], distinct[n], deltaE});
        }
    });
    std::vector<NearDuplicate> pairs;
    for (const std::vector<NearDuplicate>& some : pairsFrom)
        pairs.insert(pairs.end(), some.begin(), some.end());
    return pairs;
}

} // namespace

// ΔE 2000 is at least the lightness difference over its lightness weight,
// the other terms adding up to a square (their cross term's factor lies
// within -2 and 2). That weight stays below 1.75 over lightness 0 to 100,
// so colours 2 thresholds or more apart in lightness are never near.
std::vector<NearDuplicate> FindNearDuplicates(const CPalette& palette)
{
    return NearDuplicatesWhere(
        palette, [](const LabColour& x, const LabColour& y) { return std::abs(x.L - y.L) < 2 * kNearDuplicateDeltaE; });
}

// Measures every pair, without the lightness shortcut, and so gives the list that
// FindNearDuplicates must match.
std::vector<NearDuplicate> FindNearDuplicatesPlainly(const CPalette& palette)
{
    return NearDuplicatesWhere(palette, [](const LabColour&, const LabColour&) { return true; });
}

namespace {

// Reads first and last from check, so they must be set beforehand. Without a bitmap, check stays
// as it came, which leaves checked telling a skipped range from one with nothing missing.
void CheckRange(const CPalette& palette, const Image* bitmap, RangeCheck& check)
{
    if (!bitmap)
        return;
    check.checked = true;
    const ExactColourLookup lookup(palette, check.first, check.last);
    std::set<std::uint32_t> seen;
    for (const std::uint32_t argb : DistinctColoursByColumn(*bitmap)) {
        const RGB colour = RgbOf(argb);
        // The top byte is masked off, so 0xFF102030 and 0x00102030 count as one colour.
        if (!seen.insert(argb & 0xFFFFFFu).second)
            continue;
        ++check.colours;
        const std::uint8_t entry = lookup.Find(colour);
        // An answer outside the range means that the range lacks the colour.
        if (entry >= check.first && entry <= check.last)
            continue;
        // Counts every missing colour, even once the list below is full, so missingCount can
        // exceed missing.size().
        ++check.missingCount;
        if (check.missing.size() < kMissingColoursKept)
            check.missing.push_back(colour);
    }
}

} // namespace

PaletteCheck CheckPalette(const CPalette& palette, std::span<const std::span<const std::uint8_t>> usedBy,
                          const CheckBitmaps& bitmaps)
{
    PaletteCheck check;
    check.duplicates = FindDuplicates(palette);
    check.unused = FindUnused(usedBy);
    check.nearDuplicates = FindNearDuplicates(palette);
    CheckRange(palette, bitmaps.bigFade, check.bigFade);
    CheckRange(palette, bitmaps.sky, check.sky);
    return check;
}
