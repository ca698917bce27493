/*
 * Implements the inspect, report and compare commands, which read tables, palettes and pictures
 * and print what they find. AddAnalysisCommands registers each command with its options and a Run
 * function. A Run function checks its arguments through the OrUsage helpers, which throw
 * UsageError, then loads its files through the OrFail helpers, whose own failures are
 * OperationFailed, and passes the data to the analysis code. The resulting text goes out through
 * the log, so report can redirect problems by swapping the log sink. The effect colours are shared
 * state in alpha_table_colours, so a preset has to be loaded before they are used.
 */
#include "analysis/cell_inspector.h"
#include "analysis/quality_report.h"
#include "analysis/table_compare.h"
#include "base/file_read.h"
#include "base/log.h"
#include "cli/command.h"
#include "cli/command_line.h"
#include "imageio/image_file_decoder.h"
#include "tables/bigfade.h"
#include "tables/ghost.h"
#include "tables/image_import.h"
#include "tables/sky.h"
#include "tables/table_kind.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// "fade, ghost, cliff, alpha, bigfade or sky", or only the kinds made from the palette.
std::string KindNames(bool madeFromPaletteOnly)
{
    return KindNamesText(madeFromPaletteOnly ? KindFilter::MadeFromPalette : KindFilter::All);
}

// Adjacent literals join into one string, so a piece that ends in mid-sentence needs its trailing
// space.
constexpr const char* kInspectDetails =
    "X,Y is the cell as the table's picture shows it, column X of row Y: fade 256 x 64 (entry, level), ghost "
    "256 x 256 (entry over it, entry underneath), cliff 128 x 64 (column, level), alpha 256 x 256 (entry, 16 rows "
    "per effect colour), BigFade 256 x 1152 and sky 512 x 512 (pixel).\n"
    "Prints the cell in the game's terms, the byte stored and its colour; for a table made from the palette also the "
    "colour the generator asked for, the byte the colour search gives for it, and the distance between them, as the "
    "squared distance the search compares and as CIEDE2000 (in CIE Lab with the D50 white, as ICC profiles "
    "work; tools that take D65 differ by 1 to 2 per cell). A ghost table without --opacity is read at the opacity "
    "that reproduces it best; when several do, the output says which and reads it at the lowest. Nothing is "
    "written.";

constexpr const char* kReportDetails =
    "For the fade, ghost, cliff and alpha tables the palette gives: the share of cells whose colour is exactly the "
    "one the generator asked for (the target as the search took it, before any clamping: copied colours such as "
    "cliff levels 0 to 12 and alpha level 0 count, a target outside the colour cube never does), the mean and "
    "largest distance (squared, as the search compares, and CIEDE2000 from the target brought into the colour "
    "cube, in CIE Lab with the D50 white, as ICC profiles work; tools that take D65 differ by 1 to 2 per cell), "
    "and the ten cells farthest from their targets. Then the palette "
    "check: entries held twice (the later ones are never chosen), entries no fade, ghost or cliff cell uses, "
    "entries nearer than CIEDE2000 1.00, and whether entries 0 to 111 and 112 to 127 hold the colours of the "
    "given BigFade and sky images. With --json standard output holds the JSON object alone: warnings go to "
    "standard error, and a byte of a file name that is not UTF-8 is given as U+FFFD. Nothing is written.";

constexpr const char* kCompareDetails =
    "Regenerates the table from PAL and prints how many bytes differ and where the first ten lie, in the game's "
    "terms. Without --opacity a ghost table is compared at the opacity of 0 to 100 that reproduces it best, and the "
    "output says whether that match is exact, every byte the same. Exit status 0 when the file is that table byte for "
    "byte, 1 when not. "
    "Nothing is written.";

// An unknown name and, with madeFromPaletteOnly, a kind not made from the palette get the same
// refusal, which lists the names accepted in that case.
TableKind KindOrUsage(const Arguments& args, bool madeFromPaletteOnly)
{
    const std::string& name = args.Value("--kind");
    const std::optional<TableKind> kind = FindTableKind(name) ? std::optional(FindTableKind(name)->kind) : std::nullopt;
    if (!kind || (madeFromPaletteOnly && !Describe(*kind).MadeFromPalette()))
        throw UsageError("--kind takes " + KindNames(madeFromPaletteOnly) + ", not '" + name + "'");
    return *kind;
}

// An empty result means the option was not given. It is kept apart from the default opacity
// because inspect and compare then look for the best match instead.
std::optional<std::uint8_t> OpacityOrUsage(const Arguments& args, TableKind kind)
{
    const std::optional<std::string> given = args.Optional("--opacity");
    if (!given)
        return std::nullopt;
    if (kind != TableKind::Ghost)
        throw UsageError("--opacity belongs to ghost tables only");
    // The option is present here, so the fallback does not come into play. It is declared with the
    // range 0 to 100, which fits a byte.
    return static_cast<std::uint8_t>(args.Number("--opacity", kDefaultGhostOpacity));
}

// The number text gives in digits alone, or -1 ("-0" is no cell).
int WholeNumber(const std::string& text)
{
    // from_chars would accept a minus sign and read "-0" as 0, so anything but digits is turned
    // away first. Empty text has to be tested separately, since all_of is true for it.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    int value = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Digits too large for an int set error, so 99999999999 gives -1 like any other bad text.
    return error == std::errc() && stop == end ? value : -1;
}

struct CellPosition {
    int x = 0;
    int y = 0;
};

// "X,Y" inside the picture of the kind.
CellPosition PositionOrUsage(const Arguments& args, TableKind kind)
{
    const std::string& text = args.Value("--at");
    const std::size_t comma = text.find(',');
    // "12,34" gives 12 and 34. Without a comma the first part is the whole text and y is set to
    // -1; in "1,2,3" the second part is "2,3", which is no whole number, so that is refused too.
    const CellPosition at{WholeNumber(text.substr(0, comma)),
                          comma == std::string::npos ? -1 : WholeNumber(text.substr(comma + 1))};
    if (at.x < 0 || at.y < 0)
        throw UsageError("--at takes a cell as X,Y, two whole numbers, not '" + text + "'");
    const TableShape shape = Describe(kind).shape;
    // Columns and rows count from 0: in a table of 256 x 64 the last cell is 255,63, and 256,0 is
    // refused.
    if (at.x >= shape.width || at.y >= shape.height)
        throw UsageError("--at " + text + " lies outside the " + Describe(kind).name + " table, which is " +
                         std::to_string(shape.width) + " x " + std::to_string(shape.height));
    return at;
}

// The start of a table file, as far as such a table reaches, and the file's
// whole length.
struct TableFile {
    // Shorter than the table when the file is; bytes past the table's end are not kept.
    std::vector<std::uint8_t> bytes;
    // Can exceed bytes.size(), which is how a file that is too long stays recognisable.
    std::uint64_t length = 0;
};

// Only an unreadable or empty file stops the command. Another unexpected size gets a warning, and
// the callers work with the bytes there are.
TableFile ReadTableOrFail(const std::string& path, TableKind kind)
{
    // The buffer has the size of the kind's table, so a huge file given by mistake costs no more
    // memory than a proper one.
    TableFile file{std::vector<std::uint8_t>(Describe(kind).shape.Bytes()), 0};
    const FilePrefixRead read = ReadFilePrefix(path, file.bytes);
    RequireRead(read.result, "table");
    if (read.fileSize == 0)
        throw OperationFailed(path + " is empty: 0 of the " + std::to_string(file.bytes.size()) + " bytes of a " +
                              Describe(kind).name + " table");
    // Has to come before the resize below: until then bytes.size() is still the size expected.
    WarnIfUnexpectedSize(path, read.fileSize, file.bytes.size());
    file.length = read.fileSize;
    // Drops the unread tail of the buffer, whose zeros would otherwise pass for table bytes. A
    // file of 100 bytes leaves 100, and a longer file than the table leaves the buffer as it is.
    file.bytes.resize(std::min<std::uint64_t>(file.bytes.size(), read.fileSize));
    return file;
}

void RunInspect(const Arguments& args)
{
    // The kind comes first because both the cell's limits and the use of --opacity depend on it.
    // All three are checked before a file is opened, so a usage mistake is reported first.
    const TableKind kind = KindOrUsage(args, false);
    const CellPosition at = PositionOrUsage(args, kind);
    std::optional<std::uint8_t> opacity = OpacityOrUsage(args, kind);
    const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
    const std::string& path = args.Value("--table");
    const TableFile table = ReadTableOrFail(path, kind);
    // Only a ghost table needs the search. The line about the opacity found is printed before the
    // cell, which is read at that opacity.
    if (kind == TableKind::Ghost && !opacity) {
        const OpacityMatch match = FindGhostOpacity(palette, table.bytes);
        opacity = match.opacity;
        LogPrintf("%s\n", OpacityFoundLine(match).c_str());
    }
    // For kinds other than ghost the opacity is empty here and the default merely fills the field.
    const std::optional<CellInspection> cell =
        InspectCell(kind, palette, table.bytes, at.x, at.y,
                    TableSettings{opacity.value_or(kDefaultGhostOpacity), alpha_table_colours});
    // PositionOrUsage has already placed the cell inside the table's shape, so a missing result is
    // reported as a file that ends too early.
    if (!cell)
        throw OperationFailed(path + " ends before the cell " + args.Value("--at"));
    LogPrintf("%s", InspectionText(*cell).c_str());
}

// A picture the report checks a range against, read as its import reads it:
// one that cannot be such a picture is refused from its header, before its
// colours are counted.
std::shared_ptr<const Image> CheckedPictureOrFail(const std::optional<std::string>& path, ImageSize required)
{
    // No path is no error: the null pointer travels on to the report as a picture that was not
    // given.
    if (!path)
        return nullptr;
    // Two refusals are told apart: ValueOrFail throws when decoding fails, while a result without
    // an image is reported as a wrong size.
    SizedPicture decoded = ValueOrFail(DecodeImageFile(*path, required));
    if (!decoded.image)
        throw OperationFailed(*path + ": " + WrongSizeOutcome(required.width, required.height).message);
    return std::move(decoded.image);
}

// While a report prints JSON, standard output holds the JSON alone: warnings
// and failures go to standard error, one "hueloom-cli: warning: ..." (or
// "hueloom-cli: ...") line for each line logged.
class ProblemsToStandardError {
public:
    ProblemsToStandardError() : previous_(CurrentLogSink())
    {
        // The sink holds its own copy of the previous one, so it does not depend on this object's
        // members. An empty previous sink stands for plain standard output.
        SetLogSink([previous = previous_](LogSeverity severity, std::string_view text) {
            if (severity == LogSeverity::Info)
                previous ? previous(severity, text) : WriteLogToStandardOutput(text);
            else
                PrintProblemLines(severity, text);
        });
    }
    ~ProblemsToStandardError() { SetLogSink(previous_); }
    // A copy would put the previous sink back a second time, when it went.
    ProblemsToStandardError(const ProblemsToStandardError&) = delete;
    ProblemsToStandardError& operator=(const ProblemsToStandardError&) = delete;

private:
    // Splits the text at its line breaks and labels each line: the warning "Warning: a\nb\n"
    // becomes "warning: a" and "warning: b". The last break adds no empty line, but an empty line
    // in the middle is printed.
    static void PrintProblemLines(LogSeverity severity, std::string_view text)
    {
        // Cut off so that a line does not read "warning: Warning: ...".
        constexpr std::string_view kOwnPrefix = "Warning: ";
        while (!text.empty()) {
            // Without a line break find returns npos, which min turns into the end of the text.
            const std::size_t end = std::min(text.find('\n'), text.size());
            std::string_view line = text.substr(0, end);
            // Skips the break as well; the limit matters for a last line without one, where end +
            // 1 lies past the text.
            text.remove_prefix(std::min(end + 1, text.size()));
            if (line.substr(0, kOwnPrefix.size()) == kOwnPrefix)
                line.remove_prefix(kOwnPrefix.size());
            PrintErrorLine((severity == LogSeverity::Warning ? "warning: " : "") + std::string(line));
        }
    }

    LogSink previous_;
};

void RunReport(const Arguments& args)
{
    // Declared at function level so that the redirection lasts until the function ends, by an
    // exception too, and set up before the palette is loaded, so that warnings from loading stay
    // out of the JSON.
    std::optional<ProblemsToStandardError> jsonOnlyOnStandardOutput;
    if (args.Flag("--json"))
        jsonOnlyOnStandardOutput.emplace();
    const std::uint8_t opacity = static_cast<std::uint8_t>(args.Number("--opacity", kDefaultGhostOpacity));
    const std::string& path = args.Value("--palette");
    const CPalette palette = LoadPaletteOrFail(path);
    // Comes before MakeQualityReport, which is handed alpha_table_colours.
    if (const auto preset = args.Optional("--colours"))
        LoadAlphaPresetOrFail(*preset);
    const std::shared_ptr<const Image> bigFade =
        CheckedPictureOrFail(args.Optional("--bigfade"), ImageSize{kBigFadeWidth, kBigFadeHeight});
    const std::shared_ptr<const Image> sky =
        CheckedPictureOrFail(args.Optional("--sky"), ImageSize{kSkySide, kSkySide});
    // The report gets bare pointers to the pictures; bigFade and sky own them and have to outlive
    // this call. Either may be null.
    const QualityReport report =
        MakeQualityReport(palette, TableSettings{opacity, alpha_table_colours}, CheckBitmaps{bigFade.get(), sky.get()});
    const std::string text = args.Flag("--json") ? QualityReportJson(report, path) : QualityReportText(report, path);
    // Printed as an argument, not as the format, since the text may hold percent signs, for
    // instance from the file name.
    LogPrintf("%s", text.c_str());
}

void RunCompare(const Arguments& args)
{
    const TableKind kind = KindOrUsage(args, true);
    // Passed on even when empty: unlike RunInspect, this command leaves the search for the opacity
    // to CompareTable.
    const std::optional<std::uint8_t> opacity = OpacityOrUsage(args, kind);
    const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
    if (const auto preset = args.Optional("--colours"))
        LoadAlphaPresetOrFail(*preset);
    const std::string& path = args.Value("--table");
    const TableFile table = ReadTableOrFail(path, kind);
    // The file's length goes along with the bytes, because these stop at the table's size: a right
    // table with extra bytes after it would otherwise look identical.
    const TableComparison comparison =
        CompareTable(kind, palette, table.bytes, table.length, opacity, alpha_table_colours);
    LogPrintf("%s", ComparisonText(comparison).c_str());
    // Thrown after the comparison is printed, so the user sees the differences and the command
    // still fails.
    if (!comparison.Identical())
        throw OperationFailed(path + " is not the table the palette gives");
}

} // namespace

// The option names given here have to match those the Run functions ask for, and an option added
// as optional has to be read through Optional, Flag or a Number with a default.
void AddAnalysisCommands(CommandLine& commands)
{
    commands.Add("inspect", "what one cell of a table file holds and what its generator asked for", RunInspect)
        .Path("--palette", "PAL", kPaletteHelp)
        .Text("--kind", "KIND", "the kind of table: " + KindNames(false))
        .Path("--table", "FILE", "the table file to read")
        .Text("--at", "X,Y", "the cell: column X, row Y of the table's picture")
        .OptionalNumber("--opacity", "N", 0, 100, "the opacity a ghost table was made at, 0 to 100")
        .Details(kInspectDetails);
    commands
        .Add("report", "how near each table of PAL comes to what its generator asked for; a palette check", RunReport)
        .Path("--palette", "PAL", kPaletteHelp)
        .OptionalNumber("--opacity", "N", 0, 100,
                        "the ghost opacity in percent, 0 to 100 (default " + std::to_string(kDefaultGhostOpacity) + ")")
        .OptionalPath("--colours", "PRESET", kColoursHelp)
        .OptionalPath("--bigfade", "IMG", "a BigFade image whose colours entries 0 to 111 should hold")
        .OptionalPath("--sky", "IMG", "a sky image whose colours entries 112 to 127 should hold")
        .Flag("--json", "prints the report as one JSON object")
        .Details(kReportDetails);
    // Offers just the kinds made from the palette, in step with the true that RunCompare passes to
    // KindOrUsage.
    commands.Add("compare", "whether a table file is the table PAL gives, and where it differs", RunCompare)
        .Path("--palette", "PAL", kPaletteHelp)
        .Text("--kind", "KIND", "the kind of table: " + KindNames(true))
        .Path("--table", "FILE", "the table file to compare")
        .OptionalNumber("--opacity", "N", 0, 100, "the opacity of a ghost table, 0 to 100 (default: found)")
        .OptionalPath("--colours", "PRESET", kColoursHelp)
        .Details(kCompareDetails);
}
