#pragma once

#include "analysis/palette_check.h"
#include "analysis/table_quality.h"
#include "palette/palette.h"

#include <cstdint>
#include <string>
#include <vector>

// The quality of every palette-derived table (fade, ghost at the given
// opacity, cliff, alpha towards the given effect colours) as the generators
// make them from the palette, and the palette check, whose unused entries
// are those of the fade, ghost and cliff tables.
struct QualityReport {
    std::uint8_t opacity = 0;
    std::vector<TableQuality> tables; // in the order of the table kinds
    PaletteCheck check;
};

// Builds the tables in memory with the generators' own search and measures
// them. Changes no table, palette or file.
QualityReport MakeQualityReport(const CPalette& palette, const TableSettings& settings,
                                const CheckBitmaps& bitmaps = {});

// The palette check alone, its unused entries those of the fade, ghost (at
// opacity) and cliff tables the palette gives, as MakeQualityReport checks it.
PaletteCheck CheckPaletteAndItsTables(const CPalette& palette, std::uint8_t opacity, const CheckBitmaps& bitmaps = {});

// The whole report for people; paletteName heads it.
std::string QualityReportText(const QualityReport& report, const std::string& paletteName);
// The palette check on one line: "Palette check: 1 duplicate entry, every
// entry used by fade, ghost or cliff, no near-duplicate pairs (ΔE2000 below 1.00)."
std::string PaletteCheckLine(const PaletteCheck& check);
// A near-duplicate pair's ΔE with the given decimals, or with as many more as
// it takes not to round up to kNearDuplicateDeltaE, the figure the pair lies
// below: 0.9965 is "0.997" with 2 decimals, never "1.00".
std::string NearDuplicateDeltaEText(double deltaE, int decimals);
// The same figures as one JSON object.
std::string QualityReportJson(const QualityReport& report, const std::string& paletteName);
