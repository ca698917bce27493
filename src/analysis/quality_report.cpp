/*
 * Regenerates the palette-derived tables in memory, measures each one and passes the fade, ghost
 * and cliff bytes on to the palette check. Both entry points fill an array indexed by table kind
 * and end in CheckAgainst, so a full report and a lone check find unused entries the same way.
 */
#include "analysis/quality_report.h"

#include "analysis/cell_targets.h"
#include "analysis/colour_difference.h"
#include "palette/colour_search.h"

#include <array>

namespace {

// The tables whose unused entries count.
constexpr TableKind kCheckedKinds[] = {TableKind::Fade, TableKind::Ghost, TableKind::Cliff};

// The palette-derived tables, each at its kind's place.
using PaletteTables = std::array<std::vector<std::uint8_t>, kTableKindCount>;

// The slots of kCheckedKinds must be filled beforehand: an empty one names no entry, so entries
// that only its table uses would count as unused.
PaletteCheck CheckAgainst(const CPalette& palette, const PaletteTables& tables, const CheckBitmaps& bitmaps)
{
    std::array<std::span<const std::uint8_t>, std::size(kCheckedKinds)> usedBy;
    for (std::size_t i = 0; i < usedBy.size(); ++i)
        usedBy[i] = tables[static_cast<std::size_t>(kCheckedKinds[i])];
    return CheckPalette(palette, usedBy, bitmaps);
}

} // namespace

QualityReport MakeQualityReport(const CPalette& palette, const TableSettings& settings, const CheckBitmaps& bitmaps)
{
    const NearestColourSearch search(palette.Bytes());
    const LabConverter converter;
    QualityReport report;
    report.opacity = settings.opacity;
    PaletteTables tables;
    for (const TableDescriptor& described : TableKinds()) {
        if (!described.MadeFromPalette())
            continue;
        // The bytes stay in their slot after measuring, for CheckAgainst to read after the loop.
        std::vector<std::uint8_t>& table = tables[static_cast<std::size_t>(described.kind)];
        table = described.Regenerate(palette, settings, search);
        report.tables.push_back(MeasureTable(described.kind, palette, table, settings, converter));
    }
    report.check = CheckAgainst(palette, tables, bitmaps);
    return report;
}

PaletteCheck CheckPaletteAndItsTables(const CPalette& palette, std::uint8_t opacity, const CheckBitmaps& bitmaps)
{
    const NearestColourSearch search(palette.Bytes());
    PaletteTables tables;
    // Alpha is not among these kinds, so the effect colours can be left out of the settings.
    for (const TableKind kind : kCheckedKinds)
        tables[static_cast<std::size_t>(kind)] = RegenerateTable(kind, palette, TableSettings{opacity}, search);
    return CheckAgainst(palette, tables, bitmaps);
}
