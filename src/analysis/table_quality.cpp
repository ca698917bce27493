/*
 * Measures how far the stored bytes of a palette-derived table lie from the targets their
 * generator aimed at. MeasureTable checks the kind and size, then builds a CellDistances, whose
 * constructor walks the table once and recomputes each cell's target. ΔE is the costly part, so
 * cells are sorted by a packed number, equal pairs of shown colour and byte fall together, and
 * each distinct pair is measured once. The counts, means, maxima and worst cells are then read
 * from that one object, and QualitySummaryLine turns the result into text.
 */
#include "analysis/table_quality.h"

#include "analysis/colour_difference.h"
#include "analysis/pair_differences.h"
#include "analysis/sort_by_key.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <stdexcept>

namespace {

// Cannot clash with a real pair number, which is below the table's cell count.
constexpr std::uint32_t kNoPair = 0xFFFFFFFF;

// A cell's shown target and stored byte as one number: red, green and blue
// above the byte.
std::uint32_t PairKey(RGB shown, std::uint8_t byte)
{
    // Red 1, green 2, blue 3 with byte 4 gives 0x01020304. Each channel is widened to 32 unsigned
    // bits before its shift, because a byte would otherwise be promoted to int and red could reach
    // the sign bit.
    return std::uint32_t(shown.r) << 24 | std::uint32_t(shown.g) << 16 | std::uint32_t(shown.b) << 8 | byte;
}

RGB ShownOf(std::uint32_t key)
{
    // The casts cut off the channels above: 0x01020304 >> 16 is 0x0102, of which green keeps 0x02.
    return RGB{std::uint8_t(key >> 24), std::uint8_t(key >> 16), std::uint8_t(key >> 8)};
}

std::uint8_t ByteOf(std::uint32_t key)
{
    return static_cast<std::uint8_t>(key);
}

// A cell to be measured: its pair key above its offset.
std::uint64_t KeyedCell(std::uint32_t key, std::size_t offset)
{
    // The offset must fit in 32 bits, or it would spill into the key.
    return std::uint64_t(key) << 32 | offset;
}

// The distinct pairs of shown target and stored byte among a table's cells.
// Many cells share one (repeated palette colours, alpha blocks of one effect
// colour), and each pair needs its ΔE only once.
struct DistinctPairs {
    // The same index in both vectors means the same pair, so they must grow together.
    std::vector<RGB> shown; // by pair
    std::vector<std::uint8_t> bytes;
};

// The pairs of the keyed cells, sorted by key, numbered in that order into
// pairOfCell.
DistinctPairs PairsOfCells(std::span<const std::uint64_t> keyedCells, std::span<std::uint32_t> pairOfCell)
{
    DistinctPairs pairs;
    // Room for the worst case, in which no two cells share a pair.
    pairs.shown.reserve(keyedCells.size());
    pairs.bytes.reserve(keyedCells.size());
    std::uint32_t previous = 0;
    for (const std::uint64_t keyed : keyedCells) {
        const std::uint32_t key = static_cast<std::uint32_t>(keyed >> 32);
        // The emptiness test opens the first pair, not the value of previous: its starting 0 is
        // also the valid key of black with byte 0. Comparing neighbours is enough because equal
        // keys lie side by side.
        if (pairs.shown.empty() || key != previous) {
            pairs.shown.push_back(ShownOf(key));
            pairs.bytes.push_back(ByteOf(key));
            previous = key;
        }
        // The cast keeps the lower half, which is the cell's offset. Keys 5, 5, 9 get the pair
        // numbers 0, 0, 1. Cells that are not in keyedCells keep what the caller put there.
        pairOfCell[static_cast<std::uint32_t>(keyed)] = static_cast<std::uint32_t>(pairs.shown.size() - 1);
    }
    return pairs;
}

// ΔE of every pair.
std::vector<double> PairDeltaE(const DistinctPairs& pairs, const std::array<LabColour, kPaletteEntries>& paletteLab,
                               const LabConverter& converter)
{
    // The callback fills one run of pairs starting at first. Shown colours are converted there,
    // while stored ones are looked up by byte among the palette's Lab colours, converted once
    // beforehand.
    return DeltaE2000OfPairs(pairs.shown.size(),
                             [&](std::size_t first, std::span<LabColour> shown, std::span<LabColour> stored) {
                                 converter.ToLab(std::span(pairs.shown).subspan(first, shown.size()), shown);
                                 for (std::size_t i = 0; i < stored.size(); ++i)
                                     stored[i] = paletteLab[pairs.bytes[first + i]];
                             });
}

// The per-cell figures of a whole table. A cell's ΔE is its pair's; a cell
// whose shown target is its stored colour has no pair and ΔE 0.
class CellDistances {
public:
    CellDistances(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                  const TableSettings& settings, const LabConverter& converter);

    std::size_t Cells() const { return squared_.size(); }
    std::int32_t Squared(std::size_t cell) const { return squared_[cell]; }
    double DeltaE(std::size_t cell) const
    {
        // The marker has to be tested before it is used as an index, since it lies far beyond the
        // end of pairDeltaE_.
        return pairOfCell_[cell] == kNoPair ? 0.0 : pairDeltaE_[pairOfCell_[cell]];
    }
    std::span<const std::int32_t> AllSquared() const { return squared_; }

private:
    // Measured from the unclamped target, unlike ΔE. A target outside the colour cube can
    // therefore have ΔE 0 here and still a squared distance above 0.
    std::vector<std::int32_t> squared_;
    std::vector<std::uint32_t> pairOfCell_;
    std::vector<double> pairDeltaE_;
};

CellDistances::CellDistances(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                             const TableSettings& settings, const LabConverter& converter)
    : squared_(table.size()),
      pairOfCell_(table.size())
{
    const TableDescriptor& described = Describe(kind);
    const std::size_t width = static_cast<std::size_t>(described.shape.width);
    std::vector<std::uint64_t> keyedCells;
    keyedCells.reserve(table.size());
    // Only the outer loop tests for the end of the table, so the table must consist of whole rows;
    // MeasureTable's size check sees to that before constructing this.
    for (std::size_t y = 0, offset = 0; offset < table.size(); ++y) {
        for (std::size_t x = 0; x < width; ++x, ++offset) {
            const Target target = described.target(palette, x, y, settings);
            const RGB shown = ClampedTarget(target);
            squared_[offset] = SquaredDistance(target, palette.entries[table[offset]]);
            if (palette.entries[table[offset]] == shown)
                pairOfCell_[offset] = kNoPair;
            else
                keyedCells.push_back(KeyedCell(PairKey(shown, table[offset]), offset));
        }
    }
    // PairsOfCells compares each key with the one before only, so without this sort a pair met
    // again later would get a second number and be measured twice.
    SortByUpperHalf(keyedCells);
    const DistinctPairs pairs = PairsOfCells(keyedCells, pairOfCell_);
    std::array<LabColour, kPaletteEntries> paletteLab;
    converter.ToLab(palette.entries, paletteLab);
    pairDeltaE_ = PairDeltaE(pairs, paletteLab, converter);
}

// Ranks offsets and puts only the first count in order, leaving the rest unsorted before they are
// cut off. Falling back to the offset leaves no ties, so equal tables give the same list.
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

// The cells' ΔE summed cell by cell in table order, as the figure has always
// been, over the cells.
double MeanDeltaE(const CellDistances& distances)
{
    // Weighting each pair's ΔE by its number of cells would need fewer additions but could round
    // differently in the last bits.
    double sum = 0;
    for (std::size_t cell = 0; cell < distances.Cells(); ++cell)
        sum += distances.DeltaE(cell);
    return sum / double(distances.Cells());
}

} // namespace

TableQuality MeasureTable(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                          const TableSettings& settings)
{
    // The temporary converter lives until the call has returned, so the other overload may hold it
    // by reference.
    return MeasureTable(kind, palette, table, settings, LabConverter());
}

TableQuality MeasureTable(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                          const TableSettings& settings, const LabConverter& converter)
{
    const TableDescriptor& described = Describe(kind);
    // The size check also protects what follows: the row walk relies on whole rows, and the means
    // and max_element on there being at least one cell.
    if (!described.MadeFromPalette() || table.size() != described.Bytes())
        throw std::invalid_argument("MeasureTable takes a whole fade, ghost, cliff or alpha table");
    CellDistances distances(kind, palette, table, settings, converter);

    TableQuality quality;
    quality.kind = kind;
    quality.opacity = settings.opacity;
    quality.cells = table.size();
    const std::span<const std::int32_t> squared = distances.AllSquared();
    quality.exactCells = static_cast<std::size_t>(std::count(squared.begin(), squared.end(), 0));
    // The 0.0 makes the sum run in double. Starting from an int 0 would sum in int, which 65536
    // cells averaging 32768 would already overflow.
    quality.meanSquaredDistance = std::accumulate(squared.begin(), squared.end(), 0.0) / double(quality.cells);
    quality.maxSquaredDistance = *std::max_element(squared.begin(), squared.end());
    quality.meanDeltaE = MeanDeltaE(distances);
    for (std::size_t cell = 0; cell < quality.cells; ++cell)
        quality.maxDeltaE = std::max(quality.maxDeltaE, distances.DeltaE(cell));
    const int width = described.shape.width;
    // An offset splits into column and row: in a table 256 wide, 3272 is column 200 of row 12, as
    // 12 * 256 + 200 = 3272.
    for (const std::uint32_t offset : WorstCells(distances))
        quality.worst.push_back(*InspectCell(kind, palette, table, static_cast<int>(offset % width),
                                             static_cast<int>(offset / width), settings, converter));
    return quality;
}

std::string QualitySummaryLine(const TableQuality& quality)
{
    char share[32];
    std::snprintf(share, sizeof share, "%.1f", 100.0 * quality.ExactShare());
    std::string line = std::string(Describe(quality.kind).title) + ": " + std::to_string(quality.cells) + " cells, " +
                       share + " % exact, ΔE2000 mean " + DeltaEText(quality.meanDeltaE) + ", max " +
                       DeltaEText(quality.maxDeltaE);
    // The front of worst is the cell with maxDeltaE, as ΔE is the first ranking key. When the
    // maximum is 0 no cell stands out, so no position is named.
    if (!quality.worst.empty() && quality.maxDeltaE > 0)
        line += " at " + quality.worst.front().position;
    return line;
}
