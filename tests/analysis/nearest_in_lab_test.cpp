/*
 * Compares a nearest colour search that starts from a guess with a plain scan of the same colours.
 * Whatever place the guess names, the answer must be the scan's, ties included.
 */
#include "analysis/nearest_in_lab.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Colours on a coarse grid, so that many lie at exactly equal distances.
LabColour GridColour(std::mt19937& random)
{
    std::uniform_int_distribution<int> step(0, 4);
    // Multiples of 25 are exact in a double, so equal distances compare as equal. The braces fix
    // the draws in left to right order.
    return {25.0 * step(random), 25.0 * step(random) - 50, 25.0 * step(random) - 50};
}

LabColour AnyColour(std::mt19937& random)
{
    std::uniform_real_distribution<double> lightness(0, 100);
    std::uniform_real_distribution<double> axis(-100, 100);
    return {lightness(random), axis(random), axis(random)};
}

TEST(NearestInLab, FindsWhatThePlainScanFindsFromAnyGuess)
{
    struct Row {
        std::string name;
        std::size_t colours;
        LabColour (*make)(std::mt19937&);
    };
    const Row rows[] = {{"16 colours", 16, AnyColour},
                        {"112 colours", 112, AnyColour},
                        {"one colour", 1, AnyColour},
                        {"grid with ties", 40, GridColour}};
    std::mt19937 random(11);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<LabColour> colours(row.colours);
        for (LabColour& colour : colours)
            colour = row.make(random);
        const NearestInLab nearest(colours);
        // Both bounds are included, hence the - 1. With 0 colours it would wrap round, so a row
        // needs at least one.
        std::uniform_int_distribution<std::size_t> anyPlace(0, row.colours - 1);
        for (int query = 0; query < 20000; ++query) {
            const LabColour colour = row.make(random);
            ASSERT_EQ(nearest.Find(colour, anyPlace(random)), nearest.FindByScan(colour));
        }
    }
}

} // namespace
