#pragma once

#include "base/outcome.h"
#include "bmp/bmp_reader.h"
#include "bmp/image.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// Colour reduction by libimagequant, so that any painted picture can become
// a BigFade (exactly 112 colours) or sky (at most 16) picture.

// The speed settings handed to libimagequant, 1 (slowest, best) to 10. A
// picture of many colours (a photo, a noisy texture) takes the fastest, and
// its palette is then refined in Lab, which ends below the slower settings'
// error in a fraction of their time.
// One of few colours (just over its budget, or flat areas with a little
// noise) takes the library's own default: at the fastest setting the
// library first merges close colours and so changes most pixels of a
// picture of 113 colours reduced to 112, and there the slower setting costs
// a few milliseconds.
inline constexpr int kReductionSpeed = 10;
inline constexpr int kFewColoursReductionSpeed = 4;
// Up to this many distinct colours a picture has few.
inline constexpr std::size_t kFewColours = 1 << 14;

// A reduced picture and what the reduction cost. Colours are counted by
// their red, green and blue, the values the imports put into the palette:
// pixels that differ in alpha alone are one colour.
struct ColourReduction {
    std::shared_ptr<const Image> image;
    int coloursBefore = 0;
    int coloursAfter = 0;
    // CIEDE2000 between every source pixel and the pixel it became: the mean
    // over all pixels and the largest.
    double meanDeltaE = 0;
    double maxDeltaE = 0;
    // The time the caller waited for all this, and of it the time of
    // working out the ΔE2000 figures (a Lab conversion per distinct colour
    // and a ΔE2000 per distinct change: on a photo as much as the reduction).
    double milliseconds = 0;
    double measuringMilliseconds = 0;
};

// Reduces image to maxColours colours (2 to 256) with libimagequant at
// dithering level dither (0, none, to 1), by the red, green and blue of its
// pixels, alpha left aside as the imports leave it; the reduced picture is
// opaque. A picture with more colours comes back with exactly maxColours;
// one with no more comes back unchanged (the same pixels, made opaque if
// they were not; ΔE 0). The same picture and settings give the same pixels on
// every run; the figures are worked out on the analysis's threads
// (WorkerCount()) and do not depend on them. Refused for an empty picture,
// one beyond kMaxImagePixels, settings out of range, or a failure of the
// library.
Outcome<ColourReduction> ReduceColours(const Image& image, int maxColours, double dither);

// ReduceColours with libimagequant remapping every pixel in the picture's
// order, as it does when dithering, where ReduceColours without dithering
// hands it each distinct colour once: the same bytes, slower, and the
// reference the faster way is checked against.
Outcome<ColourReduction> ReduceColoursInPictureOrder(const Image& image, int maxColours, double dither);

// ReduceColours as a project's pictures marked "reduce" need it: the
// reduced picture alone, without the figures nobody sees.
PictureOutcome ReducedPicture(const Image& image, int maxColours, double dither);

// "Reduced from 4399 to 112 colours: ΔE2000 mean 1.84, max 9.20"
std::string ReductionSummary(const ColourReduction& reduction);
