/*
 * Gathers the reasons why files about to be generated may not be what the user wants, and words
 * the lines shown about them. Each helper in the unnamed namespace looks at one fact and returns a
 * reason or nothing; EverythingProblems ties each reason to its file's name. ScopedWarningCount
 * stands apart: it counts warnings by wrapping the current log sink for as long as it lives.
 */
#include "app/everything_check.h"

#include "app/missing_colours.h"
#include "palette/palette.h"

#include <string_view>

namespace {

std::optional<std::string> PaletteProblem(const EverythingFacts& facts)
{
    // An unknown length is not held against the palette; only a known, wrong one is.
    if (!facts.paletteFileBytes || *facts.paletteFileBytes == kPaletteFileBytes)
        return std::nullopt;
    return "the palette comes from " + facts.paletteFile + ", which is " + std::to_string(*facts.paletteFileBytes) +
           " bytes long, not " + std::to_string(kPaletteFileBytes) + ": it is not a game palette.";
}

std::optional<std::string> GhostProblem(const EverythingRequest& request, const EverythingFacts& facts)
{
    if (!facts.ghostShownOpacity || *facts.ghostShownOpacity == request.opacity)
        return std::nullopt;
    const std::string written = std::to_string(request.opacity);
    return "the ghost table shown was made at opacity " + std::to_string(*facts.ghostShownOpacity) +
           " %, the track bar stands at " + written + " %: the file is made at " + written + " %.";
}

std::optional<std::string> CliffProblem(const EverythingFacts& facts)
{
    if (!facts.cliffStale)
        return std::nullopt;
    return std::string("the cliff table was made for another palette; Regenerate Cliff brings it up to date.");
}

} // namespace

std::vector<EverythingProblem> EverythingProblems(const EverythingRequest& request, const EverythingFacts& facts)
{
    std::vector<EverythingProblem> problems;
    // An empty result therefore does not show that the index is valid.
    if (!CheckIndex(request.index))
        return problems;
    // Drops empty reasons, so each check can be passed straight in. The order of the calls below
    // is the order of the list, and no kind stands for the palette's file.
    const auto note = [&](std::optional<TableKind> file, const std::optional<std::string>& why) {
        if (why)
            problems.push_back({EverythingFileName(file, request.index), *why});
    };
    // Colours added as a project adds them cannot be missing.
    if (!request.coloursAdded) {
        note(TableKind::BigFade, CurrentBigFadeColoursWarning());
        note(TableKind::Sky, CurrentSkyColoursWarning());
    }
    note(std::nullopt, PaletteProblem(facts));
    note(TableKind::Ghost, GhostProblem(request, facts));
    note(TableKind::Cliff, CliffProblem(facts));
    return problems;
}

std::string ProblemLine(const EverythingProblem& problem)
{
    return problem.file + ": " + problem.why;
}

std::string WrittenFilesLine(const std::string& folder, const std::vector<std::string>& files)
{
    std::string line =
        "Wrote " + std::to_string(files.size()) + (files.size() == 1 ? " file" : " files") + " to " + folder;
    // With no files the line ends after the folder, without a colon.
    for (std::size_t i = 0; i < files.size(); ++i)
        line += (i == 0 ? ": " : ", ") + files[i];
    return line;
}

ScopedWarningCount::ScopedWarningCount() : previous_(CurrentLogSink())
{
    // The sink holds this object's address, which is why the class cannot be copied. The earlier
    // sink was saved before being replaced, or the lines would come back here without end.
    SetLogSink([this](LogSeverity severity, std::string_view text) {
        // Adds 1 for a warning and 0 for other severities.
        count_ += severity == LogSeverity::Warning;
        if (previous_)
            previous_(severity, text);
        else
            WriteLogToStandardOutput(text);
    });
}

ScopedWarningCount::~ScopedWarningCount()
{
    // Counters that overlap must end in reverse order of their making, as nested scopes do;
    // otherwise a sink pointing to a destroyed counter would be put back.
    SetLogSink(previous_);
}
