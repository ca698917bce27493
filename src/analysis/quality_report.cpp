#include "analysis/quality_report.h"

#include "analysis/cell_targets.h"
#include "analysis/colour_difference.h"
#include "palette/colour_search.h"

#include <array>

namespace {

static_assert(kPaletteTableKinds[0] == TableKind::Fade && kPaletteTableKinds[1] == TableKind::Ghost &&
              kPaletteTableKinds[2] == TableKind::Cliff);

// The fade, ghost and cliff tables are the ones whose unused entries count.
constexpr std::size_t kCheckedTables = 3;

PaletteCheck CheckAgainst(const CPalette& palette, const std::vector<std::vector<std::uint8_t>>& tables,
                          const CheckBitmaps& bitmaps)
{
    const std::array<std::span<const std::uint8_t>, kCheckedTables> usedBy{tables[0], tables[1], tables[2]};
    return CheckPalette(palette, usedBy, bitmaps);
}

} // namespace

QualityReport MakeQualityReport(const CPalette& palette, std::uint8_t opacity, const CheckBitmaps& bitmaps)
{
    const NearestColourSearch search(palette.Bytes());
    const LabConverter converter;
    QualityReport report;
    report.opacity = opacity;
    std::vector<std::vector<std::uint8_t>> tables;
    for (const TableKind kind : kPaletteTableKinds) {
        tables.push_back(RegenerateTable(kind, palette, opacity, search));
        report.tables.push_back(MeasureTable(kind, palette, tables.back(), opacity, converter));
    }
    report.check = CheckAgainst(palette, tables, bitmaps);
    return report;
}

PaletteCheck CheckPaletteAndItsTables(const CPalette& palette, std::uint8_t opacity, const CheckBitmaps& bitmaps)
{
    const NearestColourSearch search(palette.Bytes());
    std::vector<std::vector<std::uint8_t>> tables;
    for (std::size_t i = 0; i < kCheckedTables; ++i)
        tables.push_back(RegenerateTable(kPaletteTableKinds[i], palette, opacity, search));
    return CheckAgainst(palette, tables, bitmaps);
}
