#pragma once

#include "bmp/image.h"

#include <cstdint>
#include <string>
#include <vector>

// What the BigFade and sky imports share: their outcome, and how they find
// an image's colours.

enum class ImportResult { RejectedForSize, TooManyColours, TooFewColours, Accepted };

// The result of an import, for the window to show in boxes and the command
// line to print.
struct ImportOutcome {
    ImportResult result = ImportResult::RejectedForSize;
    int colourCount = 0; // distinct colours found; 0 after a size rejection
    std::string message; // why the image was rejected; empty when accepted
    std::string warning; // a note on an accepted image, or empty
};

// The distinct pixel values of image (alpha included) in the order first met
// column by column: x from the left, and within each column y from the top.
std::vector<std::uint32_t> DistinctColoursByColumn(const Image& image);

// The rejection of an image that is not width x height.
ImportOutcome WrongSizeOutcome(int width, int height);

// "Bitmap contains too many colors! Max. amount of colors is N!"
std::string TooManyColoursMessage(int maximum);
