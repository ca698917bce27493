#include "analysis/nearest_in_lab.h"

#include <algorithm>
#include <cmath>

double SquaredLabDistance(const LabColour& x, const LabColour& y)
{
    return (x.L - y.L) * (x.L - y.L) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b);
}

NearestInLab::NearestInLab(std::vector<LabColour> colours) : colours_(std::move(colours)), neighbours_(colours_.size())
{
    for (std::size_t from = 0; from < colours_.size(); ++from) {
        for (std::size_t to = 0; to < colours_.size(); ++to)
            if (to != from)
                neighbours_[from].emplace_back(std::sqrt(SquaredLabDistance(colours_[from], colours_[to])), to);
        std::sort(neighbours_[from].begin(), neighbours_[from].end());
    }
}

std::size_t NearestInLab::Find(const LabColour& colour, std::size_t guess) const
{
    std::size_t best = guess;
    double bestDistance = SquaredLabDistance(colour, colours_[guess]);
    const double fromGuess = std::sqrt(bestDistance);
    // A colour nearer than the best so far lies within the guess's distance
    // plus the best's of the guess, a little beyond so that no rounding of
    // the roots leaves out a colour exactly as near; the reach shrinks as
    // the best comes nearer.
    const auto reachFor = [&](double distance) { return (fromGuess + std::sqrt(distance)) * (1 + 1e-9) + 1e-9; };
    double reach = reachFor(bestDistance);
    for (const auto& [apart, place] : neighbours_[guess]) {
        if (apart > reach)
            break;
        const double distance = SquaredLabDistance(colour, colours_[place]);
        if (distance < bestDistance || (distance == bestDistance && place < best)) {
            bestDistance = distance;
            best = place;
            reach = reachFor(distance);
        }
    }
    return best;
}

std::size_t NearestInLab::FindByScan(const LabColour& colour) const
{
    std::size_t best = 0;
    for (std::size_t place = 1; place < colours_.size(); ++place)
        if (SquaredLabDistance(colour, colours_[place]) < SquaredLabDistance(colour, colours_[best]))
            best = place;
    return best;
}
