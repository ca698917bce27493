#include "analysis/quality_report.h"

#include <cstdio>

namespace {

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string Number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

template <typename Item, typename JsonOf> std::string Array(const std::vector<Item>& items, JsonOf jsonOf)
{
    std::string json = "[";
    for (const Item& item : items) {
        if (json.size() > 1)
            json += ',';
        json += jsonOf(item);
    }
    return json + "]";
}

std::string Triple(std::int32_t r, std::int32_t g, std::int32_t b)
{
    std::string json = "[";
    json += std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    return json + "]";
}

std::string ColourJson(RGB colour)
{
    return Triple(colour.r, colour.g, colour.b);
}

std::string EntryJson(std::uint8_t entry)
{
    return std::to_string(entry);
}

std::string CellJson(const CellInspection& cell)
{
    const TargetFigures& figures = *cell.target;
    return "{\"x\":" + std::to_string(cell.x) + ",\"y\":" + std::to_string(cell.y) +
           ",\"offset\":" + std::to_string(cell.offset) + ",\"position\":" + Quoted(cell.position) +
           ",\"byte\":" + std::to_string(cell.byte) + ",\"colour\":" + ColourJson(cell.colour) +
           ",\"target\":" + Triple(figures.target[0], figures.target[1], figures.target[2]) +
           ",\"shownTarget\":" + ColourJson(figures.shown) + ",\"searched\":" + std::to_string(figures.searched) +
           ",\"squaredDistance\":" + std::to_string(figures.squaredDistance) +
           ",\"deltaE2000\":" + Number(figures.deltaE) + "}";
}

std::string TableJson(const TableQuality& quality)
{
    return "{\"kind\":" + Quoted(TableKindName(quality.kind)) + ",\"cells\":" + std::to_string(quality.cells) +
           ",\"exactCells\":" + std::to_string(quality.exactCells) + ",\"exactShare\":" + Number(quality.ExactShare()) +
           ",\"meanSquaredDistance\":" + Number(quality.meanSquaredDistance) +
           ",\"maxSquaredDistance\":" + std::to_string(quality.maxSquaredDistance) +
           ",\"meanDeltaE2000\":" + Number(quality.meanDeltaE) + ",\"maxDeltaE2000\":" + Number(quality.maxDeltaE) +
           ",\"worst\":" + Array(quality.worst, CellJson) + "}";
}

std::string RangeJson(const RangeCheck& range)
{
    std::string json = "{\"first\":" + std::to_string(range.first) + ",\"last\":" + std::to_string(range.last) +
                       ",\"checked\":" + (range.checked ? "true" : "false");
    if (range.checked)
        json += ",\"colours\":" + std::to_string(range.colours) +
                ",\"missingCount\":" + std::to_string(range.missingCount) +
                ",\"missing\":" + Array(range.missing, ColourJson);
    return json + "}";
}

std::string CheckJson(const PaletteCheck& check)
{
    return "{\"duplicates\":" +
           Array(check.duplicates,
                 [](const DuplicateGroup& group) {
                     return "{\"colour\":" + ColourJson(group.colour) + ",\"kept\":" + std::to_string(group.kept) +
                            ",\"unreachable\":" + Array(group.unreachable, EntryJson) + "}";
                 }) +
           ",\"unused\":" + Array(check.unused, EntryJson) + ",\"nearDuplicateBelow\":" + Number(kNearDuplicateDeltaE) +
           ",\"nearDuplicates\":" +
           Array(check.nearDuplicates,
                 [](const NearDuplicate& pair) {
                     return "{\"first\":" + std::to_string(pair.first) + ",\"second\":" + std::to_string(pair.second) +
                            ",\"deltaE2000\":" + NearDuplicateDeltaEText(pair.deltaE, 4) + "}";
                 }) +
           ",\"bigFadeRange\":" + RangeJson(check.bigFade) + ",\"skyRange\":" + RangeJson(check.sky) + "}";
}

} // namespace

std::string QualityReportJson(const QualityReport& report, const std::string& paletteName)
{
    return "{\"palette\":" + Quoted(paletteName) + ",\"opacity\":" + std::to_string(report.opacity) +
           ",\"tables\":" + Array(report.tables, TableJson) + ",\"paletteCheck\":" + CheckJson(report.check) + "}\n";
}
