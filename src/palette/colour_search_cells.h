#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The colour cube 0..255 cut into 8 x 8 x 8 cells of 32 x 32 x 32 targets,
// each with the few palette entries that can be nearest to its targets.

inline constexpr int kCellShift = 5;
inline constexpr std::size_t kCellsPerAxis = 256 >> kCellShift;
inline constexpr std::size_t kCellCount = kCellsPerAxis * kCellsPerAxis * kCellsPerAxis;

inline bool InColourCube(std::int32_t r, std::int32_t g, std::int32_t b)
{
    return std::uint32_t(r) < 256 && std::uint32_t(g) < 256 && std::uint32_t(b) < 256;
}

// The cell of a target inside the cube.
inline std::size_t CellOf(std::int32_t r, std::int32_t g, std::int32_t b)
{
    return (std::size_t(r >> kCellShift) * kCellsPerAxis + std::size_t(g >> kCellShift)) * kCellsPerAxis +
           std::size_t(b >> kCellShift);
}

struct CellCandidates {
    std::vector<std::uint8_t> indices;                // every cell's list, one after another
    std::array<std::uint32_t, kCellCount + 1> starts; // where each list begins, and where the last ends

    std::span<const std::uint8_t> Of(std::size_t cell) const
    {
        return std::span(indices).subspan(starts[cell], starts[cell + 1] - starts[cell]);
    }
};

// For every cell, those of the given entries of the 768-byte palette that
// could be nearest to one of its targets, in the order given. An entry
// nearer than the cell's farthest reach from some entry is kept, so every
// entry tied for nearest to a target of the cell is in the cell's list.
CellCandidates FindCellCandidates(const std::uint8_t* palette, std::span<const std::uint8_t> indices);
