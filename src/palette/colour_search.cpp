#include "palette/colour_search.h"

#include <algorithm>

namespace {

bool WithinScanLimit(std::int32_t component)
{
    return component >= -kScanTargetLimit && component <= kScanTargetLimit;
}

// Of entries sharing a colour only the lowest index can be the answer, so
// the others need never be scanned. In index order.
std::vector<std::uint8_t> DistinctColours(const std::uint8_t* palette)
{
    std::array<std::uint32_t, 256> colourThenIndex;
    for (std::uint32_t i = 0; i < 256; ++i)
        colourThenIndex[i] = (std::uint32_t(palette[3 * i]) << 24) | (std::uint32_t(palette[3 * i + 1]) << 16) |
                             (std::uint32_t(palette[3 * i + 2]) << 8) | i;
    std::sort(colourThenIndex.begin(), colourThenIndex.end());
    std::vector<std::uint8_t> distinct;
    distinct.reserve(colourThenIndex.size());
    for (std::size_t k = 0; k < colourThenIndex.size(); ++k)
        if (k == 0 || colourThenIndex[k] >> 8 != colourThenIndex[k - 1] >> 8)
            distinct.push_back(std::uint8_t(colourThenIndex[k]));
    std::sort(distinct.begin(), distinct.end());
    return distinct;
}

} // namespace

NearestColourSearch::NearestColourSearch(const std::uint8_t* palette) : NearestColourSearch(palette, FastestScan())
{
}

NearestColourSearch::NearestColourSearch(const std::uint8_t* palette, NearestKeyScan scan) : scan_(scan)
{
    std::copy_n(palette, kPaletteBytes, palette_.begin());
    if (scan_ == nullptr)
        return;
    const std::vector<std::uint8_t> distinct = DistinctColours(palette);
    const CellCandidates candidates = FindCellCandidates(palette, distinct);
    // Each list takes at most one block more than its entries fill.
    blocks_.reserve((distinct.size() + candidates.indices.size()) / 8 + 1 + kCellCount);
    everyColour_ = AppendBlocks(distinct);
    for (std::size_t cell = 0; cell < kCellCount; ++cell)
        cells_[cell] = AppendBlocks(candidates.Of(cell));
}

NearestColourSearch::BlockRange NearestColourSearch::AppendBlocks(std::span<const std::uint8_t> indices)
{
    const std::size_t first = blocks_.size();
    return {first, AppendEntryBlocks(palette_.data(), indices, blocks_)};
}

std::uint8_t NearestColourSearch::Find(std::int32_t r, std::int32_t g, std::int32_t b) const
{
    // No generator sends targets past the limit; the plain scan keeps them
    // exact all the same.
    if (scan_ == nullptr || !WithinScanLimit(r) || !WithinScanLimit(g) || !WithinScanLimit(b))
        return FindColor(palette_.data(), r, g, b, 0, 255);
    const BlockRange range = InColourCube(r, g, b) ? cells_[CellOf(r, g, b)] : everyColour_;
    const std::uint32_t key = scan_(std::span(blocks_).subspan(range.first, range.count), r, g, b);
    // The plain scan takes the lowest index of the smallest distance if that
    // distance is below the bound, and otherwise leaves 0.
    const std::int32_t bound = 2 * (r * r + g * g + b * b);
    return KeyDistance(key) < bound ? KeyIndex(key) : 0;
}
