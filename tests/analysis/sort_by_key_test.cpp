// The radix sort that groups pixels and cells by colour must order exactly
// as a plain stable sort on the upper halves does.

#include "analysis/sort_by_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Keys of the given upper halves above their positions, as the grouping
// builds them.
std::vector<std::uint64_t> KeysOf(const std::vector<std::uint32_t>& uppers)
{
    std::vector<std::uint64_t> keys(uppers.size());
    // The position in the lower half makes every key distinct, so two equal upper halves that
    // change places show up when the keys are compared. Upper half 7 at position 0 gives
    // 0x0000000700000000.
    for (std::size_t i = 0; i < uppers.size(); ++i)
        keys[i] = (std::uint64_t(uppers[i]) << 32) | i;
    return keys;
}

// Bits set in mask vary at random, and bits set in fixed are set in every value: mask 0xFF000000
// with fixed 0x00ABCDEF gives values that differ in the top byte alone. The seed fixes the
// sequence, so a row that fails will fail again.
std::vector<std::uint32_t> RandomUppers(std::size_t count, std::uint32_t mask, std::uint32_t fixed, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint32_t> uppers(count);
    for (std::uint32_t& upper : uppers)
        upper = (static_cast<std::uint32_t>(random()) & mask) | fixed;
    return uppers;
}

TEST(SortByUpperHalf, OrdersAsAStableSortOfTheUpperHalves)
{
    const struct {
        std::string name;
        std::vector<std::uint32_t> uppers;
    } rows[] = {
        {"none", {}},
        {"one", {7}},
        {"all alike", std::vector<std::uint32_t>(1000, 0xFF123456u)},
        {"two, reversed", {0xFF000002u, 0xFF000001u}},
        {"opaque colours", RandomUppers(200000, 0xFFFFFFu, 0xFF000000u, 1)},
        {"every alpha", RandomUppers(200000, 0xFFFFFFFFu, 0, 2)},
        {"alpha alone varies", RandomUppers(5000, 0xFF000000u, 0x00ABCDEFu, 3)},
        {"blue alone varies", RandomUppers(5000, 0xFFu, 0xFF000000u, 4)},
        {"a few bits across the bytes", RandomUppers(50000, 0x80402010u, 0x01010101u, 5)},
        {"few values, many repeats", RandomUppers(100000, 0x00030003u, 0xFF000000u, 6)},
        {"one value of the top digit", RandomUppers(30000, 0x0000FFFFu, 0xFFAA0000u, 7)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint64_t> sorted = KeysOf(row.uppers);
        // The copy is taken before the call because SortByUpperHalf reorders its argument in
        // place.
        std::vector<std::uint64_t> plain = sorted;
        SortByUpperHalf(sorted);
        // The comparison ignores the positions, so only the stability of this sort keeps equal
        // upper halves in ascending position. That is the order the radix sort has to match.
        std::stable_sort(plain.begin(), plain.end(),
                         [](std::uint64_t x, std::uint64_t y) { return (x >> 32) < (y >> 32); });
        EXPECT_EQ(sorted, plain);
    }
}

} // namespace
