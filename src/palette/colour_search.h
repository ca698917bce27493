#pragma once

#include "palette/colour_search_cells.h"
#include "palette/colour_search_scans.h"
#include "palette/palette.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Answers many FindColor(palette, r, g, b, 0, 255) queries on one palette
// with exactly the plain scan's results, faster: a target inside the colour
// cube is compared only with its cell's candidates, any other target with
// every distinct colour, by a vector scan. Built once per palette from its
// own copy of the entries; a query allocates nothing.
class NearestColourSearch {
public:
    explicit NearestColourSearch(const std::uint8_t* palette);
    // As above with a given scan instead of the fastest; null leaves only
    // the plain scan. Lets every scan be checked against the plain one.
    NearestColourSearch(const std::uint8_t* palette, NearestKeyScan scan);

    std::uint8_t Find(std::int32_t r, std::int32_t g, std::int32_t b) const;

private:
    struct BlockRange {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    BlockRange AppendBlocks(std::span<const std::uint8_t> indices);

    std::array<std::uint8_t, kPaletteBytes> palette_;
    NearestKeyScan scan_;
    std::vector<EntryBlock> blocks_; // every distinct colour, then each cell's candidates
    BlockRange everyColour_;
    std::array<BlockRange, kCellCount> cells_;
};
