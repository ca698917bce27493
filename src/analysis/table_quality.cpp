#include "analysis/table_quality.h"

#include "analysis/color_difference.h"
#include "analysis/parallel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <numeric>
#include <stdexcept>

namespace {

constexpr std::uint32_t kNoPair = 0xFFFFFFFF;

// A cell's shown target and stored byte as one number: red, green and blue
// above the byte.
std::uint32_t PairKey(RGB shown, std::uint8_t byte)
{
    return std::uint32_t(shown.r) << 24 | std::uint32_t(shown.g) << 16 | std::uint32_t(shown.b) << 8 | byte;
}

RGB ShownOf(std::uint32_t key)
{
    return RGB{std::uint8_t(key >> 24), std::uint8_t(key >> 16), std::uint8_t(key >> 8)};
}

std::uint8_t ByteOf(std::uint32_t key)
{
    return static_cast<std::uint8_t>(key);
}

// The distinct pairs of shown target and stored byte among a table's cells.
// Many cells share one (repeated palette colours, alpha blocks of one effect
// colour), and each pair needs its ΔE only once.
class DistinctPairs {
public:
    explicit DistinctPairs(std::size_t most)
        : slots_(std::bit_ceil(std::max<std::size_t>(2 * most, 16)), kEmpty),
          mask_(slots_.size() - 1)
    {
        shown_.reserve(most);
        bytes_.reserve(most);
    }

    // The table is larger than the caches, so a lookup asks for its slot a
    // few cells ahead.
    void Prefetch(std::uint32_t key) const { __builtin_prefetch(&slots_[FirstSlot(key)]); }

    // The index of the pair, taken in as a new one when it is not there yet.
    std::uint32_t IndexOf(std::uint32_t key)
    {
        for (std::size_t slot = FirstSlot(key);; slot = (slot + 1) & mask_) {
            if (slots_[slot] == kEmpty) {
                const std::uint32_t pair = static_cast<std::uint32_t>(shown_.size());
                slots_[slot] = std::uint64_t(key) << 32 | pair;
                shown_.push_back(ShownOf(key));
                bytes_.push_back(::ByteOf(key));
                return pair;
            }
            if (slots_[slot] >> 32 == key)
                return static_cast<std::uint32_t>(slots_[slot]);
        }
    }

    std::size_t Count() const { return shown_.size(); }
    std::span<const RGB> Shown() const { return shown_; }
    std::uint8_t ByteOf(std::size_t pair) const { return bytes_[pair]; }

private:
    // A slot holds a pair's key above its index; no index reaches 2^32 - 1.
    static constexpr std::uint64_t kEmpty = ~std::uint64_t(0);

    std::size_t FirstSlot(std::uint32_t key) const { return (key * 0x9E3779B1u) & mask_; }

    std::vector<std::uint64_t> slots_;
    std::size_t mask_;
    std::vector<RGB> shown_; // by pair
    std::vector<std::uint8_t> bytes_;
};

// How many cells ahead a pair's slot is asked for.
constexpr std::size_t kPrefetchDistance = 16;

// Pairs converted to Lab at a time: few enough to stay in the first-level cache.
constexpr std::size_t kPairsPerBlock = 256;

// ΔE of every pair, each thread taking a slice, block by block.
std::vector<double> PairDeltaE(const DistinctPairs& pairs, const std::array<LabColour, kPaletteEntries>& paletteLab,
                               const LabConverter& converter)
{
    std::vector<double> deltaE(pairs.Count());
    const std::size_t slices = WorkerCount();
    ParallelFor(slices, [&](std::size_t k) {
        const Slice slice = SliceOf(pairs.Count(), slices, k);
        std::array<LabColour, kPairsPerBlock> shownLab;
        for (std::size_t begin = slice.begin; begin < slice.end; begin += kPairsPerBlock) {
            const std::size_t count = std::min(kPairsPerBlock, slice.end - begin);
            converter.ToLab(pairs.Shown().subspan(begin, count), shownLab);
            for (std::size_t pair = begin; pair < begin + count; ++pair)
                deltaE[pair] = DeltaE2000(shownLab[pair - begin], paletteLab[pairs.ByteOf(pair)]);
        }
    });
    return deltaE;
}

// The per-cell figures of a whole table. A cell's ΔE is its pair's; a cell
// whose shown target is its stored colour has no pair and ΔE 0.
class CellDistances {
public:
    CellDistances(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table, std::uint8_t opacity,
                  const LabConverter& converter);

    std::size_t Cells() const { return squared_.size(); }
    std::int32_t Squared(std::size_t cell) const { return squared_[cell]; }
    double DeltaE(std::size_t cell) const
    {
        return pairOfCell_[cell] == kNoPair ? 0.0 : pairDeltaE_[pairOfCell_[cell]];
    }
    std::span<const std::int32_t> AllSquared() const { return squared_; }

private:
    std::vector<std::int32_t> squared_;
    std::vector<std::uint32_t> pairOfCell_;
    std::vector<double> pairDeltaE_;
};

CellDistances::CellDistances(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                             std::uint8_t opacity, const LabConverter& converter)
    : squared_(table.size()),
      pairOfCell_(table.size())
{
    const TableDescriptor& described = Describe(kind);
    const std::size_t width = static_cast<std::size_t>(described.shape.width);
    // First every cell's key, then its pair, so that the pairs' slots can be
    // asked for ahead.
    std::vector<std::uint32_t>& keyOfCell = pairOfCell_;
    for (std::size_t y = 0, offset = 0; offset < table.size(); ++y) {
        for (std::size_t x = 0; x < width; ++x, ++offset) {
            const Target target = described.target(palette, x, y, opacity);
            squared_[offset] = SquaredDistance(target, palette.entries[table[offset]]);
            keyOfCell[offset] = PairKey(ClampedTarget(target), table[offset]);
        }
    }
    DistinctPairs pairs(table.size());
    for (std::size_t cell = 0; cell < table.size(); ++cell) {
        if (cell + kPrefetchDistance < table.size())
            pairs.Prefetch(keyOfCell[cell + kPrefetchDistance]);
        const std::uint32_t key = keyOfCell[cell];
        pairOfCell_[cell] = palette.entries[ByteOf(key)] == ShownOf(key) ? kNoPair : pairs.IndexOf(key);
    }
    std::array<LabColour, kPaletteEntries> paletteLab;
    converter.ToLab(palette.entries, paletteLab);
    pairDeltaE_ = PairDeltaE(pairs, paletteLab, converter);
}

std::vector<std::uint32_t> WorstCells(const CellDistances& distances)
{
    std::vector<std::uint32_t> cells(distances.Cells());
    std::iota(cells.begin(), cells.end(), 0u);
    const std::size_t count = std::min(kWorstCellCount, cells.size());
    std::partial_sort(cells.begin(), cells.begin() + count, cells.end(), [&](std::uint32_t x, std::uint32_t y) {
        const double deltaEx = distances.DeltaE(x);
        const double deltaEy = distances.DeltaE(y);
        if (deltaEx != deltaEy)
            return deltaEx > deltaEy;
        if (distances.Squared(x) != distances.Squared(y))
            return distances.Squared(x) > distances.Squared(y);
        return x < y;
    });
    cells.resize(count);
    return cells;
}

} // namespace

TableQuality MeasureTable(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                          std::uint8_t opacity)
{
    return MeasureTable(kind, palette, table, opacity, LabConverter());
}

TableQuality MeasureTable(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                          std::uint8_t opacity, const LabConverter& converter)
{
    if (!IsMadeFromPalette(kind) || table.size() != ShapeOf(kind).Bytes())
        throw std::invalid_argument("MeasureTable takes a whole fade, ghost, cliff or alpha table");
    const CellDistances distances(kind, palette, table, opacity, converter);

    TableQuality quality;
    quality.kind = kind;
    quality.opacity = opacity;
    quality.cells = table.size();
    const std::span<const std::int32_t> squared = distances.AllSquared();
    quality.exactCells = static_cast<std::size_t>(std::count(squared.begin(), squared.end(), 0));
    quality.meanSquaredDistance = std::accumulate(squared.begin(), squared.end(), 0.0) / double(quality.cells);
    quality.maxSquaredDistance = *std::max_element(squared.begin(), squared.end());
    // Summed cell by cell in table order, as the figure has always been.
    double deltaESum = 0;
    for (std::size_t cell = 0; cell < quality.cells; ++cell) {
        deltaESum += distances.DeltaE(cell);
        quality.maxDeltaE = std::max(quality.maxDeltaE, distances.DeltaE(cell));
    }
    quality.meanDeltaE = deltaESum / double(quality.cells);
    const int width = ShapeOf(kind).width;
    for (const std::uint32_t offset : WorstCells(distances))
        quality.worst.push_back(*InspectCell(kind, palette, table, static_cast<int>(offset % width),
                                             static_cast<int>(offset / width), opacity, converter));
    return quality;
}

std::string QualitySummaryLine(const TableQuality& quality)
{
    char share[32];
    std::snprintf(share, sizeof share, "%.1f", 100.0 * quality.ExactShare());
    std::string line = std::string(TableKindTitle(quality.kind)) + ": " + std::to_string(quality.cells) + " cells, " +
                       share + " % exact, ΔE2000 mean " + DeltaEText(quality.meanDeltaE) + ", max " +
                       DeltaEText(quality.maxDeltaE);
    if (!quality.worst.empty() && quality.maxDeltaE > 0)
        line += " at " + quality.worst.front().position;
    return line;
}
