#pragma once

#include "analysis/colour_difference.h"

#include <cstddef>
#include <utility>
#include <vector>

// The squared Euclidean distance of two Lab colours.
double SquaredLabDistance(const LabColour& x, const LabColour& y);

// Finds, among a few colours in Lab, the nearest to a colour by Euclidean
// distance, with exactly a plain scan's answer (of equally near colours
// the first), faster when a good first guess is known: each colour keeps
// the others from the nearest to the farthest, and only those within the
// guess's distance plus the best's so far of it can be nearer (the
// triangle inequality).
class NearestInLab {
public:
    explicit NearestInLab(std::vector<LabColour> colours);

    std::size_t Find(const LabColour& colour, std::size_t guess) const;
    // The plain scan over every colour, the reference Find is checked against.
    std::size_t FindByScan(const LabColour& colour) const;

private:
    std::vector<LabColour> colours_;
    // For each colour, the others' distances from it and places, nearest first.
    std::vector<std::vector<std::pair<double, std::size_t>>> neighbours_;
};
