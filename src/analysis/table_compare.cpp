#include "analysis/table_compare.h"

#include "analysis/cell_targets.h"
#include "analysis/parallel.h"
#include "palette/colour_search.h"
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

// The palette's components apart, read as plain numbers by the search below.
struct PaletteComponents {
    explicit PaletteComponents(const CPalette& palette)
    {
        for (int i = 0; i < kPaletteEntries; ++i) {
            r[i] = palette.entries[i].r;
            g[i] = palette.entries[i].g;
            b[i] = palette.entries[i].b;
        }
    }

    std::array<std::int32_t, kPaletteEntries> r{}, g{}, b{};
};

// GhostTarget's blend at one opacity, under + (over - under) * opacity / 100,
// with the second term looked up for every difference from -255 to 255: the
// search blends up to 101 x 65536 targets, and a call or a division each
// would cost more than the rest. The tests compare every count with the
// generator's own tables.
class GhostBlend {
public:
    explicit GhostBlend(std::uint8_t opacity)
    {
        for (std::int32_t difference = -255; difference <= 255; ++difference)
            steps_[difference + 255] = difference * opacity / 100;
    }

    std::int32_t Of(std::int32_t under, std::int32_t over) const { return under + steps_[over - under + 255]; }

private:
    std::array<std::int32_t, 511> steps_{};
};

std::int32_t SquaredLength(std::int32_t r, std::int32_t g, std::int32_t b)
{
    return r * r + g * g + b * b;
}

// Whether the ghost cell of entry over laid on entry under holds another byte
// than the search gives. The search takes an entry at the smallest distance
// when that lies below 2 |target|^2 (and 0 otherwise), so when the entry
// underneath or the one over, between which the target lies, is nearer than
// the stored byte's colour and within that bound, the byte cannot be the
// search's: most bytes of a file made otherwise are ruled out without a search.
bool GhostCellDiffers(const PaletteComponents& palette, const NearestColourSearch& search, const GhostBlend& blend,
                      std::uint8_t under, std::uint8_t over, std::uint8_t stored)
{
    const std::int32_t r = blend.Of(palette.r[under], palette.r[over]);
    const std::int32_t g = blend.Of(palette.g[under], palette.g[over]);
    const std::int32_t b = blend.Of(palette.b[under], palette.b[over]);
    const auto distanceTo = [&](std::uint8_t entry) {
        return SquaredLength(r - palette.r[entry], g - palette.g[entry], b - palette.b[entry]);
    };
    const std::int32_t nearer = std::min(distanceTo(under), distanceTo(over));
    if (nearer < distanceTo(stored) && nearer < 2 * SquaredLength(r, g, b))
        return true;
    return search.Find(r, g, b) != stored;
}

bool GhostCellDiffers(const PaletteComponents& palette, const NearestColourSearch& search, const GhostBlend& blend,
                      std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return GhostCellDiffers(palette, search, blend, static_cast<std::uint8_t>(offset / kPaletteEntries),
                            static_cast<std::uint8_t>(offset % kPaletteEntries), bytes[offset]);
}

// Differing bytes among every step-th cell of the ghost table at an opacity.
std::size_t SampledGhostDifferences(const PaletteComponents& palette, const NearestColourSearch& search,
                                    std::span<const std::uint8_t> bytes, std::uint8_t opacity, std::size_t step)
{
    const GhostBlend blend(opacity);
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += step)
        count += GhostCellDiffers(palette, search, blend, bytes, offset);
    return count;
}

// Differing bytes of the ghost table at an opacity. Once a row ends with the
// count above best, it stops: the opacity cannot be the best any more, and
// its count is then only known to exceed best.
std::size_t GhostDifferencesBelow(const PaletteComponents& palette, const NearestColourSearch& search,
                                  std::span<const std::uint8_t> bytes, std::uint8_t opacity,
                                  const std::atomic<std::size_t>& best)
{
    const GhostBlend blend(opacity);
    std::size_t count = 0;
    for (std::size_t first = 0; first < bytes.size(); first += kPaletteEntries) {
        const std::uint8_t under = static_cast<std::uint8_t>(first / kPaletteEntries);
        const std::size_t end = std::min<std::size_t>(first + kPaletteEntries, bytes.size());
        for (std::size_t offset = first; offset < end; ++offset)
            count += GhostCellDiffers(palette, search, blend, under, static_cast<std::uint8_t>(offset - first),
                                      bytes[offset]);
        if (end - first == kPaletteEntries && count > best.load(std::memory_order_relaxed))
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
    const NearestColourSearch search(palette.Bytes());
    const PaletteComponents components(palette);
    std::array<std::size_t, kOpacityCount> sampled;
    for (int opacity = 0; opacity < kOpacityCount; ++opacity)
        sampled[opacity] =
            SampledGhostDifferences(components, search, bytes, static_cast<std::uint8_t>(opacity), kSampleStep);
    std::array<int, kOpacityCount> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return sampled[x] < sampled[y]; });

    // Counts at or below the final best are always complete, whatever the
    // threads' timing, so the match is the same on every run.
    std::array<std::size_t, kOpacityCount> counts;
    std::atomic<std::size_t> best{std::numeric_limits<std::size_t>::max()};
    ParallelFor(order.size(), [&](std::size_t k) {
        const int opacity = order[k];
        counts[opacity] = GhostDifferencesBelow(components, search, bytes, static_cast<std::uint8_t>(opacity), best);
        LowerTo(best, counts[opacity]);
    });
    return BestOf(counts);
}

OpacityMatch FindGhostOpacityPlainly(const CPalette& palette, std::span<const std::uint8_t> bytes)
{
    bytes = bytes.first(std::min(bytes.size(), kGhostBytes));
    std::array<std::size_t, kOpacityCount> counts;
    for (int opacity = 0; opacity < kOpacityCount; ++opacity)
        counts[opacity] = CountDifferences(
            RegenerateTable(TableKind::Ghost, palette, TableSettings{static_cast<std::uint8_t>(opacity)}), bytes);
    return BestOf(counts);
}

TableComparison CompareTable(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> bytes,
                             std::uint64_t fileBytes, std::optional<std::uint8_t> opacity,
                             const AlphaColourTable& effectColours)
{
    TableComparison comparison;
    comparison.kind = kind;
    comparison.fileBytes = fileBytes;
    comparison.tableBytes = Describe(kind).Bytes();
    bytes = bytes.first(std::min(bytes.size(), comparison.tableBytes));
    if (kind == TableKind::Ghost && !opacity) {
        comparison.found = FindGhostOpacity(palette, bytes);
        opacity = comparison.found->opacity;
    }
    comparison.opacity = opacity.value_or(0);
    const std::vector<std::uint8_t> regenerated =
        RegenerateTable(kind, palette, TableSettings{comparison.opacity, effectColours});
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        if (regenerated[offset] == bytes[offset])
            continue;
        ++comparison.differingBytes;
        if (comparison.first.size() < kShownDifferenceCount)
            comparison.first.push_back(
                {offset, Describe(kind).PositionText(offset, comparison.opacity), bytes[offset], regenerated[offset]});
    }
    return comparison;
}

std::string ComparisonText(const TableComparison& comparison)
{
    std::string text = std::string(Describe(comparison.kind).title) + " table";
    if (comparison.kind == TableKind::Ghost) {
        text += " at opacity " + std::to_string(comparison.opacity);
        // Over no bytes every opacity matches: nothing was found.
        if (comparison.found && comparison.fileBytes > 0)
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
