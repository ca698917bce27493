#include "analysis/lab_space.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>

// Doubles out, rounded here, so that a colour taken to Lab and back is
// itself again.
LabSpace::LabSpace()
    : fromLab_(LabTransform::Way::ToSrgb, TYPE_Lab_DBL, TYPE_RGB_DBL, cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE)
{
}

std::array<double, 3> LabSpace::From(RGB colour) const
{
    const LabColour lab = toLab_.ToLab(colour);
    return {lab.L, lab.a, lab.b};
}

RGB LabSpace::To(const std::array<double, 3>& value) const
{
    const cmsCIELab lab{value[0], value[1], value[2]};
    double rgb[3] = {};
    cmsDoTransform(static_cast<cmsHTRANSFORM>(fromLab_.Get()), &lab, rgb, 1);
    const auto channel = [](double v) { return std::uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return RGB{channel(rgb[0]), channel(rgb[1]), channel(rgb[2])};
}
