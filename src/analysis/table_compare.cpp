#include "analysis/table_compare.h"

#include "analysis/cell_targets.h"
#include "analysis/parallel.h"
#include "palette/color_search.h"
#include "tables/ghost.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <numeric>

namespace {

constexpr int kOpacityCount = kMaxGhostOpacity + 1;
// One cell in this many takes part in ranking the opacities before the full counts.
constexpr std::size_t kSampleStep = 61;

std::int32_t SquaredDistance(RGB x, RGB y)
{
    const std::int32_t dr = x.r - y.r;
    const std::int32_t dg = x.g - y.g;
    const std::int32_t db = x.b - y.b;
    return dr * dr + dg * dg + db * db;
}

// GhostTarget's blend, written here so that it inlines: the search blends up
// to 101 x 65536 targets, and a call each would cost more than the rest. The
// tests compare every count with the generator's own tables.
std::uint8_t GhostBlend(std::uint8_t under, std::uint8_t over, std::uint8_t opacity)
{
    return static_cast<std::uint8_t>(under + (over - under) * opacity / 100);
}

RGB InlineGhostTarget(RGB under, RGB over, std::uint8_t opacity)
{
    return RGB{GhostBlend(under.r, over.r, opacity), GhostBlend(under.g, over.g, opacity),
               GhostBlend(under.b, over.b, opacity)};
}

// Whether the ghost cell under over at an opacity holds another byte than the
// search gives. The search takes an entry at the smallest distance when that
// lies below 2 |target|^2 (and 0 otherwise), so when the entry underneath or
// the one over it, between which the target lies, is nearer than the stored
// byte's colour and within that bound, the byte cannot be the search's: most
// bytes of a file made otherwise are ruled out without a search.
bool GhostCellDiffers(const CPalette& palette, const NearestColorSearch& search, std::uint8_t under, std::uint8_t over,
                      std::uint8_t opacity, std::uint8_t stored)
{
    const RGB target = InlineGhostTarget(palette.entries[under], palette.entries[over], opacity);
    const std::int32_t nearer = std::min(SquaredDistance(target, palette.entries[under]),
                                         SquaredDistance(target, palette.entries[over]));
    if (nearer < SquaredDistance(target, palette.entries[stored]) && nearer < 2 * SquaredDistance(target, RGB{}))
        return true;
    return search.Find(target.r, target.g, target.b) != stored;
}

bool GhostCellDiffers(const CPalette& palette, const NearestColorSearch& search, std::span<const std::uint8_t> bytes,
                      std::size_t offset, std::uint8_t opacity)
{
    return GhostCellDiffers(palette, search, static_cast<std::uint8_t>(offset / 256),
                            static_cast<std::uint8_t>(offset % 256), opacity, bytes[offset]);
}

// Differing bytes among every step-th cell of the ghost table at an opacity.
std::size_t SampledGhostDifferences(const CPalette& palette, const NearestColorSearch& search,
                                    std::span<const std::uint8_t> bytes, std::uint8_t opacity, std::size_t step)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += step)
        count += GhostCellDiffers(palette, search, bytes, offset, opacity);
    return count;
}

// Differing bytes of the ghost table at an opacity. Once a row ends with the
// count above best, it stops: the opacity cannot be the best any more, and
// its count is then only known to exceed best.
std::size_t GhostDifferencesBelow(const CPalette& palette, const NearestColorSearch& search,
                                  std::span<const std::uint8_t> bytes, std::uint8_t opacity,
                                  const std::atomic<std::size_t>& best)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        count += GhostCellDiffers(palette, search, bytes, offset, opacity);
        if (offset % 256 == 255 && count > best.load(std::memory_order_relaxed))
            return count;
    }
    return count;
}

void LowerTo(std::atomic<std::size_t>& best, std::size_t count)
{
    std::size_t seen = best.load();
    while (count < seen && !best.compare_exchange_weak(seen, count)) { }
}

// The match from every opacity's count; counts past the best may be partial.
OpacityMatch BestOf(const std::array<std::size_t, kOpacityCount>& counts)
{
    OpacityMatch match;
    match.opacity = static_cast<std::uint8_t>(std::min_element(counts.begin(), counts.end()) - counts.begin());
    match.differingBytes = counts[match.opacity];
    for (int opacity = match.opacity + 1; opacity < kOpacityCount; ++opacity)
        if (counts[opacity] == match.differingBytes)
            match.alsoBest.push_back(static_cast<std::uint8_t>(opacity));
    return match;
}

std::size_t CountDifferences(std::span<const std::uint8_t> regenerated, std::span<const std::uint8_t> bytes)
{
    std::size_t count = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k)
        count += regenerated[k] != bytes[k];
    return count;
}

std::string FoundText(const OpacityMatch& match)
{
    std::string text = " (found: ";
    text += match.Exact() ? "reproduces the file exactly" : "the nearest of 0 to 100, not exact";
    if (!match.alsoBest.empty()) {
        text += "; as near: ";
        for (std::size_t k = 0; k < match.alsoBest.size(); ++k)
            text += (k ? ", " : "") + std::to_string(match.alsoBest[k]);
    }
    return text + ")";
}

// "40 to 42", "3, 7 and 9", "0 to 10 and 12": runs of three or more
// opacities as their ends.
std::string OpacitiesText(const std::vector<std::uint8_t>& opacities)
{
    std::vector<std::string> items;
    for (std::size_t first = 0; first < opacities.size();) {
        std::size_t last = first;
        while (last + 1 < opacities.size() && opacities[last + 1] == opacities[last] + 1)
            ++last;
        if (last >= first + 2) {
            items.push_back(std::to_string(opacities[first]) + " to " + std::to_string(opacities[last]));
            first = last + 1;
        } else {
            items.push_back(std::to_string(opacities[first++]));
        }
    }
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k)
        text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
    return text;
}

} // namespace

std::string OpacityFoundLine(const OpacityMatch& match)
{
    const char* how = match.Exact() ? "exactly" : "best, though not exactly";
    if (match.alsoBest.empty())
        return "Opacity " + std::to_string(match.opacity) + ", the one that reproduces the table " + how;
    std::vector<std::uint8_t> all(1 + match.alsoBest.size(), match.opacity);
    std::copy(match.alsoBest.begin(), match.alsoBest.end(), all.begin() + 1);
    return "Opacities " + OpacitiesText(all) + " reproduce the table " + how + "; reading it at " +
           std::to_string(match.opacity);
}

OpacityMatch FindGhostOpacity(const CPalette& palette, std::span<const std::uint8_t> bytes)
{
    bytes = bytes.first(std::min(bytes.size(), kGhostBytes));
    const NearestColorSearch search(palette.Bytes());
    std::array<std::size_t, kOpacityCount> sampled;
    for (int opacity = 0; opacity < kOpacityCount; ++opacity)
        sampled[opacity] =
            SampledGhostDifferences(palette, search, bytes, static_cast<std::uint8_t>(opacity), kSampleStep);
    std::array<int, kOpacityCount> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return sampled[x] < sampled[y]; });

    // Counts at or below the final best are always complete, whatever the
    // threads' timing, so the match is the same on every run.
    std::array<std::size_t, kOpacityCount> counts;
    std::atomic<std::size_t> best{std::numeric_limits<std::size_t>::max()};
    ParallelFor(order.size(), [&](std::size_t k) {
        const int opacity = order[k];
        counts[opacity] = GhostDifferencesBelow(palette, search, bytes, static_cast<std::uint8_t>(opacity), best);
        LowerTo(best, counts[opacity]);
    });
    return BestOf(counts);
}

OpacityMatch FindGhostOpacityPlainly(const CPalette& palette, std::span<const std::uint8_t> bytes)
{
    bytes = bytes.first(std::min(bytes.size(), kGhostBytes));
    std::array<std::size_t, kOpacityCount> counts;
    for (int opacity = 0; opacity < kOpacityCount; ++opacity)
        counts[opacity] =
            CountDifferences(RegenerateTable(TableKind::Ghost, palette, static_cast<std::uint8_t>(opacity)), bytes);
    return BestOf(counts);
}

TableComparison CompareTable(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> bytes,
                             std::uint64_t fileBytes, std::optional<std::uint8_t> opacity)
{
    TableComparison comparison;
    comparison.kind = kind;
    comparison.fileBytes = fileBytes;
    comparison.tableBytes = ShapeOf(kind).Bytes();
    bytes = bytes.first(std::min(bytes.size(), comparison.tableBytes));
    if (kind == TableKind::Ghost && !opacity) {
        comparison.found = FindGhostOpacity(palette, bytes);
        opacity = comparison.found->opacity;
    }
    comparison.opacity = opacity.value_or(0);
    const std::vector<std::uint8_t> regenerated = RegenerateTable(kind, palette, comparison.opacity);
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        if (regenerated[offset] == bytes[offset])
            continue;
        ++comparison.differingBytes;
        if (comparison.first.size() < kShownDifferenceCount)
            comparison.first.push_back(
                {offset, CellPositionText(kind, offset, comparison.opacity), bytes[offset], regenerated[offset]});
    }
    return comparison;
}

std::string ComparisonText(const TableComparison& comparison)
{
    std::string text = std::string(TableKindTitle(comparison.kind)) + " table";
    if (comparison.kind == TableKind::Ghost) {
        text += " at opacity " + std::to_string(comparison.opacity);
        if (comparison.found)
            text += FoundText(*comparison.found);
    }
    text += "\n";
    if (comparison.fileBytes != comparison.tableBytes)
        text += "the file is " + std::to_string(comparison.fileBytes) + " bytes long, the table " +
                std::to_string(comparison.tableBytes) + "\n";
    const std::size_t compared = std::min<std::uint64_t>(comparison.fileBytes, comparison.tableBytes);
    text += comparison.Identical()
                ? "identical to the table the palette gives\n"
                : std::to_string(comparison.differingBytes) + " of " + std::to_string(compared) + " bytes differ\n";
    for (const ByteDifference& difference : comparison.first)
        text += "  offset " + std::to_string(difference.offset) + ", " + difference.position + ": file " +
                std::to_string(difference.file) + ", palette gives " + std::to_string(difference.regenerated) + "\n";
    return text;
}
