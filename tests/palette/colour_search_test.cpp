/*
 * Holds NearestColourSearch to the answers of FindColor, a plain scan of the palette, for each
 * scan the processor supports. The rule they share is that an entry counts only if its squared
 * distance from the target is less than twice the target's squared distance from black; the
 * nearest such entry wins, the lowest index wins a tie, and 0 is the answer when none counts.
 * Helpers build palettes and targets that strain this rule, and MatchesPlainScan runs the
 * comparison and names the first difference. At the end whole tables are generated with each
 * search and compared byte by byte.
 */
#include "palette/colour_search.h"

#include "palette/palette.h"
#include "support/sample_palettes.h"
#include "tables/alpha.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Palette = std::array<std::uint8_t, kPaletteBytes>;

// Signed and wider than a colour's bytes, because targets may lie outside the cube, as in (5000,
// -3000, 20).
struct Target {
    std::int32_t r, g, b;
};

// Entries are packed as red, green, blue without gaps: entry 3 takes bytes 9 to 11.
void SetEntry(Palette& palette, std::size_t index, RGB colour)
{
    palette[3 * index] = colour.r;
    palette[3 * index + 1] = colour.g;
    palette[3 * index + 2] = colour.b;
}

Palette FilledWith(RGB colour)
{
    // The array starts uninitialised, so the loop has to reach all 256 entries before anything
    // reads it.
    Palette palette;
    for (std::size_t i = 0; i < kPaletteEntries; ++i)
        SetEntry(palette, i, colour);
    return palette;
}

using NamedSearches = std::vector<std::pair<std::string, NearestColourSearch>>;

// Every search NearestColourSearch can make on this processor: the fastest
// and each other scan by name.
NamedSearches EverySearch(const std::uint8_t* palette)
{
    NamedSearches searches;
    searches.emplace_back("fastest", NearestColourSearch(palette));
    // The default search already uses FastestScan(), so that scan is left out here. The list
    // depends on the processor, and a failure on one machine may name a search that another
    // machine never runs.
    for (const NamedScan& scan : SupportedScans())
        if (scan.scan != FastestScan())
            searches.emplace_back(scan.name, NearestColourSearch(palette, scan.scan));
    return searches;
}

// Every search must give the plain scan's answer for every target.
testing::AssertionResult MatchesPlainScan(const Palette& palette, std::span<const Target> targets)
{
    // The searches are built once for the palette and then asked for each target, so one object
    // also answers many different targets in a row.
    const NamedSearches searches = EverySearch(palette.data());
    for (const Target& t : targets) {
        // The range 0 to 255 includes both ends: an exact match at the last index must be found.
        const int plain = FindColor(palette.data(), t.r, t.g, t.b, 0, 255);
        for (const auto& [name, search] : searches) {
            const int found = search.Find(t.r, t.g, t.b);
            if (found != plain)
                return testing::AssertionFailure() << "target (" << t.r << ", " << t.g << ", " << t.b << "): the "
                                                   << name << " search gives " << found << ", the plain scan " << plain;
        }
    }
    return testing::AssertionSuccess();
}

// Both limits are included. The braces evaluate red, green and blue from left to right, so a seed
// gives the same targets on each run with one standard library.
std::vector<Target> RandomTargets(std::mt19937& random, std::size_t count, std::int32_t low, std::int32_t high)
{
    std::uniform_int_distribution<std::int32_t> component(low, high);
    std::vector<Target> targets(count);
    for (Target& t : targets)
        t = {component(random), component(random), component(random)};
    return targets;
}

// The last value is the greatest that does not pass high: 0 to 255 in steps of 8 ends at 248,
// giving 32 values per axis and 32768 targets. The step must be positive, or the loops would not
// end.
std::vector<Target> Lattice(std::int32_t low, std::int32_t high, std::int32_t step)
{
    std::vector<Target> targets;
    for (std::int32_t r = low; r <= high; r += step)
        for (std::int32_t g = low; g <= high; g += step)
            for (std::int32_t b = low; b <= high; b += step)
                targets.push_back({r, g, b});
    return targets;
}

// Each entry's own colour and its six neighbours one step away.
std::vector<Target> AroundEntries(const Palette& palette)
{
    std::vector<Target> targets;
    for (std::size_t i = 0; i < kPaletteEntries; ++i) {
        const Target entry{palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]};
        targets.push_back(entry);
        // For a component of 0 or 255 a step leads to -1 or 256, just outside the cube. That is
        // wanted, and it is why the sums stay in 32 bits and are not cut to a byte.
        for (std::int32_t step : {-1, 1}) {
            targets.push_back({entry.r + step, entry.g, entry.b});
            targets.push_back({entry.r, entry.g + step, entry.b});
            targets.push_back({entry.r, entry.g, entry.b + step});
        }
    }
    return targets;
}

void Append(std::vector<Target>& to, const std::vector<Target>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

RGB RandomColour(std::mt19937& random, int low = 0, int high = 255)
{
    std::uniform_int_distribution<int> component(low, high);
    return RGB{std::uint8_t(component(random)), std::uint8_t(component(random)), std::uint8_t(component(random))};
}

// The limits must stay within 0 to 255, since each component is cut to a byte.
Palette RandomPalette(std::mt19937& random, int low = 0, int high = 255)
{
    Palette palette;
    for (std::size_t i = 0; i < kPaletteEntries; ++i)
        SetEntry(palette, i, RandomColour(random, low, high));
    return palette;
}

TEST(NearestColourSearch, MatchesThePlainScanOnRandomPalettes)
{
    std::mt19937 random(1);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("palette " + std::to_string(round));
        const Palette palette = RandomPalette(random);
        // The three ranges lie inside the cube, well around it, and far beyond it. With the 7
        // targets around each of the 256 entries this makes 2442 targets per palette.
        std::vector<Target> targets = RandomTargets(random, 300, 0, 255);
        Append(targets, RandomTargets(random, 300, -800, 800));
        Append(targets, RandomTargets(random, 50, -3000, 3000));
        Append(targets, AroundEntries(palette));
        ASSERT_TRUE(MatchesPlainScan(palette, targets));
    }
}

struct AwkwardPalette {
    const char* name;
    Palette palette;
};

std::vector<AwkwardPalette> AwkwardPalettes()
{
    // One generator feeds all the palettes in turn, so a random palette inserted in the middle
    // changes the random ones after it.
    std::mt19937 random(2);
    std::vector<AwkwardPalette> palettes;

    // Six colours over 256 entries leave at least 43 entries with the same colour, so a search
    // that returns just one of the equals, not the lowest, is soon caught.
    Palette few;
    std::array<RGB, 6> colours;
    for (RGB& colour : colours)
        colour = RandomColour(random);
    for (std::size_t i = 0; i < kPaletteEntries; ++i)
        SetEntry(few, i, colours[random() % colours.size()]);
    palettes.push_back({"FewColoursEachRepeated", few});

    // Black is the exact match for a black target, yet the answer must be 0 and not 7: the bound
    // is then zero and no distance is less than that.
    Palette blacks = RandomPalette(random);
    SetEntry(blacks, 0, RGB{255, 255, 255});
    for (std::size_t i : {7, 128, 200})
        SetEntry(blacks, i, RGB{0, 0, 0});
    palettes.push_back({"SeveralBlacksNoneAtZero", blacks});

    // Dark targets then have nothing within their bound.
    palettes.push_back({"NoDarkColours", RandomPalette(random, 90, 255)});
    // The answer is 0 whether all entries tie or none is within the bound, so any other index
    // shows that the order of equals was lost.
    palettes.push_back({"AllEntriesEqual", FilledWith(RGB{37, 90, 200})});
    palettes.push_back({"AllEntriesBlack", FilledWith(RGB{0, 0, 0})});

    Palette grey;
    for (std::size_t i = 0; i < kPaletteEntries; ++i)
        SetEntry(grey, i, RGB{std::uint8_t(i), std::uint8_t(i), std::uint8_t(i)});
    palettes.push_back({"GreyRamp", grey});

    // Components on a coarse grid put many targets exactly halfway between
    // entries, also on the edges between the search's cells.
    Palette coarse;
    const std::array<std::uint8_t, 9> steps{0, 32, 64, 96, 128, 160, 192, 224, 255};
    for (std::size_t i = 0; i < kPaletteEntries; ++i)
        SetEntry(coarse, i, RGB{steps[random() % 9], steps[random() % 9], steps[random() % 9]});
    palettes.push_back({"CoarseGridTies", coarse});

    // Values on both sides of the borders between cells 32 wide, such as 31 and 32 or 63 and 64,
    // so that an entry filed in the wrong cell would be missed.
    Palette edges;
    const std::array<std::uint8_t, 8> edgeValues{0, 31, 32, 63, 64, 127, 128, 255};
    for (std::size_t i = 0; i < kPaletteEntries; ++i)
        SetEntry(edges, i, RGB{edgeValues[random() % 8], edgeValues[random() % 8], edgeValues[random() % 8]});
    palettes.push_back({"OnCellEdges", edges});

    // Pairs at equal distances from one centre, at scattered indices.
    Palette shell = FilledWith(RGB{255, 255, 255});
    // A shuffled list of all indices: taking them one after another scatters the colours without
    // writing an entry twice.
    std::vector<std::size_t> order(kPaletteEntries);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    std::size_t next = 0;
    // Each k gives six colours exactly k away from (128, 100, 60), in all 240 entries; the other
    // 16 stay white. Components run from 20 to 168, so no cast wraps. For the centre itself the
    // six at k = 1 tie, and the lowest of their shuffled indices must win.
    for (std::uint8_t k = 1; k <= 40; ++k)
        for (RGB colour : {RGB{std::uint8_t(128 - k), 100, 60}, RGB{std::uint8_t(128 + k), 100, 60},
                           RGB{128, std::uint8_t(100 - k), 60}, RGB{128, std::uint8_t(100 + k), 60},
                           RGB{128, 100, std::uint8_t(60 - k)}, RGB{128, 100, std::uint8_t(60 + k)}})
            if (next < order.size())
                SetEntry(shell, order[next++], colour);
    palettes.push_back({"EqualDistancesFromOneCentre", shell});

    Palette clusters;
    // Each cluster has 5 values per axis, so 125 possible colours for 128 entries, which forces
    // repeats. Odd entries are the dark ones. The bright range of 220 to 224 crosses the border
    // between the cells that start at 192 and 224.
    for (std::size_t i = 0; i < kPaletteEntries; ++i)
        SetEntry(clusters, i, i % 2 ? RandomColour(random, 10, 14) : RandomColour(random, 220, 224));
    palettes.push_back({"TwoTightClusters", clusters});
    return palettes;
}

// The first and last target of every cell along each axis.
std::vector<Target> CellCorners()
{
    std::vector<std::int32_t> values;
    // Eight cells per axis give 16 values, 0, 31, 32, 63 and so on to 255, and so 4096 targets.
    for (std::int32_t low = 0; low < 256; low += 32)
        values.insert(values.end(), {low, low + 31});
    std::vector<Target> targets;
    for (std::int32_t r : values)
        for (std::int32_t g : values)
            for (std::int32_t b : values)
                targets.push_back({r, g, b});
    return targets;
}

// With two colours, one often ties with the other exactly at the corner of
// a cell, where its distance is the whole cell's reach. Every ordered pair of
// colours on a grid of 31 steps, at every cell corner near them.
TEST(NearestColourSearch, MatchesThePlainScanForTwoColoursTiedAtCellCorners)
{
    std::vector<RGB> colours;
    constexpr std::uint8_t kSteps[] = {0, 31, 62};
    for (const std::uint8_t r : kSteps)
        for (const std::uint8_t g : kSteps)
            for (const std::uint8_t b : kSteps)
                colours.push_back(RGB{r, g, b});
    std::vector<Target> targets;
    // Cells beyond 95 are far from colours that end at 62. Six values per axis remain, or 216
    // targets for each of the 27 * 27 = 729 pairs.
    for (const Target& t : CellCorners())
        if (t.r < 96 && t.g < 96 && t.b < 96)
            targets.push_back(t);
    for (RGB first : colours)
        for (RGB second : colours) {
            Palette palette;
            // The two colours alternate through the whole table, so the right answer is 0 or 1; a
            // higher index means that the lowest of the equal entries was lost. For the target
            // (31, 31, 31), black and (62, 62, 62) are both at squared distance 2883, and the
            // first of the pair must win.
            for (std::size_t i = 0; i < kPaletteEntries; ++i)
                SetEntry(palette, i, i % 2 ? second : first);
            ASSERT_TRUE(MatchesPlainScan(palette, targets));
        }
}

TEST(NearestColourSearch, MatchesThePlainScanOnAwkwardPalettes)
{
    std::mt19937 random(3);
    std::vector<Target> targets = Lattice(0, 255, 8);
    Append(targets, Lattice(-96, 352, 32));
    Append(targets, RandomTargets(random, 500, -800, 800));
    // Black and its neighbours test the smallest bounds: for (1, 0, 0) a black entry at squared
    // distance 1 is under the bound of 2 and may be taken, while for (0, 0, 0) nothing can be. The
    // last target is the centre of EqualDistancesFromOneCentre.
    Append(targets, {{0, 0, 0}, {1, 0, 0}, {255, 255, 255}, {256, 0, 0}, {-1, 0, 0}, {128, 100, 60}});
    for (const AwkwardPalette& row : AwkwardPalettes()) {
        SCOPED_TRACE(row.name);
        std::vector<Target> rowTargets = targets;
        Append(rowTargets, AroundEntries(row.palette));
        // EXPECT lets the remaining palettes run after a failure, so one run shows which kinds of
        // palette are affected.
        EXPECT_TRUE(MatchesPlainScan(row.palette, rowTargets));
    }
}

// A case worked out by hand: a few entries placed in an otherwise light grey palette, one target,
// and the index the rule gives.
struct KnownAnswer {
    const char* name;
    std::vector<std::pair<std::size_t, RGB>> entries; // all others are (250, 250, 250)
    Target target;
    int expected;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the type; without it a
// failing case would be printed as raw bytes.
void PrintTo(const KnownAnswer& row, std::ostream* out)
{
    *out << row.name;
}

class NearestColourSearchKnownAnswers : public testing::TestWithParam<KnownAnswer> { };

TEST_P(NearestColourSearchKnownAnswers, AgreeWithThePlainScan)
{
    const KnownAnswer& row = GetParam();
    Palette palette = FilledWith(RGB{250, 250, 250});
    for (const auto& [index, colour] : row.entries)
        SetEntry(palette, index, colour);
    const Target& t = row.target;
    // The plain scan is checked against the written answer first. A failure here means the rule
    // itself has changed, and one below means a fast search departs from it.
    ASSERT_EQ(FindColor(palette.data(), t.r, t.g, t.b, 0, 255), row.expected) << "the plain scan's rule";
    EXPECT_TRUE(MatchesPlainScan(palette, std::span(&row.target, 1)));
}

const RGB kBlack{0, 0, 0};
const RGB kWhite{255, 255, 255};

// For the target (10, 10, 10) the bound is 2 * 300 = 600. The entry (20, 20, 30) is at 100 + 100 +
// 400 = 600 and is refused, while (20, 20, 29) is at 561 and is taken. Unlisted entries are at 3 *
// 240 * 240 = 172800, so with nothing else the answer is 0. Each name becomes part of a test's
// name, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestColourSearchKnownAnswers,
    testing::Values(KnownAnswer{"BlackTargetGivesZeroEvenWithBlackAt7", {{0, kWhite}, {7, kBlack}}, {0, 0, 0}, 0},
                    KnownAnswer{"LowestIndexWinsATie",
                                {{200, {11, 10, 10}}, {9, {11, 10, 10}}, {100, {10, 9, 10}}},
                                {10, 10, 10},
                                9},
                    KnownAnswer{"EntryOnTheBoundIsNotTaken", {{6, {20, 20, 30}}}, {10, 10, 10}, 0},
                    KnownAnswer{"EntryJustInsideTheBoundIsTaken", {{6, {20, 20, 29}}}, {10, 10, 10}, 6},
                    KnownAnswer{"NothingNearEnoughGivesZero", {}, {10, 10, 10}, 0},
                    KnownAnswer{"ExactMatchAtTheLastIndex", {{255, {10, 20, 30}}}, {10, 20, 30}, 255},
                    KnownAnswer{"RedAboveTheCube", {{1, {255, 0, 0}}, {2, {200, 0, 0}}}, {462, 0, 0}, 1},
                    KnownAnswer{"NegativeGreen", {{1, {60, 0, 0}}, {2, {63, 0, 0}}}, {63, -62, 0}, 2},
                    KnownAnswer{"AtTheScanLimit", {{4, {255, 0, 20}}}, {1024, -1024, 0}, 4},
                    KnownAnswer{"JustBeyondTheScanLimit", {{4, {255, 0, 20}}}, {1025, 0, 0}, 4},
                    KnownAnswer{"FarBeyondTheScanLimit", {{4, {255, 0, 20}}}, {5000, -3000, 20}, 4},
                    KnownAnswer{"FarBelowTheCube", {{4, {0, 0, 0}}, {3, {1, 0, 0}}}, {-800, -800, -800}, 4},
                    KnownAnswer{"FarBelowOnEveryAxis", {{4, {0, 0, 0}}, {3, {1, 0, 0}}}, {-1500, -1500, -1500}, 4},
                    KnownAnswer{"FarAboveOnEveryAxis", {{4, kWhite}}, {2000, 2000, 2000}, 4},
                    KnownAnswer{"TieAtTheFarCornerOfACell", {{3, {62, 62, 62}}, {5, kBlack}}, {31, 31, 31}, 3}),
    [](const testing::TestParamInfo<KnownAnswer>& row) { return std::string(row.param.name); });

// An entry whose squared distance from target is exactly twice the target's
// squared distance from black, or nothing when no such entry exists.
std::optional<RGB> EntryOnTheBound(const Target& target, std::int32_t below)
{
    // The wanted squared distance is the bound less below: 0 puts the entry on the bound, where it
    // must be refused, and 1 puts it just inside. For (10, 10, 10) and 0 this is 600, first met by
    // the steps 2, 14 and 20, so the entry is (12, 24, 30).
    const std::int32_t wanted = 2 * (target.r * target.r + target.g * target.g + target.b * target.b) - below;
    for (std::int32_t x = 0; x * x <= wanted; ++x)
        for (std::int32_t y = 0; x * x + y * y <= wanted; ++y) {
            const std::int32_t z = std::int32_t(std::lround(std::sqrt(double(wanted - x * x - y * y))));
            // The sum is checked again in whole numbers, so a rounded root never passes for an
            // exact one. Targets must be small for the casts to hold: with components up to 60 a
            // step is at most 146, and no component passes 206.
            if (x * x + y * y + z * z == wanted)
                return RGB{std::uint8_t(target.r + x), std::uint8_t(target.g + y), std::uint8_t(target.b + z)};
        }
    // Not every number is a sum of three squares. For (10, 10, 10) and 1 the wanted 599 is not, so
    // callers must expect no entry.
    return std::nullopt;
}

TEST(NearestColourSearch, KeepsTheBoundStrictForManyTargets)
{
    std::mt19937 random(4);
    int onTheBound = 0;
    for (const Target& target : RandomTargets(random, 200, 1, 60)) {
        SCOPED_TRACE("target (" + std::to_string(target.r) + ", " + std::to_string(target.g) + ", " +
                     std::to_string(target.b) + ")");
        // White is far outside the bound of these dark targets.
        Palette palette = FilledWith(kWhite);
        const std::size_t at = random() % kPaletteEntries;
        if (const std::optional<RGB> on = EntryOnTheBound(target, 0)) {
            SetEntry(palette, at, *on);
            ++onTheBound;
            EXPECT_EQ(NearestColourSearch(palette.data()).Find(target.r, target.g, target.b), 0);
            ASSERT_TRUE(MatchesPlainScan(palette, std::span(&target, 1)));
        }
        if (const std::optional<RGB> inside = EntryOnTheBound(target, 1)) {
            // The entry on the bound stays where it is, and this one goes to the index after it,
            // wrapping from 255 to 0. It is nearer by 1 in squared distance, so it must be found
            // although its neighbour is refused.
            SetEntry(palette, (at + 1) % kPaletteEntries, *inside);
            EXPECT_EQ(NearestColourSearch(palette.data()).Find(target.r, target.g, target.b), (at + 1) % 256);
            ASSERT_TRUE(MatchesPlainScan(palette, std::span(&target, 1)));
        }
    }
    EXPECT_GT(onTheBound, 100) << "too few targets had an entry on their bound to show anything";
}

TEST(NearestColourSearch, KeepsItsOwnCopyOfThePalette)
{
    Palette palette = FilledWith(kWhite);
    SetEntry(palette, 3, RGB{10, 20, 30});
    const NearestColourSearch search(palette.data());
    // A search that still read the caller's array would now see only white, far outside the bound
    // of 2800 for (10, 20, 30), and would give 0 instead of 3.
    SetEntry(palette, 3, kWhite);
    EXPECT_EQ(search.Find(10, 20, 30), 3);
}

// The four palette-derived generators, each taking the search to use.
struct TableGenerator {
    const char* name;
    std::size_t bytes;
    std::size_t width; // bytes per row, to name a differing byte
    // A plain function pointer gives generators with different parameters one form. The lambdas
    // below can convert to it only while they capture nothing.
    void (*generate)(const CPalette& palette, std::uint8_t* table, const NearestColourSearch& search);
};

// The opacity the Ghost tab starts with.
constexpr std::uint8_t kDefaultGhostOpacity = 66;

// Each size must be the full size of what its generator writes, since GenerateWith allocates just
// that many bytes.
const std::array<TableGenerator, 4> kTableGenerators{{
    {"Fade", kFadeBytes, 256,
     [](const CPalette& palette, std::uint8_t* table, const NearestColourSearch& search) {
         generate_fade_table(palette, table, search);
     }},
    {"Ghost", kGhostBytes, 256,
     [](const CPalette& palette, std::uint8_t* table, const NearestColourSearch& search) {
         generate_ghost_table(palette, table, kDefaultGhostOpacity, search);
     }},
    {"Cliff", kCliffBytes, kCliffWidth,
     [](const CPalette& palette, std::uint8_t* table, const NearestColourSearch& search) {
         generate_cliff_fade(palette.Bytes(), table, search);
     }},
    {"Alpha", kAlphaBytes, 256,
     [](const CPalette& palette, std::uint8_t* table, const NearestColourSearch& search) {
         generate_alpha_blocks(palette, kBuiltInAlphaColours, table, search);
     }},
}};

void PrintTo(const TableGenerator& generator, std::ostream* out)
{
    *out << generator.name;
}

std::vector<std::uint8_t> GenerateWith(const TableGenerator& generator, const CPalette& palette,
                                       const NearestColourSearch& search)
{
    // The table starts as zeros, so a byte that a generator leaves alone is the same in both
    // tables.
    std::vector<std::uint8_t> table(generator.bytes);
    generator.generate(palette, table.data(), search);
    return table;
}

// Both tables must have the same length, because std::mismatch walks the second for as long as the
// first. Only the first difference is reported: with rows of 256 bytes, offset 515 is row 2,
// column 3.
testing::AssertionResult SameTable(const std::vector<std::uint8_t>& plain, const std::vector<std::uint8_t>& found,
                                   std::size_t width)
{
    const auto [plainAt, foundAt] = std::mismatch(plain.begin(), plain.end(), found.begin());
    if (plainAt == plain.end())
        return testing::AssertionSuccess();
    const std::size_t offset = std::size_t(plainAt - plain.begin());
    return testing::AssertionFailure() << "row " << offset / width << ", column " << offset % width << " is "
                                       << int(*foundAt) << ", with the plain scan " << int(*plainAt);
}

class TableWithEverySearch : public testing::TestWithParam<std::tuple<const char*, TableGenerator>> { };

// Every byte of the real table must be the one the plain scan gives.
TEST_P(TableWithEverySearch, MatchesThePlainScanOnASamplePalette)
{
    const auto& [paletteName, generator] = GetParam();
    const CPalette palette = SamplePaletteNamed(paletteName);
    // The reference table comes from the same generator, with a search that is given no fast scan.
    // The generator and palette are the same on both sides, so a differing byte can only come from
    // the search.
    const NearestColourSearch plainSearch(palette.Bytes(), nullptr);
    const std::vector<std::uint8_t> plain = GenerateWith(generator, palette, plainSearch);
    for (const auto& [name, search] : EverySearch(palette.Bytes())) {
        SCOPED_TRACE(name + " search");
        EXPECT_TRUE(SameTable(plain, GenerateWith(generator, palette, search), generator.width));
    }
}

// Runs each generator with each sample palette. The names join the two, as in Fade_ and then the
// palette's name, so the sample names must also be valid within a test's name.
INSTANTIATE_TEST_SUITE_P(SamplePalettes, TableWithEverySearch,
                         testing::Combine(testing::ValuesIn(kSamplePaletteNames), testing::ValuesIn(kTableGenerators)),
                         [](const testing::TestParamInfo<TableWithEverySearch::ParamType>& row) {
                             return std::string(std::get<1>(row.param).name) + "_" + std::get<0>(row.param);
                         });

} // namespace
