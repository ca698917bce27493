#include "analysis/colour_difference.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

static_assert(sizeof(RGB) == 3, "the transform reads three bytes per colour");

namespace {

// XYZ as the Lab pipeline carries it between stages, 0 to 1 for 0 to this.
constexpr double kMaxEncodableXyz = 1.0 + 32767.0 / 32768.0;
// Below this ratio to the white the Lab function is a line.
constexpr double kLabFLimit = (24.0 / 116.0) * (24.0 / 116.0) * (24.0 / 116.0);

// The ΔE2000 formula's constants: pi, and 25 to the 7th, exact in a double.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwentyFiveToTheSeventh = 6103515625.0;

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

LabConverter::LabConverter()
    : transform_(LabTransform::Way::FromSrgb, TYPE_RGB_8, TYPE_Lab_DBL, cmsFLAGS_NOCACHE,
                 [this](void* srgb) { return ReadSrgbStages(static_cast<cmsHPROFILE>(srgb), linear_, toXyz_); })
{
    const cmsCIEXYZ* white = cmsD50_XYZ();
    white_ = {white->X, white->Y, white->Z};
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
        cmsDoTransform(static_cast<cmsHTRANSFORM>(transform_.Get()), colours.data(), labs.data(),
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

namespace {

double Radians(double degrees)
{
    return (degrees * kPi) / 180.;
}

// The hue angle in degrees, 0 to 360, and 0 where a = b = 0.
double HueDegrees(double b, double a)
{
    double h = a == 0 && b == 0 ? 0 : std::atan2(b, a);
    h *= (180. / kPi);
    while (h > 360.)
        h -= 360.;
    while (h < 0)
        h += 360.;
    return h;
}

double Square(double v)
{
    return v * v;
}

// What the steps of cmsCIE2000DeltaE leave for the later ones, for one pair.
// Each stage below reads the pair and what the stages before it left, so
// that a block of pairs goes through the steps one stage at a time: the
// arithmetic of independent pairs overlaps, and each math library call runs
// in a loop of its own.
struct DeltaE2000Steps {
    double meanC = 0;
    double meanCToTheSeventh = 0;
    double aP = 0;
    double cP = 0;
    double aPs = 0;
    double cPs = 0;
    double hP = 0;
    double hPs = 0;
    double meanHue = 0;
    double deltaHue = 0;
    double halfHueSine = 0;
    double T = 0;
    double deltaTheta = 0;
    double meanCPToTheSeventh = 0;
    double rotationSine = 0;
};

void MeanChroma(const LabColour& x, const LabColour& y, DeltaE2000Steps& s)
{
    const double C = std::sqrt(Square(x.a) + Square(x.b));
    const double Cs = std::sqrt(Square(y.a) + Square(y.b));
    s.meanC = (C + Cs) / 2;
}

void PrimedChromas(const LabColour& x, const LabColour& y, DeltaE2000Steps& s)
{
    const double G = 0.5 * (1 - std::sqrt(s.meanCToTheSeventh / (s.meanCToTheSeventh + kTwentyFiveToTheSeventh)));
    s.aP = (1 + G) * x.a;
    s.cP = std::sqrt(Square(s.aP) + Square(x.b));
    s.aPs = (1 + G) * y.a;
    s.cPs = std::sqrt(Square(s.aPs) + Square(y.b));
}

void MeanAndDeltaHue(DeltaE2000Steps& s)
{
    const double hueSum = s.hPs + s.hP;
    const double hueDifference = s.hPs - s.hP;

    s.meanHue = std::fabs(hueDifference) <= 180.000001 ? (hueSum) / 2
                : (hueSum) < 360                       ? (hueSum + 360) / 2
                                                       : (hueSum - 360) / 2;

    s.deltaHue = (hueDifference) <= -180.000001 ? (hueDifference + 360)
                 : (hueDifference) > 180        ? (hueDifference - 360)
                                                : (hueDifference);
}

double HueWeight(double meanHue)
{
    return 1 - 0.17 * std::cos(Radians(meanHue - 30)) + 0.24 * std::cos(Radians(2 * meanHue)) +
           0.32 * std::cos(Radians(3 * meanHue + 6)) - 0.2 * std::cos(Radians(4 * meanHue - 63));
}

double DifferenceOfSteps(const LabColour& x, const LabColour& y, const DeltaE2000Steps& s)
{
    const double deltaL = (y.L - x.L);
    const double deltaC = (s.cPs - s.cP);

    const double deltaH = 2 * std::sqrt(s.cPs * s.cP) * s.halfHueSine;

    const double Sl = 1 + (0.015 * Square((y.L + x.L) / 2 - 50)) / std::sqrt(20 + Square((y.L + x.L) / 2 - 50));

    const double Sc = 1 + 0.045 * (s.cP + s.cPs) / 2;
    const double Sh = 1 + 0.015 * ((s.cPs + s.cP) / 2) * s.T;

    const double Rc = 2 * std::sqrt((s.meanCPToTheSeventh) / (s.meanCPToTheSeventh + kTwentyFiveToTheSeventh));

    const double Rt = -s.rotationSine * Rc;

    return std::sqrt(Square(deltaL / Sl) + Square(deltaC / Sc) + Square(deltaH / Sh) +
                     Rt * (deltaC / Sc) * (deltaH / Sh));
}

// Pairs taken through the stages at a time: their steps stay in the
// first-level cache.
constexpr std::size_t kStepBlock = 64;

// The steps of cmsCIE2000DeltaE in its order, stage by stage, for count
// pairs with a DeltaE2000Steps each; x is its first colour, y the second.
// Divisions by the weights are left out: each weight is 1, and a division by
// 1 changes no bit.
void TakeDeltaE2000Steps(const LabColour* x, const LabColour* y, DeltaE2000Steps* s, std::size_t count, double* deltaE)
{
    for (std::size_t i = 0; i < count; ++i)
        MeanChroma(x[i], y[i], s[i]);
    for (std::size_t i = 0; i < count; ++i)
        s[i].meanCToTheSeventh = std::pow(s[i].meanC, 7.0);
    for (std::size_t i = 0; i < count; ++i)
        PrimedChromas(x[i], y[i], s[i]);
    for (std::size_t i = 0; i < count; ++i) {
        s[i].hP = HueDegrees(x[i].b, s[i].aP);
        s[i].hPs = HueDegrees(y[i].b, s[i].aPs);
    }
    for (std::size_t i = 0; i < count; ++i)
        MeanAndDeltaHue(s[i]);
    for (std::size_t i = 0; i < count; ++i)
        s[i].halfHueSine = std::sin(Radians(s[i].deltaHue) / 2);
    for (std::size_t i = 0; i < count; ++i)
        s[i].T = HueWeight(s[i].meanHue);
    for (std::size_t i = 0; i < count; ++i)
        s[i].deltaTheta = 30 * std::exp(-Square(((s[i].meanHue - 275) / 25)));
    for (std::size_t i = 0; i < count; ++i)
        s[i].meanCPToTheSeventh = std::pow((s[i].cP + s[i].cPs) / 2, 7.0);
    for (std::size_t i = 0; i < count; ++i)
        s[i].rotationSine = std::sin(2 * Radians(s[i].deltaTheta));
    for (std::size_t i = 0; i < count; ++i)
        deltaE[i] = DifferenceOfSteps(x[i], y[i], s[i]);
}

} // namespace

// The stages of TakeDeltaE2000Steps in the same order for one pair, without
// the loops, which cost a single call a sixth of its time.
double DeltaE2000(const LabColour& x, const LabColour& y)
{
    DeltaE2000Steps s;
    MeanChroma(x, y, s);
    s.meanCToTheSeventh = std::pow(s.meanC, 7.0);
    PrimedChromas(x, y, s);
    s.hP = HueDegrees(x.b, s.aP);
    s.hPs = HueDegrees(y.b, s.aPs);
    MeanAndDeltaHue(s);
    s.halfHueSine = std::sin(Radians(s.deltaHue) / 2);
    s.T = HueWeight(s.meanHue);
    s.deltaTheta = 30 * std::exp(-Square(((s.meanHue - 275) / 25)));
    s.meanCPToTheSeventh = std::pow((s.cP + s.cPs) / 2, 7.0);
    s.rotationSine = std::sin(2 * Radians(s.deltaTheta));
    return DifferenceOfSteps(x, y, s);
}

void DeltaE2000(std::span<const LabColour> xs, std::span<const LabColour> ys, std::span<double> deltaE)
{
    if (ys.size() != xs.size() || deltaE.size() < xs.size())
        throw std::invalid_argument("DeltaE2000: the colours do not pair up with the differences");
    std::array<DeltaE2000Steps, kStepBlock> steps;
    for (std::size_t begin = 0; begin < xs.size(); begin += kStepBlock)
        TakeDeltaE2000Steps(xs.data() + begin, ys.data() + begin, steps.data(), std::min(kStepBlock, xs.size() - begin),
                            deltaE.data() + begin);
}
double DeltaE2000ByLittleCms(const LabColour& x, const LabColour& y)
{
    const cmsCIELab first{x.L, x.a, x.b};
    const cmsCIELab second{y.L, y.a, y.b};
    return cmsCIE2000DeltaE(&first, &second, 1.0, 1.0, 1.0);
}
