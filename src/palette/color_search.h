#pragma once

#include <cstdint>

// Answers many FindColor(palette, r, g, b, 0, 255) queries on one palette
// with exactly the plain scan's results, faster. Built once per palette; a
// query allocates nothing.
class NearestColorSearch {
public:
    explicit NearestColorSearch(const std::uint8_t* palette);

    std::uint8_t Find(std::int32_t r, std::int32_t g, std::int32_t b) const;

private:
    const std::uint8_t* palette_;
};
