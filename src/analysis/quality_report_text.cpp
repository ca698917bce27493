/*
 * Puts the report's figures into English, either as the full report of many lines or as the
 * palette check on one line. QualityReportText writes a heading, then a section for each table,
 * then the parts of the palette check. The section and line helpers end their own text with a
 * newline, so the caller only joins them, whereas PaletteCheckLine returns its sentence without
 * one.
 */
#include "analysis/quality_report.h"

#include <cstdio>

namespace {

std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "1 entry", "3 entries".
std::string Count(std::size_t count, const char* one, const char* many)
{
    // Only a count of exactly 1 takes the singular, so 0 would read "0 entries" here; CountOrNo
    // catches 0 first where "no entries" is wanted.
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "no entries", "1 entry", "3 entries".
std::string CountOrNo(std::size_t count, const char* one, const char* many)
{
    return count == 0 ? std::string("no ") + many : Count(count, one, many);
}

template <typename Item, typename TextOf> std::string Listed(const std::vector<Item>& items, TextOf textOf)
{
    std::string text;
    for (const Item& item : items)
        text += (text.empty() ? "" : ", ") + textOf(item);
    return text;
}

std::string TableSection(const TableQuality& quality)
{
    std::string text = QualitySummaryLine(quality) + "\n";
    text += "  squared distance: mean " + Fixed(quality.meanSquaredDistance, 1) + ", max " +
            std::to_string(quality.maxSquaredDistance) + "\n";
    text += "  worst cells:\n";
    for (const CellInspection& cell : quality.worst)
        text += "    " + cell.position + ": " + CellFiguresText(cell) + "\n";
    return text;
}

std::string DuplicatesLine(const std::vector<DuplicateGroup>& groups)
{
    if (groups.empty())
        return "  duplicates: none\n";
    // The count is of colours but the list is of entries: a colour kept at 3 and also held by 7
    // and 9 counts once and is listed as "7 (= 3), 9 (= 3)".
    return "  duplicates: " + Count(groups.size(), "colour", "colours") + " held more than once; unreachable: " +
           Listed(groups,
                  [](const DuplicateGroup& group) {
                      return Listed(group.unreachable, [&](std::uint8_t entry) {
                          return std::to_string(entry) + " (= " + std::to_string(group.kept) + ")";
                      });
                  }) +
           "\n";
}

std::string UnusedLine(const std::vector<std::uint8_t>& unused)
{
    if (unused.empty())
        return "  unused by fade, ghost and cliff: none\n";
    return "  unused by fade, ghost and cliff: " + Count(unused.size(), "entry", "entries") + ": " +
           Listed(unused, [](std::uint8_t entry) { return std::to_string(entry); }) + "\n";
}

std::string NearDuplicatesLine(const std::vector<NearDuplicate>& pairs)
{
    // The limit is printed by DeltaEText but each pair by NearDuplicateDeltaEText, so that a pair
    // just below the limit does not read as equal to it.
    const std::string head = "  near-duplicates (ΔE2000 below " + DeltaEText(kNearDuplicateDeltaE) + "): ";
    if (pairs.empty())
        return head + "none\n";
    return head + Count(pairs.size(), "pair", "pairs") + ": " +
           Listed(pairs,
                  [](const NearDuplicate& pair) {
                      return std::to_string(pair.first) + " and " + std::to_string(pair.second) + " (" +
                             NearDuplicateDeltaEText(pair.deltaE, 2) + ")";
                  }) +
           "\n";
}

std::string RangeLine(const char* name, const RangeCheck& range)
{
    std::string text =
        std::string("  ") + name + " range " + std::to_string(range.first) + "-" + std::to_string(range.last) + ": ";
    // Tested before the counts, since a missingCount of 0 in a range that was not checked would
    // otherwise read as a bitmap with nothing missing.
    if (!range.checked)
        return text + "no bitmap given\n";
    if (range.missingCount == 0)
        return text + "holds all " + Count(range.colours, "colour", "colours") + " of the bitmap\n";
    text += std::to_string(range.missingCount) + " of the bitmap's " + Count(range.colours, "colour", "colours") +
            " missing: " + Listed(range.missing, ColourText);
    // missing may list fewer colours than missingCount counts; the dots then tell the reader that
    // the list is cut short.
    if (range.missing.size() < range.missingCount)
        text += ", ...";
    return text + "\n";
}

} // namespace

std::string QualityReportText(const QualityReport& report, const std::string& paletteName)
{
    std::string text = "Quality report for " + paletteName + ", ghost at " + std::to_string(report.opacity) + " %\n";
    for (const TableQuality& quality : report.tables)
        text += '\n' + TableSection(quality);
    text += "\nPalette check\n";
    text += DuplicatesLine(report.check.duplicates);
    text += UnusedLine(report.check.unused);
    text += NearDuplicatesLine(report.check.nearDuplicates);
    text += RangeLine("BigFade", report.check.bigFade);
    text += RangeLine("Sky", report.check.sky);
    return text;
}

std::string NearDuplicateDeltaEText(double deltaE, int decimals)
{
    // With 17 decimals any double below 1 shows below 1.
    constexpr int kMostDecimals = 17;
    std::string text = Fixed(deltaE, decimals);
    // The limit is printed again at each length, so that like is compared with like: 0.9965 gives
    // "1.00" against "1.00", then "0.997" against "1.000", which ends the loop. A deltaE equal to
    // the limit would match at every length, and there the cap ends it.
    while (text == Fixed(kNearDuplicateDeltaE, decimals) && decimals < kMostDecimals)
        text = Fixed(deltaE, ++decimals);
    return text;
}

std::string PaletteCheckLine(const PaletteCheck& check)
{
    std::size_t unreachable = 0;
    // Adds up entries where DuplicatesLine counts colours: one colour with two unreachable entries
    // is 1 there and 2 here.
    for (const DuplicateGroup& group : check.duplicates)
        unreachable += group.unreachable.size();
    std::string line = "Palette check: " + CountOrNo(unreachable, "duplicate entry", "duplicate entries") + ", ";
    line += check.unused.empty()
                ? std::string("every entry used by fade, ghost or cliff, ")
                : Count(check.unused.size(), "entry", "entries") + " unused by fade, ghost and cliff, ";
    line += CountOrNo(check.nearDuplicates.size(), "near-duplicate pair", "near-duplicate pairs") + " (ΔE2000 below " +
            DeltaEText(kNearDuplicateDeltaE) + ").";
    return line;
}
