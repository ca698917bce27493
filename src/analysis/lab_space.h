#pragma once

#include "analysis/colour_difference.h"
#include "analysis/lab_transform.h"
#include "palette/palette_edits.h"

// CIE Lab (D50) as a space for the palette's gradients: to it by the
// analysis's converter, back to sRGB by Little CMS, rounded to the nearest
// colour and clipped to sRGB where a mix falls outside it. Throws
// std::runtime_error when Little CMS cannot build its transforms.
class LabSpace : public ColourSpace {
public:
    LabSpace();

    std::array<double, 3> From(RGB colour) const override;
    RGB To(const std::array<double, 3>& value) const override;

private:
    LabConverter toLab_;
    LabTransform fromLab_;
};
