/*
 * Turns the analysis of tables and imported bitmaps into texts for the window. The public
 * functions hand g_Palette as it stands to the analysis, some with the shared alpha_table_colours,
 * and CoreText makes a QString of the result; the tip for a bitmap pixel is put together here
 * instead, with PixelEntryLine for its last line. No result is kept between calls, so a text holds
 * only until the palette, table or bitmap changes.
 */
#include "ui/tabs/table_analysis.h"

#include "analysis/cell_inspector.h"
#include "analysis/quality_report.h"
#include "analysis/table_compare.h"
#include "analysis/table_quality.h"
#include "app/globals.h"
#include "bmp/image.h"
#include "tables/exact_colour_lookup.h"
#include "ui/prompts/core_texts.h"
#include "ui/prompts/prompts.h"

#include <QCoreApplication>

namespace {

// Qt's extraction tool cannot see a text that arrives in a variable, so callers mark their
// literals with QT_TRANSLATE_NOOP. The context there must equal the one here, or the lookup finds
// no translation.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TableAnalysis", text);
}

// The entry Generate looks a pixel's colour up as, and the byte it writes:
// an offset from the first entry of the kind's range.
QString PixelEntryLine(const TableDescriptor& table, RGB colour)
{
    const EntryRange range = table.bitmapEntries;
    const std::uint8_t entry = ExactColourLookup(g_Palette, range.first, range.Last()).Find(colour);
    // The cast keeps the difference within a byte. With a range from 32, entry 40 gives byte 8,
    // while entry 0, below the range, wraps from -32 to 224.
    const int byte = static_cast<std::uint8_t>(entry - range.first);
    // A range from entry 0 writes the entry itself, and the line names only it.
    const bool bytesAreEntries = range.first == 0;
    const QString title = QString::fromLatin1(table.title);
    // An entry outside the range tells that no entry of it has this colour; the byte is still
    // shown. Each arg call fills the lowest marker left, so the calls must keep the order of the
    // numbers in the text.
    if (!range.Holds(entry))
        return (bytesAreEntries ? Translated(QT_TRANSLATE_NOOP(
                                      "TableAnalysis", "none of %1-%2 holds this colour; Generate %3 writes %4"))
                                : Translated(QT_TRANSLATE_NOOP(
                                      "TableAnalysis", "none of %1-%2 holds this colour; Generate %3 writes byte %4")))
            .arg(range.first)
            .arg(range.Last())
            .arg(title)
            .arg(byte);
    if (bytesAreEntries)
        return Translated(QT_TRANSLATE_NOOP("TableAnalysis", "%1, which Generate %2 writes")).arg(entry).arg(title);
    return Translated(QT_TRANSLATE_NOOP("TableAnalysis", "%1, which Generate %2 writes as byte %3"))
        .arg(entry)
        .arg(title)
        .arg(byte);
}

} // namespace

QString CellTip(TableKind kind, std::span<const std::uint8_t> table, QPoint cell, std::uint8_t opacity,
                const LabConverter& converter)
{
    // No inspection for the cell becomes an empty string, which callers can take as no tip.
    const std::optional<CellInspection> inspection =
        InspectCell(kind, g_Palette, table, cell.x(), cell.y(), TableSettings{opacity, alpha_table_colours}, converter);
    return inspection ? CoreText(InspectionText(*inspection)) : QString();
}

QString BitmapPixelTip(TableKind kind, const Image& bitmap, QPoint pixel)
{
    const TableDescriptor& described = Describe(kind);
    const TableShape shape = described.shape;
    // Only pixels inside both the bitmap and the table's shape get a tip: over a table 256 wide, a
    // bitmap 300 wide answers for columns 0 to 255.
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= std::min(bitmap.Width(), shape.width) ||
        pixel.y() >= std::min(bitmap.Height(), shape.height))
        return {};
    const RGB colour = RgbOf(bitmap.Pixel(pixel.x(), pixel.y()));
    // The offset counts along the table's rows, so it uses the table's width even where the
    // bitmap's differs: at width 256, pixel (3, 2) is offset 515.
    const std::size_t offset = static_cast<std::size_t>(pixel.y()) * shape.width + pixel.x();
    // The labels line up, so a translation pads its own to one width.
    return Translated(QT_TRANSLATE_NOOP("TableAnalysis", "%1 bitmap, %2"))
               .arg(QString::fromLatin1(described.title), CoreText(described.PositionText(offset, 0))) +
           QLatin1Char('\n') +
           Translated(QT_TRANSLATE_NOOP("TableAnalysis", "  colour:   %1"))
               .arg(QString::fromStdString(ColourText(colour))) +
           QLatin1Char('\n') +
           Translated(QT_TRANSLATE_NOOP("TableAnalysis", "  entry:    %1")).arg(PixelEntryLine(described, colour)) +
           QLatin1Char('\n');
}

QString QualityLine(TableKind kind, std::span<const std::uint8_t> table, std::uint8_t opacity)
{
    return CoreText(
        QualitySummaryLine(MeasureTable(kind, g_Palette, table, TableSettings{opacity, alpha_table_colours})));
}

QString WindowPaletteCheckLine(std::uint8_t opacity)
{
    return CoreText(PaletteCheckLine(CheckPaletteAndItsTables(g_Palette, opacity)));
}

QString WindowQualityReport(std::uint8_t opacity, const std::string& paletteName)
{
    // The bitmaps are only lent to the report, and a pointer is null where no picture is held.
    const QualityReport report = MakeQualityReport(g_Palette, TableSettings{opacity, alpha_table_colours},
                                                   CheckBitmaps{g_BigFadeBitmap.get(), g_SkyBitmap.get()});
    return CoreText(QualityReportText(report, paletteName));
}

void ShowComparisonWithPalette(Prompts& prompts, TableKind kind, std::span<const std::uint8_t> table)
{
    // The nullopt stands where an opacity could be given: this caller knows none for the table.
    const TableComparison comparison =
        CompareTable(kind, g_Palette, table, table.size(), std::nullopt, alpha_table_colours);
    prompts.ShowText(QCoreApplication::translate("TableAnalysis", "%1 compared with the palette")
                         .arg(QString::fromLatin1(Describe(kind).title)),
                     CoreText(ComparisonText(comparison)));
}
