// The steps in two lanes, and the choice of four where the processor has
// AVX2: the same bits either way, each lane's steps being the same.

#include "analysis/colour_difference.h"
#include "analysis/in_lanes.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace {

// Atomic, so that switching it while another thread chooses its lanes is no data race.
std::atomic<bool> twoLanesOnly{false};

bool HasFourLanes()
{
#if defined(HUELOOM_FOUR_LANES)
    // The processor is asked once, but the switch is read on each call, so UseTwoLanesOnly takes
    // effect from the next choice on.
    static const bool hasThem = __builtin_cpu_supports("avx2");
    return hasThem && !twoLanesOnly;
#else
    return false;
#endif
}

double StretchStart(std::size_t stretch)
{
    // Counts in the upper bits of a double's pattern, so the start of stretch k + 1 is exactly the
    // end of stretch k.
    return std::bit_cast<double>((kFirstStretch + stretch) << kStretchShift);
}

} // namespace

void UseTwoLanesOnly(bool only)
{
    twoLanesOnly = only;
}

const CubeRootStretches& TheCubeRootStretches()
{
    static const CubeRootStretches stretches = [] {
        CubeRootStretches made;
        for (std::size_t k = 0; k < kStretches; ++k) {
            const double start = StretchStart(k);
            const double end = StretchStart(k + 1);
            const double inverseRoot = 1 / std::cbrt(start);
            // Holds a chord of 1 / cbrt(x): start, value there and slope. A stretch from 1 to 8
            // would hold 1, 1 and (0.5 - 1) / 7, about -0.071.
            made[k] = {start, inverseRoot, (1 / std::cbrt(end) - inverseRoot) / (end - start)};
        }
        return made;
    }();
    return stretches;
}

const ArctangentSteps& TheArctangentSteps()
{
    static const ArctangentSteps steps = [] {
        ArctangentSteps made;
        for (std::size_t k = 0; k < made.angle.size(); ++k) {
            // Steps lie pi / 16 apart: k = 4 is pi / 4, with a tangent of about 1. The angle is
            // taken back from the rounded tangent, so the two belong together.
            made.tangent[k] = std::tan(static_cast<double>(k) * kPi / 16);
            made.angle[k] = k == 0 ? 0.0 : std::atan(made.tangent[k]);
        }
        for (std::size_t k = 0; k < made.between.size(); ++k)
            made.between[k] = std::tan(static_cast<double>(2 * k + 1) * kPi / 32);
        return made;
    }();
    return steps;
}

void EstimateDeltaE2000(std::span<const LabColour> xs, std::span<const LabColour> ys, std::span<double> estimates)
{
    // The estimates may have room to spare, but the two colour lists must match exactly.
    if (ys.size() != xs.size() || estimates.size() < xs.size())
        throw std::invalid_argument("EstimateDeltaE2000: the colours do not pair up with the estimates");
#if defined(HUELOOM_FOUR_LANES)
    if (HasFourLanes())
        return EstimateDeltaE2000InFourLanes(xs, ys, estimates, TheArctangentSteps());
#endif
    in_lanes::EstimateInLanes<in_lanes::TwoLanes>(xs, ys, estimates, TheArctangentSteps());
}

void QuickLabs(std::span<const RGB> colours, std::span<LabColour> labs, const LabStages& stages,
               std::span<std::uint8_t> unsure)
{
#if defined(HUELOOM_FOUR_LANES)
    if (HasFourLanes())
        return QuickLabsInFourLanes(colours, labs, stages, unsure);
#endif
    in_lanes::QuickLabsInLanes<in_lanes::TwoLanes>(colours, labs, stages, unsure);
}
