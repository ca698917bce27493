#pragma once

#include "base/rgb.h"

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

// Converts sRGB colours to CIELAB through Little CMS (the sRGB profile to the
// Lab profile, relative colorimetric). The transform keeps no cache, so
// several threads may convert through one converter at once. Throws
// std::runtime_error when Little CMS cannot build the transform.
class LabConverter {
public:
    LabConverter();
    ~LabConverter();
    LabConverter(const LabConverter&) = delete;
    LabConverter& operator=(const LabConverter&) = delete;

    LabColour ToLab(RGB colour) const;
    // Converts colours[i] into labs[i]; labs must be as long as colours. One
    // call for many colours costs far less than one call per colour.
    void ToLab(std::span<const RGB> colours, std::span<LabColour> labs) const;

private:
    void* context_;
    void* transform_;
};

// CIEDE2000 colour difference with the weights 1, 1, 1, by Little CMS.
double DeltaE2000(const LabColour& x, const LabColour& y);
