/*
 * Estimates ΔE2000 for paired colours by handing the spans to the four-lane or two-lane steps,
 * both reading one arctangent table built here on first use.
 */
#include "analysis/color_difference.h"
#include "analysis/delta_e2000_lanes.h"

#include <cmath>
#include <stdexcept>

const ArctangentSteps& TheArctangentSteps()
{
    // Built under the language's guard for static locals, so threads calling at once share one
    // finished table.
    static const ArctangentSteps steps = [] {
        ArctangentSteps made;
        for (std::size_t k = 0; k < made.angle.size(); ++k) {
            made.tangent[k] = std::tan(static_cast<double>(k) * in_lanes::kPi / 16);
            // Taken back from the rounded tangent, so the pair agrees closely: k = 4 gives about 1
            // and pi / 4.
            made.angle[k] = k == 0 ? 0.0 : std::atan(made.tangent[k]);
        }
        for (std::size_t k = 0; k < made.between.size(); ++k)
            made.between[k] = std::tan(static_cast<double>(2 * k + 1) * in_lanes::kPi / 32);
        return made;
    }();
    return steps;
}

void EstimateDeltaE2000(std::span<const LabColour> xs, std::span<const LabColour> ys, std::span<double> estimates)
{
    // The steps index all three spans by xs.size() unchecked; a longer estimates keeps its tail
    // untouched.
    if (ys.size() != xs.size() || estimates.size() < xs.size())
        throw std::invalid_argument("EstimateDeltaE2000: the colours do not pair up with the estimates");
        // Four lanes where the processor has AVX2, two elsewhere: the same
        // estimates either way, each lane's steps being the same.
#if defined(HUELOOM_FOUR_LANES)
    static const bool hasFourLanes = __builtin_cpu_supports("avx2");
    if (hasFourLanes) {
        EstimateDeltaE2000InFourLanes(xs, ys, estimates, TheArctangentSteps());
        return;
    }
#endif
    in_lanes::EstimateInLanes<in_lanes::TwoLanes>(xs, ys, estimates, TheArctangentSteps());
}
