// Compiled for AVX2 (see src/CMakeLists.txt); called only where the
// processor has it.

#include "analysis/delta_e2000_lanes.h"

void EstimateDeltaE2000InFourLanes(std::span<const LabColour> xs, std::span<const LabColour> ys,
                                   std::span<double> estimates, const ArctangentSteps& arctangent)
{
    in_lanes::EstimateInLanes<in_lanes::FourLanes>(xs, ys, estimates, arctangent);
}
