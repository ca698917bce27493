#pragma once

// Steps of the analysis for several colours or pairs at once, in the
// processor's vector registers: two doubles wide (every x86-64 processor)
// or four (with AVX2, compiled in a file of its own). Each gives the bits its
// plain form gives, or marks where it may not, for the plain form to take.
//
// The Lab conversion takes its cube roots by Newton's steps from a table's
// guess, and checks that every float the pipeline stores comes out as the
// plain form would store it.
//
// The ΔE2000 estimate puts each math library call of DeltaE2000 another
// way: the hues as directions in the a, b plane, one arctangent for the mean
// hue, its cosine and sine from the directions, short series for the rest.
// Each step is within a few units in the last place of the one it stands
// for; the pairs the branches of the formula could send elsewhere are taken
// by DeltaE2000 itself.
//
// The steps are compiled by two files, two_lanes.cpp and four_lanes.cpp:
// each keeps its own copy (an anonymous namespace), so that no code compiled
// for AVX2 can stand in for the other. For the same reason they call no
// standard function that an unoptimised build leaves out of line (an
// algorithm, a container that grows, std::bit_cast): the linker keeps one
// copy of such code for every file, and it could be the one compiled for
// AVX2. The rest of the analysis calls the steps through the functions
// declared at the end.

#include "analysis/colour_difference.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>

// XYZ as the Lab pipeline carries it between stages, 0 to 1 for 0 to this.
constexpr double kMaxEncodableXyz = 1.0 + 32767.0 / 32768.0;
constexpr double kLabFLimit = (24.0 / 116.0) * (24.0 / 116.0) * (24.0 / 116.0);

// The ΔE2000 formula's constants, for its exact and its quick steps: pi,
// and 25 to the 7th, exact in a double.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwentyFiveToTheSeventh = 6103515625.0;

// Ratios from 2^-7 (below kLabFLimit) to 2 (beyond the white) have a first
// guess of their inverse cube root in a table: a line through the values at
// the ends of each stretch of the ratios, 64 stretches to a power of two.
// Within 7e-6 of the value, which two Newton steps make good to the last
// bits.
constexpr int kStretchShift = 52 - 6;
constexpr std::uint64_t kFirstStretch = 0x3F80000000000000 >> kStretchShift; // 2^-7
constexpr std::size_t kStretches = 8 << 6;

struct CubeRootStretch {
    double start = 0;
    double inverseRoot = 0; // 1 / the cube root of start
    double slope = 0;       // to the inverse root at the next stretch's start
};

using CubeRootStretches = std::array<CubeRootStretch, kStretches>;

// The table, made once.
const CubeRootStretches& TheCubeRootStretches();

// What the Lab steps read of a converter: each channel's tone curve at each
// byte value, the colorant matrix row by row and the white.
struct LabStages {
    const std::array<std::array<float, 256>, 3>& linear;
    const std::array<double, 9>& toXyz;
    const std::array<double, 3>& white;
    const CubeRootStretches& stretches;
};

// Angles k pi / 16 for k from 0 to 4, their tangents, and the tangents of
// the angles halfway between: an arctangent from 0 to 1 is that of the
// nearest of these angles plus one within pi / 32 of 0. Data alone, shared
// by both files.
struct ArctangentSteps {
    std::array<double, 5> angle{};
    std::array<double, 5> tangent{};
    std::array<double, 4> between{};
};

namespace {
// A namespace of its own: the exact steps have functions of these names.
namespace in_lanes {

using TwoLanes = double __attribute__((vector_size(16)));
using FourLanes = double __attribute__((vector_size(32)));

template <class Lanes> using MaskOf = decltype(Lanes{} < Lanes{});
template <class Lanes> constexpr std::size_t kLanesOf = sizeof(Lanes) / sizeof(double);

template <class Lanes> Lanes Sqrt(Lanes v)
{
#if defined(__x86_64__)
    if constexpr (kLanesOf<Lanes> == 4)
        return __builtin_ia32_sqrtpd256(v);
    else
        return __builtin_ia32_sqrtpd(v);
#else
    for (std::size_t lane = 0; lane < kLanesOf<Lanes>; ++lane)
        v[lane] = std::sqrt(v[lane]);
    return v;
#endif
}

template <class Lanes> Lanes Splat(double v)
{
    return Lanes{} + v;
}

template <class Lanes> Lanes Select(MaskOf<Lanes> where, Lanes yes, Lanes no)
{
    using Mask = MaskOf<Lanes>;
    return reinterpret_cast<Lanes>((reinterpret_cast<Mask>(yes) & where) | (reinterpret_cast<Mask>(no) & ~where));
}

template <class Lanes> MaskOf<Lanes> SignBits(Lanes v)
{
    return reinterpret_cast<MaskOf<Lanes>>(v) & static_cast<long long>(0x8000000000000000);
}

template <class Lanes> Lanes Abs(Lanes v)
{
    return reinterpret_cast<Lanes>(reinterpret_cast<MaskOf<Lanes>>(v) & static_cast<long long>(0x7FFFFFFFFFFFFFFF));
}

template <class Lanes> Lanes CopySign(Lanes magnitude, Lanes sign)
{
    return reinterpret_cast<Lanes>(reinterpret_cast<MaskOf<Lanes>>(Abs(magnitude)) | SignBits(sign));
}

template <class Lanes> Lanes Square(Lanes v)
{
    return v * v;
}

template <class Lanes> Lanes Power7(Lanes v)
{
    const Lanes square = v * v;
    return square * square * square * v;
}

// Adding 1.5 * 2^52 leaves no fraction: v rounded to a whole number, half to
// even, for |v| below 2^51; its bits less this constant's are that number.
constexpr double kNoFraction = 0x1.8p52;

// e to the x for x from -750 to 0: x = k ln 2 + r with |r| at most ln 2 / 2,
// the series of r to the 13th power, times 2 to the k put into the exponent.
template <class Lanes> Lanes ExpOfNegative(Lanes x)
{
    using Mask = MaskOf<Lanes>;
    constexpr double kLn2High = 0x1.62e42fee00000p-1; // ends in zeros: k times it is exact
    constexpr double kLn2Low = 0x1.a39ef35793c76p-33;
    const Lanes shifted = x * (1 / 0.69314718055994530942) + kNoFraction;
    const Lanes k = shifted - kNoFraction;
    const Lanes r = (x - k * kLn2High) - k * kLn2Low;
    Lanes p = Splat<Lanes>(1.0 / 6227020800.0); // 1 / 13!
    for (const double inverseFactorial :
         {1.0 / 479001600.0, 1.0 / 39916800.0, 1.0 / 3628800.0, 1.0 / 362880.0, 1.0 / 40320.0, 1.0 / 5040.0,
          1.0 / 720.0, 1.0 / 120.0, 1.0 / 24.0, 1.0 / 6.0, 0.5, 1.0, 1.0})
        p = p * r + inverseFactorial;
    const Mask whole = reinterpret_cast<Mask>(shifted) - reinterpret_cast<Mask>(Splat<Lanes>(kNoFraction));
    const Lanes scaled = reinterpret_cast<Lanes>(reinterpret_cast<Mask>(p) + (whole << 52));
    return Select(k < -1020, Lanes{}, scaled); // below 1e-307, which no figure tells from 0
}

// The sine of an angle in degrees from -60 to 60, by its series in radians
// to the 17th power.
template <class Lanes> Lanes SineOfSmallDegrees(Lanes degrees)
{
    const Lanes x = degrees * (kPi / 180);
    const Lanes x2 = x * x;
    Lanes s = Splat<Lanes>(1.0 / 355687428096000.0); // 1 / 17!
    for (const double coefficient : {-1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0, 1.0 / 362880.0,
                                     -1.0 / 5040.0, 1.0 / 120.0, -1.0 / 6.0})
        s = s * x2 + coefficient;
    return x + x * x2 * s;
}

// The arctangent of t from -0.1 to 0.1 by its series to the 15th power.
template <class Lanes> Lanes ArctangentNearZero(Lanes t)
{
    const Lanes t2 = t * t;
    Lanes p = Splat<Lanes>(-1.0 / 15);
    for (const double coefficient : {1.0 / 13, -1.0 / 11, 1.0 / 9, -1.0 / 7, 1.0 / 5, -1.0 / 3})
        p = p * t2 + coefficient;
    return t + t * t2 * p;
}

// The hue of (a, b) in degrees, 0 to 360, and 0 where a = b = 0, as the
// exact steps take it with atan2.
template <class Lanes> Lanes HueDegrees(Lanes b, Lanes a, const ArctangentSteps& steps)
{
    using Mask = MaskOf<Lanes>;
    const Lanes across = Abs(a);
    const Lanes up = Abs(b);
    const Mask steep = up > across;
    const Lanes larger = Select(steep, up, across);
    const Lanes smaller = Select(steep, across, up);
    const Mask none = larger == 0;
    const Lanes t = smaller / Select(none, Splat<Lanes>(1), larger);
    Lanes tangent = Lanes{};
    Lanes angle = Lanes{};
    for (std::size_t k = 0; k < steps.between.size(); ++k) {
        const Mask beyond = t > steps.between[k];
        tangent = Select(beyond, Splat<Lanes>(steps.tangent[k + 1]), tangent);
        angle = Select(beyond, Splat<Lanes>(steps.angle[k + 1]), angle);
    }
    angle += ArctangentNearZero((t - tangent) / (1 + t * tangent));
    angle = Select(steep, kPi / 2 - angle, angle);
    angle = Select(a < 0, kPi - angle, angle);
    angle = Select(SignBits(b) != 0, -angle, angle);
    Lanes h = angle * (180. / kPi);
    h = Select(h < 0, h + 360, h);
    return Select(none, Lanes{}, h);
}

// The hue weight T from the cosine and sine of the mean hue: the cosines of
// its multiples by the angle sum formulas.
template <class Lanes> Lanes HueWeight(Lanes c1, Lanes s1)
{
    const Lanes c2 = c1 * c1 - s1 * s1;
    const Lanes s2 = 2 * s1 * c1;
    const Lanes c3 = c2 * c1 - s2 * s1;
    const Lanes s3 = s2 * c1 + c2 * s1;
    const Lanes c4 = c2 * c2 - s2 * s2;
    const Lanes s4 = 2 * s2 * c2;
    // cos 30, cos 6, sin 6, cos 63 and sin 63 degrees; sin 30 is 0.5.
    constexpr double kCos30 = 0.86602540378443864676;
    constexpr double kCos6 = 0.99452189536827333692;
    constexpr double kSin6 = 0.10452846326765347140;
    constexpr double kCos63 = 0.45399049973954679156;
    constexpr double kSin63 = 0.89100652418836786236;
    return 1 - 0.17 * (c1 * kCos30 + s1 * 0.5) + 0.24 * c2 + 0.32 * (c3 * kCos6 - s3 * kSin6) -
           0.2 * (c4 * kCos63 + s4 * kSin63);
}

// A pair's colours, lane by lane.
template <class Lanes> struct LabLanes {
    Lanes L;
    Lanes a;
    Lanes b;
};

// A colour's unit vector in the primed a, b plane: along a for a colour
// without chroma, whose hue is 0.
template <class Lanes> struct Direction {
    Lanes a;
    Lanes b;
};

template <class Lanes> Direction<Lanes> DirectionOfHue(Lanes aP, Lanes b, Lanes cP)
{
    const MaskOf<Lanes> coloured = cP > 0;
    const Lanes across = 1 / Select(coloured, cP, Splat<Lanes>(1));
    return {Select(coloured, aP * across, Splat<Lanes>(1)), b * across};
}

// The estimates of a lane's pairs, and a mask of those whose hues lie so
// near a turn of the formula's branches that it could land elsewhere.
template <class Lanes> struct EstimateLanes {
    Lanes deltaE;
    MaskOf<Lanes> nearBranch;
};

// The sum of the two directions points along the mean hue as the formula
// takes it, across 0 degrees too; half the distance between them is the
// sine of half the hue difference, signed by the turn from the first hue to
// the second. Near a branch: hues 180 degrees apart (to within a millionth
// of a degree in the formula, half a degree here, where the sum is too
// short to give the mean hue to the last bits), or a mean hue a hair from 0
// degrees, where a pair across 0 takes its mean at 0 or at 360; hues both
// exactly 0 are not, as their mean is 0 every way.
template <class Lanes>
EstimateLanes<Lanes> Estimate(const LabLanes<Lanes>& x, const LabLanes<Lanes>& y, const ArctangentSteps& arctangent)
{
    const Lanes meanC = (Sqrt(Square(x.a) + Square(x.b)) + Sqrt(Square(y.a) + Square(y.b))) / 2;
    const Lanes meanCToTheSeventh = Power7(meanC);
    const Lanes G = 0.5 * (1 - Sqrt(meanCToTheSeventh / (meanCToTheSeventh + kTwentyFiveToTheSeventh)));
    const Lanes aP = (1 + G) * x.a;
    const Lanes cP = Sqrt(Square(aP) + Square(x.b));
    const Lanes aPs = (1 + G) * y.a;
    const Lanes cPs = Sqrt(Square(aPs) + Square(y.b));

    const Direction<Lanes> u = DirectionOfHue(aP, x.b, cP);
    const Direction<Lanes> uS = DirectionOfHue(aPs, y.b, cPs);
    const Lanes sumA = u.a + uS.a;
    const Lanes sumB = u.b + uS.b;
    const Lanes sumLength = Sqrt(Square(sumA) + Square(sumB));
    const Lanes halfHueSine = CopySign(Sqrt(Square(uS.a - u.a) + Square(uS.b - u.b)) * 0.5, u.a * uS.b - u.b * uS.a);
    const Lanes meanHue = HueDegrees(sumB, sumA, arctangent);
    const Lanes toUnit = 1 / Select(sumLength > 0, sumLength, Splat<Lanes>(1));
    const Lanes T = HueWeight(sumA * toUnit, sumB * toUnit);
    const Lanes deltaTheta = 30 * ExpOfNegative(-Square((meanHue - 275) / 25));
    const Lanes meanCPToTheSeventh = Power7((cP + cPs) / 2);
    const Lanes rotationSine = SineOfSmallDegrees(2 * deltaTheta);

    const Lanes deltaL = y.L - x.L;
    const Lanes deltaC = cPs - cP;
    const Lanes deltaH = 2 * Sqrt(cPs * cP) * halfHueSine;
    const Lanes lightness = Square((y.L + x.L) / 2 - 50);
    const Lanes Sl = 1 + (0.015 * lightness) / Sqrt(20 + lightness);
    const Lanes Sc = 1 + 0.045 * (cP + cPs) / 2;
    const Lanes Sh = 1 + 0.015 * ((cPs + cP) / 2) * T;
    const Lanes Rc = 2 * Sqrt(meanCPToTheSeventh / (meanCPToTheSeventh + kTwentyFiveToTheSeventh));
    const Lanes Rt = -rotationSine * Rc;
    const Lanes deltaE =
        Sqrt(Square(deltaL / Sl) + Square(deltaC / Sc) + Square(deltaH / Sh) + Rt * (deltaC / Sc) * (deltaH / Sh));

    const MaskOf<Lanes> bothAtZero = (x.b == 0) & (y.b == 0) & (sumA == 2);
    const MaskOf<Lanes> nearBranch = (sumLength < 1e-2) | ((sumA > 0) & (Abs(sumB) <= 1e-9 * sumLength) & ~bothAtZero);
    return {deltaE, nearBranch};
}

template <class Lanes> LabLanes<Lanes> LanesOf(const LabColour* colours)
{
    LabLanes<Lanes> lanes;
    for (std::size_t lane = 0; lane < kLanesOf<Lanes>; ++lane) {
        lanes.L[lane] = colours[lane].L;
        lanes.a[lane] = colours[lane].a;
        lanes.b[lane] = colours[lane].b;
    }
    return lanes;
}

// Estimates a lane's worth of pairs from x and y into estimate.
template <class Lanes>
void EstimateLanesOfPairs(const LabColour* x, const LabColour* y, double* estimate, const ArctangentSteps& arctangent)
{
    const EstimateLanes<Lanes> estimated = Estimate(LanesOf<Lanes>(x), LanesOf<Lanes>(y), arctangent);
    for (std::size_t lane = 0; lane < kLanesOf<Lanes>; ++lane)
        estimate[lane] = estimated.nearBranch[lane] ? DeltaE2000(x[lane], y[lane]) : estimated.deltaE[lane];
}

// EstimateDeltaE2000 over spans of equal length, a lane's worth at a time;
// the last pairs with the last repeated to fill the lanes.
template <class Lanes>
void EstimateInLanes(std::span<const LabColour> xs, std::span<const LabColour> ys, std::span<double> estimates,
                     const ArctangentSteps& arctangent)
{
    constexpr std::size_t kLanes = kLanesOf<Lanes>;
    std::size_t i = 0;
    for (; i + kLanes <= xs.size(); i += kLanes)
        EstimateLanesOfPairs<Lanes>(&xs[i], &ys[i], &estimates[i], arctangent);
    if (i == xs.size())
        return;
    std::array<LabColour, kLanes> lastX;
    std::array<LabColour, kLanes> lastY;
    std::array<double, kLanes> lastEstimates;
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        const std::size_t from = i + lane < xs.size() ? i + lane : xs.size() - 1;
        lastX[lane] = xs[from];
        lastY[lane] = ys[from];
    }
    EstimateLanesOfPairs<Lanes>(lastX.data(), lastY.data(), lastEstimates.data(), arctangent);
    for (std::size_t lane = 0; i + lane < xs.size(); ++lane)
        estimates[i + lane] = lastEstimates[lane];
}

// The floats of as many lanes, for the Lab pipeline's roundings.
using TwoFloats = float __attribute__((vector_size(8)));
using FourFloats = float __attribute__((vector_size(16)));
template <class Lanes> using FloatsOf = std::conditional_t<kLanesOf<Lanes> == 4, FourFloats, TwoFloats>;

// How far the quick Lab function's values can move a stored value (L / 100,
// (a + 128) / 255 or (b + 128) / 255) from what the plain steps give: a
// hundred times what they can.
constexpr double kQuickStoredError = 1e-13;

// A stored value as the float the pipeline stores, back in double; unsure
// marks the lanes where a value within kQuickStoredError would round to
// another float.
template <class Lanes> Lanes StoredSurely(Lanes stored, MaskOf<Lanes>& unsure)
{
    using Floats = FloatsOf<Lanes>;
    const Floats rounded = __builtin_convertvector(stored, Floats);
    const Floats low = __builtin_convertvector(stored - kQuickStoredError, Floats);
    const Floats high = __builtin_convertvector(stored + kQuickStoredError, Floats);
    unsure |= __builtin_convertvector((low != rounded) | (high != rounded), MaskOf<Lanes>);
    return __builtin_convertvector(rounded, Lanes);
}

// The Lab function of the ratios to the white, the cube root by two Newton
// steps for the inverse root from the table's guess; unsure marks the
// lanes beyond the table.
template <class Lanes> Lanes QuickLabF(Lanes t, const CubeRootStretches& stretches, MaskOf<Lanes>& unsure)
{
    Lanes start;
    Lanes inverseRoot;
    Lanes slope;
    for (std::size_t lane = 0; lane < kLanesOf<Lanes>; ++lane) {
        std::size_t stretch = (__builtin_bit_cast(std::uint64_t, t[lane]) >> kStretchShift) - kFirstStretch;
        if (stretch >= kStretches) {
            unsure[lane] |= t[lane] > kLabFLimit ? -1 : 0;
            stretch = 0;
        }
        start[lane] = stretches[stretch].start;
        inverseRoot[lane] = stretches[stretch].inverseRoot;
        slope[lane] = stretches[stretch].slope;
    }
    Lanes r = inverseRoot + slope * (t - start);
    for (int step = 0; step < 2; ++step)
        r = r * (4 - t * (r * r * r)) * (1.0 / 3.0);
    return Select(t <= kLabFLimit, (841.0 / 108.0) * t + (16.0 / 116.0), t * (r * r));
}

// The ratio of X, Y or Z to the white of a row of the matrix: the sum in
// double stored as float, as the pipeline does.
template <class Lanes> Lanes RatioOfRow(const Lanes (&linear)[3], const LabStages& stages, int row)
{
    Lanes sum = Lanes{};
    for (int column = 0; column < 3; ++column)
        sum += linear[column] * stages.toXyz[3 * row + column];
    const Lanes stored = __builtin_convertvector(__builtin_convertvector(sum, FloatsOf<Lanes>), Lanes);
    return stored * kMaxEncodableXyz / stages.white[row];
}

// The Lab colours of a lane's worth of colours into labs; unsure marks
// those the plain steps must convert.
template <class Lanes>
void QuickLabsOfLanes(const RGB* colours, const LabStages& stages, LabColour* labs, MaskOf<Lanes>& unsure)
{
    Lanes linear[3];
    for (std::size_t lane = 0; lane < kLanesOf<Lanes>; ++lane) {
        linear[0][lane] = stages.linear[0][colours[lane].r];
        linear[1][lane] = stages.linear[1][colours[lane].g];
        linear[2][lane] = stages.linear[2][colours[lane].b];
    }
    unsure = MaskOf<Lanes>{};
    const Lanes fx = QuickLabF(RatioOfRow(linear, stages, 0), stages.stretches, unsure);
    const Lanes fy = QuickLabF(RatioOfRow(linear, stages, 1), stages.stretches, unsure);
    const Lanes fz = QuickLabF(RatioOfRow(linear, stages, 2), stages.stretches, unsure);
    const Lanes L = StoredSurely((116.0 * fy - 16.0) * (1 / 100.0), unsure) * 100.0;
    const Lanes a = StoredSurely((500.0 * (fx - fy) + 128.0) * (1 / 255.0), unsure) * 255.0 - 128.0;
    const Lanes b = StoredSurely((200.0 * (fy - fz) + 128.0) * (1 / 255.0), unsure) * 255.0 - 128.0;
    for (std::size_t lane = 0; lane < kLanesOf<Lanes>; ++lane)
        labs[lane] = {L[lane], a[lane], b[lane]};
}

// The quick Lab conversion over spans of equal length, a lane's worth at a
// time, the last colours with the last repeated to fill the lanes; unsure[i]
// turns 1 where the plain steps must convert colour i, and is left as it
// was elsewhere.
template <class Lanes>
void QuickLabsInLanes(std::span<const RGB> colours, std::span<LabColour> labs, const LabStages& stages,
                      std::span<std::uint8_t> unsure)
{
    constexpr std::size_t kLanes = kLanesOf<Lanes>;
    MaskOf<Lanes> lanesUnsure;
    const auto noteUnsure = [&](std::size_t first, std::size_t count) {
        for (std::size_t lane = 0; lane < count; ++lane)
            if (lanesUnsure[lane])
                unsure[first + lane] = 1;
    };
    std::size_t i = 0;
    for (; i + kLanes <= colours.size(); i += kLanes) {
        QuickLabsOfLanes<Lanes>(&colours[i], stages, &labs[i], lanesUnsure);
        noteUnsure(i, kLanes);
    }
    if (i == colours.size())
        return;
    std::array<RGB, kLanes> lastColours;
    std::array<LabColour, kLanes> lastLabs;
    for (std::size_t lane = 0; lane < kLanes; ++lane)
        lastColours[lane] = colours[i + lane < colours.size() ? i + lane : colours.size() - 1];
    QuickLabsOfLanes<Lanes>(lastColours.data(), stages, lastLabs.data(), lanesUnsure);
    for (std::size_t lane = 0; i + lane < colours.size(); ++lane)
        labs[i + lane] = lastLabs[lane];
    noteUnsure(i, colours.size() - i);
}

} // namespace in_lanes
} // namespace

// Keeps the steps to two lanes even where the processor has AVX2, for the
// tests of the two-lane form.
void UseTwoLanesOnly(bool only);

// The arctangent's steps, made once.
const ArctangentSteps& TheArctangentSteps();

// The Lab colours of colours into labs (as long), the bits of the plain
// steps except where unsure[i] (as long, all 0) turns 1: those colours the
// plain steps must convert.
void QuickLabs(std::span<const RGB> colours, std::span<LabColour> labs, const LabStages& stages,
               std::span<std::uint8_t> unsure);

// The steps in four lanes, in the file compiled for AVX2: only to be called
// where the processor has it.
void QuickLabsInFourLanes(std::span<const RGB> colours, std::span<LabColour> labs, const LabStages& stages,
                          std::span<std::uint8_t> unsure);
void EstimateDeltaE2000InFourLanes(std::span<const LabColour> xs, std::span<const LabColour> ys,
                                   std::span<double> estimates, const ArctangentSteps& arctangent);
