#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The vector scans behind NearestColourSearch. A scan visits a list of
// palette entries and returns the smallest key 256 * squared distance +
// index: the distance of the nearest listed entries in the upper bits, the
// lowest index among them in the low byte. The bound and the answer for
// "nothing near enough" are the caller's business.

// Every target component in -kScanTargetLimit..kScanTargetLimit keeps the
// scaled differences within 16 bits (16 * (1024 + 255) < 2^15) and the keys
// within 31 (256 * 3 * 1279^2 + 255 < 2^31).
inline constexpr std::int32_t kScanTargetLimit = 1024;

// Eight entries as the scans read them: red and green as the two 16-bit
// halves of one lane, blue alone in the lower half of another, each times 16
// so that squaring a difference of lanes yields 256 times the squared
// distance and leaves the key's low byte for the index.
struct alignas(32) EntryBlock {
    std::array<std::uint32_t, 8> redGreen;
    std::array<std::uint32_t, 8> blue;
    std::array<std::uint32_t, 8> index;
};

// Appends the given entries of the 768-byte palette as blocks, the last one
// filled up by repeating the first entry (a repeat cannot change a minimum).
// Returns how many blocks were appended.
std::size_t AppendEntryBlocks(const std::uint8_t* palette, std::span<const std::uint8_t> indices,
                              std::vector<EntryBlock>& blocks);

using NearestKeyScan = std::uint32_t (*)(std::span<const EntryBlock> blocks, std::int32_t r, std::int32_t g,
                                         std::int32_t b);

inline std::int32_t KeyDistance(std::uint32_t key)
{
    return static_cast<std::int32_t>(key >> 8);
}
inline std::uint8_t KeyIndex(std::uint32_t key)
{
    return static_cast<std::uint8_t>(key & 0xff);
}

struct NamedScan {
    const char* name;
    NearestKeyScan scan;
};

// The scans this processor can run, slowest first; empty on processors
// without a vector scan.
const std::vector<NamedScan>& SupportedScans();

// The last of SupportedScans(), or null when there is none.
NearestKeyScan FastestScan();
