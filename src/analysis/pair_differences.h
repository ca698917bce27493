#pragma once

#include "analysis/colour_difference.h"
#include "analysis/parallel.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

// Pairs put into Lab at a time: few enough to stay in the first-level cache.
inline constexpr std::size_t kPairsPerBlock = 256;

// The ΔE2000 of count pairs, each of the analysis's threads taking a slice,
// block by block: gather(first, xs, ys) puts the Lab colours of pairs first
// to first + xs.size() - 1 into xs and ys. Each pair's figure depends on it
// alone, so not on the threads.
template <class Gather> std::vector<double> DeltaE2000OfPairs(std::size_t count, const Gather& gather)
{
    std::vector<double> deltaE(count);
    const std::size_t slices = WorkerCount();
    ParallelFor(slices, [&](std::size_t k) {
        const Slice slice = SliceOf(count, slices, k);
        std::array<LabColour, kPairsPerBlock> xLabs;
        std::array<LabColour, kPairsPerBlock> yLabs;
        for (std::size_t first = slice.begin; first < slice.end; first += kPairsPerBlock) {
            const std::size_t block = std::min(kPairsPerBlock, slice.end - first);
            const auto xs = std::span(xLabs).first(block);
            const auto ys = std::span(yLabs).first(block);
            gather(first, xs, ys);
            DeltaE2000(xs, ys, std::span(deltaE).subspan(first, block));
        }
    });
    return deltaE;
}
