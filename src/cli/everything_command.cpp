/*
 * Runs the window's complete generation as one command, and provides the --strict option and its
 * check. The action fills the global palette and imports in a fixed order, because each step
 * builds on the palette left by the one before, then computes the cliff table and writes the set.
 * Problems are gathered while nothing has been written yet, which is what lets --strict stop the
 * call without leaving output behind.
 */
#include "app/everything_check.h"
#include "app/generate_everything.h"
#include "app/globals.h"
#include "base/log.h"
#include "base/work_folders.h"
#include "cli/command.h"
#include "tables/ghost.h"

namespace {

// Ends with a newline because AddEverythingCommand appends kSetWritingDetails to it as a further
// paragraph.
constexpr const char* kDetails =
    "Does what a user of the window does: starts with PAL as the palette; with --bigfade, imports the image (a "
    "refusal stops with exit status 1 before anything is written) and adds its colours to the palette; with --sky, "
    "the same; computes the cliff table from the resulting palette; then writes into DIR, created if missing, the "
    "files of Generate everything in its order: bigf0-I.dat, sky0-I.dat, pal0-I.dat, al0-I.dat, fade0-I.dat, "
    "ghost0-I.dat, cliff0-I.dat.\n"
    "A missing --bigfade or --sky prints the window's warning (\"No BigFade bitmap loaded! Skipping..\") on "
    "standard error and skips that file. A file that would not be what you want (a picture colour missing from the "
    "palette, a palette or colour preset file of the wrong size) is written all the same, with a warning; "
    "with --strict such a warning stops with exit status 1 before anything is written. The last line names the files "
    "written, as the window's does. The index may hold only letters, digits, - and _.\n";

void RunEverything(const Arguments& args)
{
    const std::string& index = args.Value("--index");
    // The index becomes part of each file name, so it is checked before anything is loaded; a bad
    // one is a usage error with status 2.
    if (const Outcome<> checked = CheckIndex(index); !checked)
        throw UsageError(checked.Message());
    const int opacity = args.Number("--opacity", kDefaultGhostOpacity);
    const ReductionChoice reduction = ReductionChosen(args);
    // Kept as an optional beside the resolved folder, because the request also records whether the
    // user chose the folder or got the default.
    const std::optional<std::string> chosenFolder = args.Optional("--out");
    const std::string folder = chosenFolder.value_or(kOutputFolder);
    EverythingRequest request{index, folder, static_cast<std::uint8_t>(opacity)};
    request.folderChosen = chosenFolder.has_value();
    request.followLinks = args.Flag("--follow-links");
    // The files the set is made from, which it must never replace.
    request.inputs = {args.Value("--palette")};
    for (const char* input : {"--colours", "--bigfade", "--sky"})
        if (const auto path = args.Optional(input))
            request.inputs.push_back(*path);
    {
        // Lives just for this block, so that its count covers the loading and importing and is
        // read by StopIfStrict before generation starts.
        const ScopedWarningCount read;
        // Comes before the imports, which add their colours to this palette; loading it later
        // would discard them.
        g_Palette = LoadPaletteOrFail(args.Value("--palette"));
        if (const auto preset = args.Optional("--colours"))
            LoadAlphaPresetOrFail(*preset);
        if (const auto bigfade = args.Optional("--bigfade"))
            ImportBigFadeColoursOrFail(*bigfade, reduction);
        if (const auto sky = args.Optional("--sky"))
            ImportSkyColoursOrFail(*sky, reduction);
        // Last of the reading steps, so the problems are judged on the final palette and the
        // imported images, and still ahead of the first change on disk.
        StopIfStrict(args, read.Count(), EverythingProblems(request, {}));
    }
    // Needs the palette with the imported colours already in it, as the table is computed from
    // those entries.
    g_Cliff.Generate(g_Palette);

    // Precedes the folder's creation, so a refused call does not leave a new folder.
    RefuseOutputObstacles(request);
    CreateFolderOrFail(folder);
    // The window's warning boxes become lines on standard error.
    ReportEverything(GenerateEverything(request, PrintErrorLine), folder);
}

} // namespace

// The default opacity in the help text is built from the same constant RunEverything falls back
// to, so the two cannot drift apart. Its range 0 to 100 is what makes the cast to one byte there
// exact.
void AddEverythingCommand(CommandLine& commands)
{
    commands.Add("everything", "the window's Generate everything: every data file for index I", RunEverything)
        .Path("--palette", "PAL", kPaletteHelp)
        .Text("--index", "I", "the index the file names carry: letters, digits, - and _")
        .OptionalPath("--bigfade", "IMG", "the BigFade image (256 x 1152) to import and write")
        .OptionalPath("--sky", "IMG", "the sky image (512 x 512) to import and write")
        .OptionalNumber("--opacity", "N", 0, 100,
                        "the ghost opacity in percent, 0 to 100 (default " + std::to_string(kDefaultGhostOpacity) + ")")
        .OptionalPath("--colours", "PRESET", kColoursHelp)
        .OptionalPath("--out", "DIR", "the folder to write into (default output-files)")
        .With(AddFollowLinksOption)
        .With(AddStrictOption)
        .With(AddReductionOptions)
        .Details(std::string(kDetails) + kSetWritingDetails);
}

// A plain function, so it can be passed to CommandOptions::With. A command that calls StopIfStrict
// declares the flag through it.
void AddStrictOption(CommandOptions& options)
{
    options.Flag("--strict", "stop before writing anything when a file would not be what you want (exit status 1)");
}

// Returns quietly without --strict or when there is nothing to report. Otherwise it prints the
// problems and throws; warnings met while reading are only counted. With 2 of those and 1 problem
// it prints one line, and the exception says "--strict: 3 warnings, so nothing was written". That
// wording holds only if callers call it before their first write.
void StopIfStrict(const Arguments& args, int warningsRead, const std::vector<EverythingProblem>& problems)
{
    if (!args.Flag("--strict") || (warningsRead == 0 && problems.empty()))
        return;
    for (const EverythingProblem& problem : problems)
        PrintErrorLine("warning: " + ProblemLine(problem));
    const std::size_t count = problems.size() + static_cast<std::size_t>(warningsRead);
    throw OperationFailed("--strict: " + std::to_string(count) + (count == 1 ? " warning" : " warnings") +
                          ", so nothing was written");
}
