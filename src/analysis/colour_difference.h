#pragma once

#include "analysis/lab_transform.h"
#include "base/rgb.h"

#include <array>
#include <span>
#include <type_traits>

// A colour in CIELAB under the D50 white point, as Little CMS gives it for an
// sRGB colour: L from 0 (black) to 100 (white), a and b around 0, and
// exactly 0 for a grey (red = green = blue).
struct LabColour {
    double L = 0;
    double a = 0;
    double b = 0;
};
static_assert(std::is_standard_layout_v<LabColour> && sizeof(LabColour) == 3 * sizeof(double),
              "Little CMS writes three doubles per Lab colour");

// Converts sRGB colours to CIELAB, giving the bits Little CMS gives (the sRGB
// profile to the Lab profile, relative colorimetric). Keeps no cache, so
// several threads may convert through one converter at once. Throws
// std::runtime_error when Little CMS cannot build the transform.
class LabConverter {
public:
    LabConverter();

    LabColour ToLab(RGB colour) const;
    // Converts colours[i] into labs[i]; labs must be as long as colours.
    void ToLab(std::span<const RGB> colours, std::span<LabColour> labs) const;
    // The same through Little CMS's own transform, nine times slower: the
    // reference ToLab is checked against, bit for bit, for every colour.
    void ToLabByLittleCms(std::span<const RGB> colours, std::span<LabColour> labs) const;

private:
    // ToLab follows the stages of the transform's float pipeline, with the
    // curve, the matrix and the white point taken from Little CMS, because
    // the transform's own per-colour work costs a report or a reduction tens
    // of milliseconds: these are the stages up to the Lab function, XYZ as
    // ratios to the white.
    std::array<double, 3> RatiosOf(RGB colour) const;

    // Filled while transform_ is built.
    std::array<std::array<float, 256>, 3> linear_{}; // each channel's tone curve at each byte value
    std::array<double, 9> toXyz_{};                  // the colorant matrix, row by row, scaled as the pipeline has it
    LabTransform transform_;
    std::array<double, 3> white_{}; // the D50 white
};

// CIEDE2000 colour difference with the weights 1, 1, 1: the bits Little CMS's
// cmsCIE2000DeltaE gives, by the same steps in the same order and the same
// math library calls, each power computed once where Little CMS computes it
// twice. A copy of the library's steps because the figures of a reduction
// take hundreds of thousands of differences: in blocks it takes three
// quarters of the library's time, which keeps a reduction with its figures
// as quick as ImageMagick's without them.
double DeltaE2000(const LabColour& x, const LabColour& y);
// DeltaE2000(xs[i], ys[i]) into deltaE[i] for every i, the same bits: a block
// of pairs at a time goes through the steps together, quicker than one call
// per pair. ys must be as long as xs, deltaE at least as long.
void DeltaE2000(std::span<const LabColour> xs, std::span<const LabColour> ys, std::span<double> deltaE);
// The same by Little CMS itself: the reference DeltaE2000 is checked against.
double DeltaE2000ByLittleCms(const LabColour& x, const LabColour& y);
