/*
 * Writes a quality report as a single JSON object by joining strings. QualityReportJson nests the
 * results of small functions, each returning one complete JSON value, and Array calls such a
 * function for each item of a vector. Free text has to pass through Quoted, while the keys are
 * literals that need no escaping.
 */
#include "analysis/quality_report.h"

#include <cstdio>
#include <string_view>

namespace {

// The length of the valid UTF-8 sequence at the start of text, or 0 when
// its first byte starts none (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF, a sequence cut short).
std::size_t Utf8SequenceLength(std::string_view text)
{
    // Where char is signed, bytes from 0x80 up would be negative and fail the range tests below
    // without this cast. Text must not be empty, as byte 0 is read before any length check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // 0xc0 and 0xc1 could only begin overlong forms, and leads above 0xf4 only code points past
    // the last, so they get 0 like the continuation bytes.
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    // Must come before the loop, which reads up to length bytes.
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
    // Some leads need a closer look at the second byte: e0 9f bf would be U+07FF, which fits in
    // two bytes, and f0 8f bf bf would be U+FFFF, which fits in three.
    const bool overlong = (lead == 0xe0 && byte(1) < 0xa0) || (lead == 0xf0 && byte(1) < 0x90);
    // ed a0 80 would be U+D800, the first surrogate, and f4 90 80 80 would be U+110000, one past
    // the last code point.
    const bool outOfRange = (lead == 0xed && byte(1) >= 0xa0) || (lead == 0xf4 && byte(1) >= 0x90);
    return overlong || outOfRange ? 0 : length;
}

// A JSON string of text. JSON text is UTF-8, but a file name is any bytes:
// each byte that is not part of valid UTF-8 becomes U+FFFD.
std::string Quoted(const std::string& text)
{
    constexpr const char* kReplacementCharacter = "\xef\xbf\xbd";
    std::string quoted = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const std::size_t length = Utf8SequenceLength(std::string_view(text).substr(at));
        if (length == 0) {
            quoted += kReplacementCharacter;
            // Steps over one byte only, so that valid text right after a broken sequence survives:
            // e2 82 41 gives two replacement characters and then A.
            ++at;
            continue;
        }
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escape;
        } else {
            quoted.append(text, at, length);
        }
        // Quotes, backslashes and control characters are single bytes, so length is 1 for them and
        // this step suits all three branches.
        at += length;
    }
    return quoted + "\"";
}

// Rounds to four decimals. The value must be finite, because JSON has no number for infinity or
// NaN.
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
        // Longer than the opening bracket means an item is already there, which relies on jsonOf
        // never returning empty text. An empty vector gives [].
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

// The byte is promoted to int, so entry 65 is written as 65 and not as the letter A.
std::string EntryJson(std::uint8_t entry)
{
    return std::to_string(entry);
}

// Reads cell.target without a test, so each cell passed in must have its target figures.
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

// Counts and the largest squared distance are integers written in full; the share and the means
// are rounded, so compare exactCells with cells to tell whether every cell is exact.
std::string TableJson(const TableQuality& quality)
{
    return "{\"kind\":" + Quoted(Describe(quality.kind).name) + ",\"cells\":" + std::to_string(quality.cells) +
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
    // Without a bitmap the counts are left out, since zeros would read as a bitmap with nothing
    // missing. The list can be shorter than missingCount: of 40 missing colours it holds 16.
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
                     // Number would turn 0.99996 into 1.0000, the very limit written as
                     // nearDuplicateBelow; this text keeps enough decimals to stay under it.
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
