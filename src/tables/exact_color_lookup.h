#pragma once

#include "bmp/image.h"
#include "palette/palette.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// Gives what CPalette::FindBigFadeColor and FindSkyColor give for their
// ranges (the lowest entry of first..last that equals the colour exactly,
// else the first colour key), with one hash lookup instead of a scan, so that
// a whole image can be looked up quickly.
class ExactColorLookup {
public:
    ExactColorLookup(const CPalette& palette, int first, int last);

    std::uint8_t Find(RGB rgb) const;

private:
    std::unordered_map<std::uint32_t, std::uint8_t> lowestIndexOf_;
    std::uint8_t notFound_;
};

// One byte per pixel of image, row by row from the top: the entry of
// first..last that holds the pixel's red, green and blue, else the palette's
// first colour key.
std::vector<std::uint8_t> LookUpPixels(const Image& image, const CPalette& palette, int first, int last);
