/*
 * Converts sRGB bytes to CIELAB and measures CIEDE2000 between two Lab colours, both through
 * Little CMS. The converter's constructor builds one transform in a context of its own, both ToLab
 * overloads run through it, and the destructor frees the two. DeltaE2000 needs no converter.
 */
#include "analysis/color_difference.h"

#include <lcms2.h>

#include <stdexcept>

static_assert(sizeof(RGB) == 3, "the transform reads three bytes per colour");

LabConverter::LabConverter() : context_(cmsCreateContext(nullptr, nullptr)), transform_(nullptr)
{
    cmsContext context = static_cast<cmsContext>(context_);
    cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(context);
    cmsHPROFILE lab = cmsCreateLab4ProfileTHR(context, nullptr);
    if (srgb && lab)
        transform_ = cmsCreateTransformTHR(context, srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                           cmsFLAGS_NOCACHE);
    // The transform keeps what it needs of the profiles.
    if (srgb)
        cmsCloseProfile(srgb);
    if (lab)
        cmsCloseProfile(lab);
    // A constructor that throws never reaches the destructor, so the context has to be released
    // here.
    if (!transform_) {
        if (context)
            cmsDeleteContext(context);
        throw std::runtime_error("Little CMS could not build the sRGB to CIELAB transform");
    }
}

LabConverter::~LabConverter()
{
    // The transform was made in the context, so it goes first.
    cmsDeleteTransform(static_cast<cmsHTRANSFORM>(transform_));
    cmsDeleteContext(static_cast<cmsContext>(context_));
}

LabColour LabConverter::ToLab(RGB colour) const
{
    LabColour lab;
    // Going through the span overload gives a single colour the same grey correction.
    ToLab(std::span(&colour, 1), std::span(&lab, 1));
    return lab;
}

void LabConverter::ToLab(std::span<const RGB> colours, std::span<LabColour> labs) const
{
    // Little CMS is told only the number of colours, so a shorter labs would be written past its
    // end.
    if (labs.size() < colours.size())
        throw std::invalid_argument("LabConverter::ToLab: fewer Lab colours than colours");
    if (!colours.empty())
        cmsDoTransform(static_cast<cmsHTRANSFORM>(transform_), colours.data(), labs.data(),
                       static_cast<cmsUInt32Number>(colours.size()));
    // Little CMS leaves a and b of a grey a few millionths off 0, which gives
    // the grey a hue and moves its ΔE against a coloured target.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // (128, 128, 128) gets a and b of exactly 0; (128, 128, 129) keeps what the transform
        // gave.
        if (colours[i].r == colours[i].g && colours[i].g == colours[i].b) {
            labs[i].a = 0;
            labs[i].b = 0;
        }
    }
}

double DeltaE2000(const LabColour& x, const LabColour& y)
{
    const cmsCIELab first{x.L, x.a, x.b};
    const cmsCIELab second{y.L, y.a, y.b};
    return cmsCIE2000DeltaE(&first, &second, 1.0, 1.0, 1.0);
}
