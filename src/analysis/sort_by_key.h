#pragma once

#include <cstdint>
#include <vector>

// Sorts keys by their upper 32 bits, keeping the order of keys that share
// them: 11 bits a pass from the lowest, so that the counts stay in the
// first-level cache, and a pass left out where every key has the same digit
// (an alpha byte, mostly). The keys read in order and are written in runs:
// on the hundreds of thousands of cells or pixels the analysis groups,
// several times faster than std::sort or a hash table, whose probes land
// anywhere.
void SortByUpperHalf(std::vector<std::uint64_t>& keys);
