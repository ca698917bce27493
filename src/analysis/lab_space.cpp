#include "analysis/lab_space.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

LabSpace::LabSpace() : context_(cmsCreateContext(nullptr, nullptr)), fromLab_(nullptr)
{
    cmsContext context = static_cast<cmsContext>(context_);
    cmsHPROFILE lab = cmsCreateLab4ProfileTHR(context, nullptr);
    cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(context);
    // Doubles out, rounded here, so that a colour taken to Lab and back is
    // itself again.
    if (lab && srgb)
        fromLab_ = cmsCreateTransformTHR(context, lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                         cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE);
    if (lab)
        cmsCloseProfile(lab);
    if (srgb)
        cmsCloseProfile(srgb);
    if (!fromLab_) {
        if (context)
            cmsDeleteContext(context);
        throw std::runtime_error("Little CMS could not build the CIELAB to sRGB transform");
    }
}

LabSpace::~LabSpace()
{
    cmsDeleteTransform(static_cast<cmsHTRANSFORM>(fromLab_));
    cmsDeleteContext(static_cast<cmsContext>(context_));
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
    cmsDoTransform(static_cast<cmsHTRANSFORM>(fromLab_), &lab, rgb, 1);
    const auto channel = [](double v) { return std::uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return RGB{channel(rgb[0]), channel(rgb[1]), channel(rgb[2])};
}
