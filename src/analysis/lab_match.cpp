#include "analysis/lab_match.h"

#include "analysis/parallel.h"

NearestLabMatch::NearestLabMatch(const PaletteEntries& palette, const EntrySet& allowed) : ColourMatch(palette, allowed)
{
    for (const std::uint8_t index : Candidates())
        candidateLabs_.push_back(converter_.ToLab(palette[index]));
}

std::uint8_t NearestLabMatch::Nearest(RGB colour) const
{
    // A colour of an entry is that entry, as every match answers it, whatever
    // the rounding of its difference to itself.
    if (const std::optional<std::uint8_t> exact = ExactEntry(colour))
        return *exact;
    const LabColour lab = converter_.ToLab(colour);
    std::size_t best = 0;
    double bestDifference = DeltaE2000(lab, candidateLabs_[0]);
    for (std::size_t k = 1; k < candidateLabs_.size(); ++k) {
        const double difference = DeltaE2000(lab, candidateLabs_[k]);
        if (difference < bestDifference) {
            bestDifference = difference;
            best = k;
        }
    }
    return Candidates()[best];
}

void NearestLabMatch::NearestOfEach(std::span<const RGB> colours, std::span<std::uint8_t> nearest) const
{
    // Slices of a few thousand colours: each answer is some hundred ΔE2000.
    constexpr std::size_t kColoursPerSlice = 4096;
    const std::size_t slices = (colours.size() + kColoursPerSlice - 1) / kColoursPerSlice;
    ParallelFor(slices, [&](std::size_t k) {
        const Slice slice = SliceOf(colours.size(), slices, k);
        for (std::size_t at = slice.begin; at < slice.end; ++at)
            nearest[at] = Nearest(colours[at]);
    });
}
