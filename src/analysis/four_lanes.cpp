// Compiled for AVX2 (see src/CMakeLists.txt); called only where the
// processor has it.

#include "analysis/in_lanes.h"

void EstimateDeltaE2000InFourLanes(std::span<const LabColour> xs, std::span<const LabColour> ys,
                                   std::span<double> estimates, const ArctangentSteps& arctangent)
{
    in_lanes::EstimateInLanes<in_lanes::FourLanes>(xs, ys, estimates, arctangent);
}

void QuickLabsInFourLanes(std::span<const RGB> colours, std::span<LabColour> labs, const LabStages& stages,
                          std::span<std::uint8_t> unsure)
{
    in_lanes::QuickLabsInLanes<in_lanes::FourLanes>(colours, labs, stages, unsure);
}
