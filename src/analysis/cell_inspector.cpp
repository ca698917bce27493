/*
 * Works out why one cell of a table holds its byte, and words the answer. InspectCell turns a
 * position into an offset and reads the byte and its colour; for a table made from the palette it
 * adds the target colour, the search's answer and the distances. The text functions need only the
 * finished CellInspection, and the block and one-line forms share helpers, so their figures agree.
 */
#include "analysis/cell_inspector.h"

#include "analysis/colour_difference.h"
#include "tables/sky.h"

#include <cstdio>

namespace {

TargetFigures FiguresOf(const Target& target, RGB colour, const CPalette& palette, const LabConverter& converter)
{
    TargetFigures figures;
    figures.target = target;
    figures.shown = ClampedTarget(target);
    // Search and squared distance take the target unclamped, while ΔE needs a real colour and
    // takes the clamped one. A target out of range can thus show a squared distance above 0 beside
    // a ΔE of 0.
    figures.searched = FindColor(palette.Bytes(), target[0], target[1], target[2], 0, 255);
    figures.searchedColour = palette.entries[figures.searched];
    figures.squaredDistance = SquaredDistance(target, colour);
    figures.deltaE =
        figures.shown == colour ? 0.0 : DeltaE2000(converter.ToLab(figures.shown), converter.ToLab(colour));
    return figures;
}

std::string StoredText(const CellInspection& cell)
{
    const std::string byte = "byte " + std::to_string(cell.byte);
    // Tested before the Sky case, since such a cell is a Sky cell too. The 255 is fixed text but
    // the colour comes from cell.entry, so entryOfByte must map these bytes to 255.
    if (cell.namesNoEntry)
        return byte + " names no entry, drawn as entry 255 " + ColourText(cell.colour);
    if (cell.kind == TableKind::Sky)
        return byte + " = entry " + std::to_string(cell.entry) + " " + ColourText(cell.colour);
    return byte + " " + ColourText(cell.colour);
}

std::string TargetLine(const TargetFigures& figures)
{
    std::string text = TargetText(figures.target);
    if (Target{figures.shown.r, figures.shown.g, figures.shown.b} != figures.target)
        text += ", shown as " + ColourText(figures.shown);
    return text;
}

// Needs cell.target to be set. Indices are compared, not colours: a different entry of the same
// colour still reads as "not this byte".
std::string SearchLine(const CellInspection& cell)
{
    const TargetFigures& figures = *cell.target;
    if (figures.searched == cell.byte)
        return "gives this byte";
    return "gives " + std::to_string(figures.searched) + " " + ColourText(figures.searchedColour) + ", not this byte";
}

std::string DistanceLine(const TargetFigures& figures)
{
    return "squared " + std::to_string(figures.squaredDistance) + ", ΔE2000 " + DeltaEText(figures.deltaE);
}

} // namespace

std::optional<CellInspection> InspectCell(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                                          int x, int y, const TableSettings& settings)
{
    // Builds a converter on each call; to inspect many cells, make one and pass it to the other
    // overload.
    return InspectCell(kind, palette, table, x, y, settings, LabConverter());
}

std::optional<CellInspection> InspectCell(TableKind kind, const CPalette& palette, std::span<const std::uint8_t> table,
                                          int x, int y, const TableSettings& settings, const LabConverter& converter)
{
    const TableDescriptor& described = Describe(kind);
    const TableShape shape = described.shape;
    // The offset alone would not catch a bad x: at width 256, x = 256 in row 0 gives offset 256,
    // the first cell of row 1.
    if (x < 0 || y < 0 || x >= shape.width || y >= shape.height)
        return std::nullopt;
    const std::size_t offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(shape.width) + x;
    // The span may be shorter than the table's shape.
    if (offset >= table.size())
        return std::nullopt;
    CellInspection cell;
    cell.kind = kind;
    cell.offset = offset;
    cell.x = x;
    cell.y = y;
    cell.opacity = settings.opacity;
    cell.position = described.PositionText(offset, settings.opacity);
    cell.byte = table[offset];
    cell.entry = described.entryOfByte(cell.byte);
    cell.namesNoEntry = kind == TableKind::Sky && cell.byte > kSkyLastNamedByte;
    cell.colour = palette.entries[cell.entry];
    // Left empty for a table made from a bitmap; the text functions test for that before they read
    // it.
    if (described.MadeFromPalette())
        cell.target = FiguresOf(described.TargetAt(palette, offset, settings), cell.colour, palette, converter);
    return cell;
}

std::string InspectionText(const CellInspection& cell)
{
    std::string text = std::string(Describe(cell.kind).title) + ", " + cell.position + "\n";
    text += "  stored:   " + StoredText(cell) + "\n";
    if (!cell.target)
        return text + "  target:   none, the table is made from a bitmap\n";
    text += "  target:   " + TargetLine(*cell.target) + "\n";
    text += "  search:   " + SearchLine(cell) + "\n";
    return text + "  distance: " + DistanceLine(*cell.target) + "\n";
}

std::string InspectionLine(const CellInspection& cell)
{
    return std::string(Describe(cell.kind).title) + ", " + cell.position + ": " + CellFiguresText(cell);
}

std::string CellFiguresText(const CellInspection& cell)
{
    std::string line = StoredText(cell);
    if (!cell.target)
        return line;
    line += "; target " + TargetLine(*cell.target) + "; " + DistanceLine(*cell.target);
    // The search is mentioned only when it disagrees with the stored byte.
    if (cell.target->searched != cell.byte)
        line += "; the search " + SearchLine(cell);
    return line;
}

std::string ColourText(RGB colour)
{
    return TargetText(Target{colour.r, colour.g, colour.b});
}

std::string TargetText(const Target& target)
{
    std::string text = "(";
    text += std::to_string(target[0]) + ", " + std::to_string(target[1]) + ", " + std::to_string(target[2]);
    return text + ")";
}

std::string DeltaEText(double deltaE)
{
    // Rounded to two decimals, so a difference of 0.004 prints as 0.00.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", deltaE);
    return text;
}
