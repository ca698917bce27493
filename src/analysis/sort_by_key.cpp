/*
 * Runs a stable radix sort of up to three passes, at shifts 32, 43 and 54, each moving the keys
 * between two buffers of equal size.
 */
#include "analysis/sort_by_key.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr int kDigitBits = 11;

} // namespace

void SortByUpperHalf(std::vector<std::uint64_t>& keys)
{
    std::vector<std::uint64_t> spare(keys.size());
    for (int shift = 32; shift < 64; shift += kDigitBits) {
        const auto digit = [shift](std::uint64_t key) {
            return static_cast<std::size_t>(key >> shift & ((1u << kDigitBits) - 1));
        };
        std::array<std::uint32_t, (1u << kDigitBits) + 1> starts{};
        for (const std::uint64_t key : keys)
            ++starts[digit(key) + 1];
        // starts[0] is still 0 here, so a single non-zero count means that all keys share one
        // digit.
        if (std::count(starts.begin(), starts.end(), 0u) == static_cast<std::ptrdiff_t>(starts.size()) - 1)
            continue;
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const std::uint64_t key : keys)
            spare[starts[digit(key)]++] = key;
        keys.swap(spare);
    }
}
