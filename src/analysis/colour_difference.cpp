#include "analysis/colour_difference.h"

#include <lcms2.h>

#include <cmath>
#include <stdexcept>

static_assert(sizeof(RGB) == 3, "the transform reads three bytes per colour");

namespace {

// XYZ as the Lab pipeline carries it between stages, 0 to 1 for 0 to this.
constexpr double kMaxEncodableXyz = 1.0 + 32767.0 / 32768.0;
// Below this ratio to the white the Lab function is a line.
constexpr double kLabFLimit = (24.0 / 116.0) * (24.0 / 116.0) * (24.0 / 116.0);

// Reads the sRGB profile's tone curves and colorants as the transform's
// pipeline holds them: each channel's curve at byte / 255, and the colorant
// matrix scaled into the pipeline's XYZ range.
bool ReadSrgbStages(cmsHPROFILE srgb, std::array<std::array<float, 256>, 3>& linear, std::array<double, 9>& toXyz)
{
    const cmsTagSignature curveTags[] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    const cmsTagSignature colorantTags[] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    const double scale = 1 / kMaxEncodableXyz;
    for (int channel = 0; channel < 3; ++channel) {
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(srgb, curveTags[channel]));
        const auto* colorant = static_cast<const cmsCIEXYZ*>(cmsReadTag(srgb, colorantTags[channel]));
        if (!curve || !colorant)
            return false;
        for (int byte = 0; byte < 256; ++byte) {
            float v = static_cast<float>(byte);
            v /= 255.0F;
            linear[channel][byte] = cmsEvalToneCurveFloat(curve, v);
        }
        toXyz[0 + channel] = colorant->X * scale;
        toXyz[3 + channel] = colorant->Y * scale;
        toXyz[6 + channel] = colorant->Z * scale;
    }
    return true;
}

// The Lab function of a ratio to the white, as the pipeline takes it.
double LabF(double t)
{
    if (t <= kLabFLimit)
        return (841.0 / 108.0) * t + (16.0 / 116.0);
    return std::pow(t, 1.0 / 3.0);
}

// Lab from the Lab function's values of the ratios of X, Y and Z to the
// white, stored as the pipeline stores it (floats from 0 to 1), unpacked.
LabColour StoredLab(const std::array<double, 3>& f)
{
    const double L = 116.0 * f[1] - 16.0;
    const double a = 500.0 * (f[0] - f[1]);
    const double b = 200.0 * (f[1] - f[2]);
    const float storedL = static_cast<float>(L / 100.0);
    const float storedA = static_cast<float>((a + 128.0) / 255.0);
    const float storedB = static_cast<float>((b + 128.0) / 255.0);
    return {storedL * 100.0, storedA * 255.0 - 128.0, storedB * 255.0 - 128.0};
}

// The pipeline's float between its stages. g++ 12 at -O3 leaves out this
// rounding for two of the three rows when it vectorises their steps
// together; a float that must be stored keeps it.
float StoredAsFloat(double value)
{
    const volatile float stored = static_cast<float>(value);
    return stored;
}

} // namespace

LabConverter::LabConverter() : context_(cmsCreateContext(nullptr, nullptr)), transform_(nullptr)
{
    cmsContext context = static_cast<cmsContext>(context_);
    cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(context);
    cmsHPROFILE lab = cmsCreateLab4ProfileTHR(context, nullptr);
    if (srgb && lab && ReadSrgbStages(srgb, linear_, toXyz_))
        transform_ = cmsCreateTransformTHR(context, srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                           cmsFLAGS_NOCACHE);
    // The transform keeps what it needs of the profiles.
    if (srgb)
        cmsCloseProfile(srgb);
    if (lab)
        cmsCloseProfile(lab);
    if (!transform_) {
        if (context)
            cmsDeleteContext(context);
        throw std::runtime_error("Little CMS could not build the sRGB to CIELAB transform");
    }
    const cmsCIEXYZ* white = cmsD50_XYZ();
    white_ = {white->X, white->Y, white->Z};
}

LabConverter::~LabConverter()
{
    cmsDeleteTransform(static_cast<cmsHTRANSFORM>(transform_));
    cmsDeleteContext(static_cast<cmsContext>(context_));
}

LabColour LabConverter::ToLab(RGB colour) const
{
    LabColour lab;
    ToLab(std::span(&colour, 1), std::span(&lab, 1));
    return lab;
}

namespace {

// Little CMS leaves a and b of a grey a few millionths off 0, which gives
// the grey a hue and moves its ΔE against a coloured target.
void ClearHueOfGreys(std::span<const RGB> colours, std::span<LabColour> labs)
{
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (colours[i].r == colours[i].g && colours[i].g == colours[i].b) {
            labs[i].a = 0;
            labs[i].b = 0;
        }
    }
}

} // namespace

void LabConverter::ToLab(std::span<const RGB> colours, std::span<LabColour> labs) const
{
    if (labs.size() < colours.size())
        throw std::invalid_argument("LabConverter::ToLab: fewer Lab colours than colours");
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::array<double, 3> ratios = RatiosOf(colours[i]);
        labs[i] = StoredLab({LabF(ratios[0]), LabF(ratios[1]), LabF(ratios[2])});
    }
    ClearHueOfGreys(colours, labs);
}

void LabConverter::ToLabByLittleCms(std::span<const RGB> colours, std::span<LabColour> labs) const
{
    if (labs.size() < colours.size())
        throw std::invalid_argument("LabConverter::ToLabByLittleCms: fewer Lab colours than colours");
    if (!colours.empty())
        cmsDoTransform(static_cast<cmsHTRANSFORM>(transform_), colours.data(), labs.data(),
                       static_cast<cmsUInt32Number>(colours.size()));
    ClearHueOfGreys(colours, labs);
}

// The stages of the float pipeline: the tone curves, the matrix summed in
// double and stored as float, XYZ to Lab in double stored as float in the
// pipeline's 0 to 1 range, then unpacked to Lab in double. Every rounding to
// float is the pipeline's own. RatiosOf takes the stages up to the Lab
// function.
std::array<double, 3> LabConverter::RatiosOf(RGB colour) const
{
    const float linear[3] = {linear_[0][colour.r], linear_[1][colour.g], linear_[2][colour.b]};
    std::array<double, 3> ratio;
    for (int row = 0; row < 3; ++row) {
        double sum = 0;
        for (int column = 0; column < 3; ++column)
            sum += linear[column] * toXyz_[3 * row + column];
        ratio[row] = static_cast<double>(StoredAsFloat(sum)) * kMaxEncodableXyz / white_[row];
    }
    return ratio;
}

double DeltaE2000(const LabColour& x, const LabColour& y)
{
    const cmsCIELab first{x.L, x.a, x.b};
    const cmsCIELab second{y.L, y.a, y.b};
    return cmsCIE2000DeltaE(&first, &second, 1.0, 1.0, 1.0);
}

void DeltaE2000(std::span<const LabColour> xs, std::span<const LabColour> ys, std::span<double> deltaE)
{
    if (ys.size() != xs.size() || deltaE.size() < xs.size())
        throw std::invalid_argument("DeltaE2000: the colours do not pair up with the differences");
    for (std::size_t i = 0; i < xs.size(); ++i)
        deltaE[i] = DeltaE2000(xs[i], ys[i]);
}
