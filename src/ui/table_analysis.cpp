#include "ui/table_analysis.h"

#include "analysis/cell_inspector.h"
#include "analysis/cell_targets.h"
#include "analysis/palette_check.h"
#include "analysis/quality_report.h"
#include "analysis/table_compare.h"
#include "analysis/table_quality.h"
#include "app/globals.h"
#include "bmp/image.h"
#include "palette/color_search.h"
#include "ui/prompts.h"

#include <array>
#include <numeric>

namespace {

// "no duplicate entries", "1 duplicate entry", "3 duplicate entries".
std::string Count(std::size_t count, const char* one, const char* many)
{
    return (count == 0 ? std::string("no") : std::to_string(count)) + " " + (count == 1 ? one : many);
}

std::string PixelEntryLine(TableKind kind, RGB colour)
{
    if (kind == TableKind::BigFade) {
        const std::uint8_t entry = g_Palette.FindBigFadeColor(colour);
        if (entry >= kBigFadeColours)
            return "none of 0-111 holds this colour; Generate BigFade writes " + std::to_string(entry);
        return std::to_string(entry) + ", which Generate BigFade writes";
    }
    const std::uint8_t entry = g_Palette.FindSkyColor(colour);
    // The sky table holds offsets from the sky range, as Generate Sky writes them.
    const int byte = static_cast<std::uint8_t>(entry - kSkyFirstEntry);
    if (entry < kSkyFirstEntry || entry >= kSkyFirstEntry + kSkyColours)
        return "none of 112-127 holds this colour; Generate Sky writes byte " + std::to_string(byte);
    return std::to_string(entry) + ", which Generate Sky writes as byte " + std::to_string(byte);
}

} // namespace

QString CellTip(TableKind kind, std::span<const std::uint8_t> table, QPoint cell, std::uint8_t opacity,
                const LabConverter& converter)
{
    const std::optional<CellInspection> inspection =
        InspectCell(kind, g_Palette, table, cell.x(), cell.y(), opacity, converter);
    return inspection ? QString::fromStdString(InspectionText(*inspection)) : QString();
}

QString BitmapPixelTip(TableKind kind, const Image& bitmap, QPoint pixel)
{
    const TableShape shape = ShapeOf(kind);
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= std::min(bitmap.Width(), shape.width) ||
        pixel.y() >= std::min(bitmap.Height(), shape.height))
        return {};
    const RGB colour = RgbOf(bitmap.Pixel(pixel.x(), pixel.y()));
    const std::size_t offset = static_cast<std::size_t>(pixel.y()) * shape.width + pixel.x();
    std::string text = std::string(TableKindTitle(kind)) + " bitmap, " + CellPositionText(kind, offset, 0) + "\n";
    text += "  colour:   " + ColourText(colour) + "\n";
    text += "  entry:    " + PixelEntryLine(kind, colour) + "\n";
    return QString::fromStdString(text);
}

QString QualityLine(TableKind kind, std::span<const std::uint8_t> table, std::uint8_t opacity)
{
    return QString::fromStdString(QualitySummaryLine(MeasureTable(kind, g_Palette, table, opacity)));
}

QString PaletteCheckLine(std::uint8_t opacity)
{
    const NearestColorSearch search(g_Palette.Bytes());
    const std::vector<std::uint8_t> fade = RegenerateTable(TableKind::Fade, g_Palette, opacity, search);
    const std::vector<std::uint8_t> ghost = RegenerateTable(TableKind::Ghost, g_Palette, opacity, search);
    const std::vector<std::uint8_t> cliff = RegenerateTable(TableKind::Cliff, g_Palette, opacity, search);
    const std::array<std::span<const std::uint8_t>, 3> usedBy{fade, ghost, cliff};
    const PaletteCheck check = CheckPalette(g_Palette, usedBy, {});
    const std::size_t unreachable =
        std::accumulate(check.duplicates.begin(), check.duplicates.end(), std::size_t(0),
                        [](std::size_t sum, const DuplicateGroup& group) { return sum + group.unreachable.size(); });
    std::string line = "Palette check: " + Count(unreachable, "duplicate entry", "duplicate entries") + ", ";
    line += check.unused.empty() ? std::string("every entry used by fade, ghost or cliff, ")
                                 : Count(check.unused.size(), "entry", "entries") + " unused by fade, ghost and cliff, ";
    line += Count(check.nearDuplicates.size(), "near-duplicate pair", "near-duplicate pairs") + " (ΔE2000 below " +
            DeltaEText(kNearDuplicateDeltaE) + ").";
    return QString::fromStdString(line);
}

QString WindowQualityReport(std::uint8_t opacity, const std::string& paletteName)
{
    const QualityReport report =
        MakeQualityReport(g_Palette, opacity, CheckBitmaps{g_BigFadeBitmap.get(), g_SkyBitmap.get()});
    return QString::fromStdString(QualityReportText(report, paletteName));
}

void ShowComparisonWithPalette(Prompts& prompts, TableKind kind, std::span<const std::uint8_t> table)
{
    const TableComparison comparison = CompareTable(kind, g_Palette, table, table.size(), std::nullopt);
    prompts.ShowText(QStringLiteral("%1 compared with the palette").arg(QString::fromLatin1(TableKindTitle(kind))),
                     QString::fromStdString(ComparisonText(comparison)));
}
