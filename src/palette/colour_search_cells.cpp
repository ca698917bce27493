#include "palette/colour_search_cells.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::int32_t kCellSide = 1 << kCellShift;

// Stands in for missing entries: farther than any real distance, yet three
// of them add up without overflow.
constexpr std::int32_t kUnreachable = 1 << 26;

// One value per entry, by position in the list of entries.
using EntryDistances = std::array<std::int32_t, 256>;

// The targets a cell covers along one axis.
struct Stretch {
    std::int32_t low, high;
};

Stretch StretchAt(std::size_t position)
{
    const std::int32_t low = std::int32_t(position) * kCellSide;
    return {low, low + kCellSide - 1};
}

// Along one axis, for each stretch: every entry's squared distance to the
// stretch's nearest and farthest target.
struct AxisReach {
    std::array<EntryDistances, kCellsPerAxis> nearest;
    std::array<EntryDistances, kCellsPerAxis> farthest;
};

AxisReach ReachAlongAxis(const std::uint8_t* palette, std::span<const std::uint8_t> indices, std::size_t component)
{
    AxisReach reach;
    for (std::size_t position = 0; position < kCellsPerAxis; ++position) {
        reach.nearest[position].fill(kUnreachable);
        reach.farthest[position].fill(kUnreachable);
        const Stretch stretch = StretchAt(position);
        for (std::size_t e = 0; e < indices.size(); ++e) {
            const std::int32_t value = palette[3 * indices[e] + component];
            const std::int32_t gap = std::max({stretch.low - value, value - stretch.high, 0});
            const std::int32_t far = std::max(value - stretch.low, stretch.high - value);
            reach.nearest[position][e] = gap * gap;
            reach.farthest[position][e] = far * far;
        }
    }
    return reach;
}

EntryDistances Sum(const EntryDistances& a, const EntryDistances& b)
{
    EntryDistances sum;
    for (std::size_t e = 0; e < sum.size(); ++e)
        sum[e] = a[e] + b[e];
    return sum;
}

std::int32_t SmallestSum(const EntryDistances& a, const EntryDistances& b)
{
    std::int32_t smallest = kUnreachable;
    for (std::size_t e = 0; e < a.size(); ++e)
        smallest = std::min(smallest, a[e] + b[e]);
    return smallest;
}

// Whether some target of the cell is at least as near to entry as to
// reference. Those targets lie on one side of a plane,
// 2 q.(reference - entry) <= |reference|^2 - |entry|^2, so the cell corner
// lowest on that linear side decides.
bool CanTieOrBeat(const std::uint8_t* entry, const std::uint8_t* reference, const std::array<Stretch, 3>& cell)
{
    std::int32_t lowestSide = 0;
    std::int32_t limit = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const std::int32_t weight = 2 * (reference[c] - entry[c]);
        lowestSide += std::min(weight * cell[c].low, weight * cell[c].high);
        limit += reference[c] * reference[c] - entry[c] * entry[c];
    }
    return lowestSide <= limit;
}

// The cells of one red and green position, along blue. An entry stays in a
// cell's list only if it can be within the reach that some entry has over
// the whole cell, and if it can tie or beat that entry somewhere in the
// cell: both hold for every entry nearest to one of the cell's targets. The
// cells of a column share the red and green parts of the distances, and an
// entry out of reach for the widest of their reaches is out of them all.
class ColumnCandidates {
public:
    ColumnCandidates(const std::uint8_t* palette, std::span<const std::uint8_t> indices,
                     const std::array<AxisReach, 3>& reach, std::size_t red, std::size_t green)
        : palette_(palette),
          indices_(indices),
          blueReach_(reach[2]),
          nearestRedGreen_(Sum(reach[0].nearest[red], reach[1].nearest[green])),
          farthestRedGreen_(Sum(reach[0].farthest[red], reach[1].farthest[green])),
          redGreen_{StretchAt(red), StretchAt(green)}
    {
        std::int32_t widestReach = 0;
        for (std::size_t blue = 0; blue < kCellsPerAxis; ++blue) {
            reachable_[blue] = SmallestSum(farthestRedGreen_, blueReach_.farthest[blue]);
            widestReach = std::max(widestReach, reachable_[blue]);
        }
        columnSize_ = KeepWhere(
            AllPositions(), [&](std::uint8_t e) { return nearestRedGreen_[e] <= widestReach; }, column_.data());
    }

    void AppendCell(std::size_t blue, std::vector<std::uint8_t>& list) const
    {
        const EntryDistances& nearestBlue = blueReach_.nearest[blue];
        const EntryDistances& farthestBlue = blueReach_.farthest[blue];
        std::array<std::uint8_t, 256> kept;
        const std::size_t keptSize = KeepWhere(
            std::span(column_).first(columnSize_),
            [&](std::uint8_t e) { return nearestRedGreen_[e] + nearestBlue[e] <= reachable_[blue]; }, kept.data());
        // The entry whose reach covers the cell is within it, so among the kept.
        const std::uint8_t reference = *std::find_if(kept.begin(), kept.begin() + keptSize, [&](std::uint8_t e) {
            return farthestRedGreen_[e] + farthestBlue[e] == reachable_[blue];
        });
        const std::array<Stretch, 3> cell{redGreen_[0], redGreen_[1], StretchAt(blue)};
        for (std::size_t k = 0; k < keptSize; ++k)
            if (CanTieOrBeat(Entry(kept[k]), Entry(reference), cell))
                list.push_back(indices_[kept[k]]);
    }

private:
    std::span<const std::uint8_t> AllPositions() const { return std::span(kPositions).first(indices_.size()); }
    const std::uint8_t* Entry(std::uint8_t position) const { return &palette_[3 * indices_[position]]; }

    // Copies the positions that pass to out, without a branch: whether one
    // passes is hard to foresee. Returns how many passed.
    template <class Test>
    static std::size_t KeepWhere(std::span<const std::uint8_t> positions, Test passes, std::uint8_t* out)
    {
        std::size_t count = 0;
        for (std::uint8_t e : positions) {
            out[count] = e;
            count += passes(e);
        }
        return count;
    }

    static constexpr std::array<std::uint8_t, 256> kPositions = [] {
        std::array<std::uint8_t, 256> positions{};
        for (std::size_t e = 0; e < positions.size(); ++e)
            positions[e] = std::uint8_t(e);
        return positions;
    }();

    const std::uint8_t* palette_;
    std::span<const std::uint8_t> indices_;
    const AxisReach& blueReach_;
    EntryDistances nearestRedGreen_;
    EntryDistances farthestRedGreen_;
    std::array<Stretch, 2> redGreen_;
    std::array<std::int32_t, kCellsPerAxis> reachable_;
    std::array<std::uint8_t, 256> column_;
    std::size_t columnSize_;
};

} // namespace

CellCandidates FindCellCandidates(const std::uint8_t* palette, std::span<const std::uint8_t> indices)
{
    // About 50 KB: kept off the stack.
    const auto reach = std::make_unique<std::array<AxisReach, 3>>();
    for (std::size_t component = 0; component < 3; ++component)
        (*reach)[component] = ReachAlongAxis(palette, indices, component);

    CellCandidates candidates;
    // Enough for the usual few dozen per cell at once.
    candidates.indices.reserve(64 * kCellCount);
    std::size_t cell = 0;
    for (std::size_t red = 0; red < kCellsPerAxis; ++red)
        for (std::size_t green = 0; green < kCellsPerAxis; ++green) {
            const ColumnCandidates column(palette, indices, *reach, red, green);
            for (std::size_t blue = 0; blue < kCellsPerAxis; ++blue, ++cell) {
                candidates.starts[cell] = std::uint32_t(candidates.indices.size());
                column.AppendCell(blue, candidates.indices);
            }
        }
    candidates.starts[kCellCount] = std::uint32_t(candidates.indices.size());
    return candidates;
}
