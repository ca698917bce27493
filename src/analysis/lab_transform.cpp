/*
 * Builds a Little CMS transform and holds it with its context until the destructor frees both; the
 * two profiles live only while the constructor runs.
 */
#include "analysis/lab_transform.h"

#include <lcms2.h>

#include <stdexcept>

LabTransform::LabTransform(Way way, std::uint32_t inputFormat, std::uint32_t outputFormat, std::uint32_t flags,
                           const std::function<bool(void* srgbProfile)>& readSrgb)
    : context_(cmsCreateContext(nullptr, nullptr)),
      transform_(nullptr)
{
    cmsContext context = static_cast<cmsContext>(context_);
    cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(context);
    cmsHPROFILE lab = cmsCreateLab4ProfileTHR(context, nullptr);
    const bool fromSrgb = way == Way::FromSrgb;
    // A false from readSrgb leaves transform_ null, so it ends in the same throw as a failed
    // build, once the profiles are closed.
    if (srgb && lab && (!readSrgb || readSrgb(srgb)))
        transform_ = cmsCreateTransformTHR(context, fromSrgb ? srgb : lab, inputFormat, fromSrgb ? lab : srgb,
                                           outputFormat, INTENT_RELATIVE_COLORIMETRIC, flags);
    // The transform keeps what it needs of the profiles.
    if (srgb)
        cmsCloseProfile(srgb);
    if (lab)
        cmsCloseProfile(lab);
    // A constructor that throws never reaches the destructor, so the context has to be freed here.
    if (!transform_) {
        if (context)
            cmsDeleteContext(context);
        throw std::runtime_error(fromSrgb ? "Little CMS could not build the sRGB to CIELAB transform"
                                          : "Little CMS could not build the CIELAB to sRGB transform");
    }
}

LabTransform::~LabTransform()
{
    // The transform goes before the context it was created in.
    cmsDeleteTransform(static_cast<cmsHTRANSFORM>(transform_));
    cmsDeleteContext(static_cast<cmsContext>(context_));
}
