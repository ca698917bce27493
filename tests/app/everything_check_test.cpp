/*
 * Checks the lines that tell what is wrong with a set of output files, the closing line that names
 * the files written, and a counter of logged warnings. The problem tests load a picture through
 * the globals and pass the remaining facts in by hand, so the expected lines depend on both.
 * Because the globals outlive a test, GlobalsReset is declared first wherever they matter.
 */
#include "app/everything_check.h"

#include "app/globals.h"
#include "bmp/image.h"
#include "tables/bigfade.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Resets on construction and again on destruction, so a test neither sees what an earlier one left
// nor hands its picture on, even if it returns early.
struct GlobalsReset {
    GlobalsReset() { Reset(); }
    ~GlobalsReset() { Reset(); }
    static void Reset()
    {
        g_Palette = CPalette();
        g_BigFadeBitmap.reset();
        g_BigFadeColors.clear();
        g_SkyBitmap.reset();
        g_SkyColors.reset();
    }
};

std::vector<std::string> Lines(const std::vector<EverythingProblem>& problems)
{
    std::vector<std::string> lines;
    for (const EverythingProblem& problem : problems)
        lines.push_back(ProblemLine(problem));
    return lines;
}

TEST(EverythingCheck, ListsWhatMakesEachFileWrongInTheOrderTheFilesAreWritten)
{
    const GlobalsReset reset;
    // A BigFade picture of one colour, (1, 2, 3), accepted but not added.
    auto picture = std::make_shared<Image>(kBigFadeWidth, kBigFadeHeight);
    for (std::uint32_t& pixel : picture->Pixels())
        pixel = 0xff010203u;
    g_BigFadeBitmap = picture;
    // The colour stands in this list 112 times and in the picture at every pixel, yet the message
    // says 1 of 1: distinct colours are counted, not entries.
    g_BigFadeColors.assign(112, RGB{1, 2, 3});
    const std::string bigfade = "bigf0-3.dat: 1 of the 1 colours of the BigFade bitmap are not in the palette: press "
                                "Add to Palette first.";
    const std::string palette = "pal0-3.dat: the palette comes from art/pal.dat, which is 768 bytes long, not 1024: "
                                "it is not a game palette.";
    const std::string ghost = "ghost0-3.dat: the ghost table shown was made at opacity 40 %, the track bar stands at "
                              "66 %: the file is made at 66 %.";
    const std::string cliff =
        "cliff0-3.dat: the cliff table was made for another palette; Regenerate Cliff brings it up to date.";
    const struct {
        const char* name;
        // The picture stays loaded for all rows, so true here is what silences the BigFade line.
        bool coloursAdded;
        EverythingFacts facts;
        std::vector<std::string> lines;
    } rows[] = {
        {"the picture alone", false, {}, {bigfade}},
        {"colours a project added", true, {}, {}},
        {"every problem", false, {true, 40, "art/pal.dat", 768}, {bigfade, palette, ghost, cliff}},
        {"a game palette and the ghost shown at the track bar's", true, {false, 66, "art/pal.dat", 1024}, {}},
        {"a palette of unknown length", true, {false, std::nullopt, "art/pal.dat", std::nullopt}, {}},
        {"a palette longer than a game's",
         true,
         {false, std::nullopt, "p.dat", 2048},
         {"pal0-3.dat: the palette comes from p.dat, which is 2048 bytes long, not 1024: it is not a game palette."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The request's opacity is 66. A ghost made at 40 therefore gives a line, while one made
        // at 66, or none at all, gives nothing.
        EverythingRequest request{"3", "out", 66};
        request.coloursAdded = row.coloursAdded;
        EXPECT_EQ(Lines(EverythingProblems(request, row.facts)), row.lines);
    }
}

TEST(EverythingCheck, AnIndexThatNamesNoFilesHasNoProblems)
{
    const GlobalsReset reset;
    for (const char* index : {"", "../x"}) {
        SCOPED_TRACE(index);
        // These facts alone would give palette, ghost and cliff lines, so the empty list can only
        // come from the index.
        EXPECT_TRUE(EverythingProblems({index, "out", 66}, {true, 40, "p.dat", 1}).empty());
    }
}

TEST(EverythingCheck, TheClosingLineNamesTheFolderAndEveryFileInOrder)
{
    const struct {
        std::vector<std::string> files;
        const char* line;
    } rows[] = {
        {{}, "Wrote 0 files to out"},
        {{"pal0-3.dat"}, "Wrote 1 file to out: pal0-3.dat"},
        {{"pal0-3.dat", "al0-3.dat", "fade0-3.dat"}, "Wrote 3 files to out: pal0-3.dat, al0-3.dat, fade0-3.dat"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(WrittenFilesLine("out", row.files), row.line);
    }
}

TEST(EverythingCheck, TheWarningCountPassesEveryLineOn)
{
    ScopedLogCapture log;
    int count = 0;
    {
        const ScopedWarningCount warnings;
        LogPrintf("one\n");
        LogWarning("two\n");
        LogFailure("three\n");
        LogWarning("four\n");
        // Read inside the block, while the counter still exists. Of the four lines logged so far
        // "two" and "four" are warnings; the failure is not counted, which gives 2.
        count = warnings.Count();
    }
    LogWarning("five\n");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(log.Text(), "one\ntwo\nthree\nfour\nfive\n");
}

} // namespace
