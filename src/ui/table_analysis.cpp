/*
 * Turns the results of the analysis code into the texts the window shows: cell and pixel tips,
 * one-line summaries, the full report and the comparison. The functions read g_Palette, and the
 * report also the two imported bitmaps, at the moment of the call and keep nothing. A text
 * therefore goes stale when the palette changes, and the caller has to ask for it again.
 */
#include "ui/table_analysis.h"

#include "analysis/cell_inspector.h"
#include "analysis/quality_report.h"
#include "analysis/table_compare.h"
#include "analysis/table_quality.h"
#include "app/globals.h"
#include "bmp/image.h"
#include "ui/prompts.h"


namespace {

std::string PixelEntryLine(TableKind kind, RGB colour)
{
    if (kind == TableKind::BigFade) {
        const std::uint8_t entry = g_Palette.FindBigFadeColor(colour);
        // An entry outside 0-111 means no big fade colour matched; its number is still shown,
        // because that is what gets written.
        if (entry >= kBigFadeColours)
            return "none of 0-111 holds this colour; Generate BigFade writes " + std::to_string(entry);
        return std::to_string(entry) + ", which Generate BigFade writes";
    }
    const std::uint8_t entry = g_Palette.FindSkyColor(colour);
    // The sky table holds offsets from the sky range, as Generate Sky writes them.
    const int byte = static_cast<std::uint8_t>(entry - kSkyFirstEntry);
    // The subtraction above wraps in a byte: entry 120 gives 8, while entry 0, below the range,
    // gives 144.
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
    // An inspection without a result becomes an empty string, so there is no tip text.
    return inspection ? QString::fromStdString(InspectionText(*inspection)) : QString();
}

QString BitmapPixelTip(TableKind kind, const Image& bitmap, QPoint pixel)
{
    const TableShape shape = ShapeOf(kind);
    // The pixel must lie inside both the bitmap and the table's shape, since the two may differ in
    // size; this has to come before the pixel is read.
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= std::min(bitmap.Width(), shape.width) ||
        pixel.y() >= std::min(bitmap.Height(), shape.height))
        return {};
    const RGB colour = RgbOf(bitmap.Pixel(pixel.x(), pixel.y()));
    // Counted in table rows, not bitmap rows, so that the position names the table cell: in a
    // table 256 wide, pixel (3, 2) is offset 515.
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

QString WindowPaletteCheckLine(std::uint8_t opacity)
{
    return QString::fromStdString(PaletteCheckLine(CheckPaletteAndItsTables(g_Palette, opacity)));
}

QString WindowQualityReport(std::uint8_t opacity, const std::string& paletteName)
{
    // The bitmaps are only lent as plain pointers; the globals keep ownership, and an empty one
    // gives null.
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
