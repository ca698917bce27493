#pragma once

#include "analysis/colour_difference.h"
#include "palette/colour_remap.h"

#include <vector>

// The allowed entry nearest to a colour by CIEDE2000, both taken into Lab
// under D50 as the analysis takes them; the lowest index among equally near
// ones. Each answer compares the colour with every candidate entry, so a
// caller that meets colours again keeps their answers (ConvertPixels does),
// and many colours at once are answered on every core.
class NearestLabMatch final : public ColourMatch {
public:
    NearestLabMatch(const PaletteEntries& palette, const EntrySet& allowed = EveryEntry());

    std::uint8_t Nearest(RGB colour) const override;
    void NearestOfEach(std::span<const RGB> colours, std::span<std::uint8_t> nearest) const override;
    bool AnswersInBatches() const override { return true; }

private:
    LabConverter converter_;
    std::vector<LabColour> candidateLabs_; // the Lab colour of each candidate, in their order
};
