#include "analysis/quality_report.h"

#include "analysis/cell_targets.h"
#include "palette/color_search.h"

#include <array>

QualityReport MakeQualityReport(const CPalette& palette, std::uint8_t opacity, const CheckBitmaps& bitmaps)
{
    const NearestColorSearch search(palette.Bytes());
    QualityReport report;
    report.opacity = opacity;
    std::vector<std::vector<std::uint8_t>> tables;
    for (const TableKind kind : kPaletteTableKinds) {
        tables.push_back(RegenerateTable(kind, palette, opacity, search));
        report.tables.push_back(MeasureTable(kind, palette, tables.back(), opacity));
    }
    static_assert(kPaletteTableKinds[0] == TableKind::Fade && kPaletteTableKinds[1] == TableKind::Ghost &&
                  kPaletteTableKinds[2] == TableKind::Cliff);
    const std::array<std::span<const std::uint8_t>, 3> usedBy{tables[0], tables[1], tables[2]};
    report.check = CheckPalette(palette, usedBy, bitmaps);
    return report;
}
