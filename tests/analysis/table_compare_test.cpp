/*
 * Checks the search for the opacity a ghost table was made at, and the comparison of a table file
 * with the table its palette gives. The tables come from RegenerateTable; the tests then alter the
 * bytes, cut them short or state another file length, and look at the figures and the text that
 * come back. FindGhostOpacity is held against FindGhostOpacityPlainly, and a ghost comparison
 * without a given opacity has to find one first. The worker limit outlives a call, so the test
 * that sets it puts it back to 0 in each round.
 */
#include "analysis/table_compare.h"

#include "analysis/cell_targets.h"
#include "analysis/parallel.h"
#include "analysis_fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::vector<std::uint8_t> Ghost(const CPalette& palette, std::uint8_t opacity)
{
    return RegenerateTable(TableKind::Ghost, palette, TableSettings{opacity});
}

TEST(GhostOpacity, TableMadeAt37IsFoundExactlyAt37)
{
    const CPalette palette = SpreadPalette();
    const OpacityMatch match = FindGhostOpacity(palette, Ghost(palette, 37));
    EXPECT_EQ(match.opacity, 37);
    EXPECT_TRUE(match.Exact());
    EXPECT_TRUE(match.alsoBest.empty());
}

// One input for both searches. The bytes may be fewer than a whole table, or none.
struct OpacityCase {
    std::string name;
    CPalette palette;
    std::vector<std::uint8_t> bytes;
};

// The pruned search must give what counting every table in full gives: the
// same opacity, the same count, the same ties.
TEST(GhostOpacity, PrunedSearchEqualsCountingEveryTableInFull)
{
    std::mt19937 random(7);
    // The generator is captured by reference, so each call goes on where the last one stopped: the
    // palettes get different bytes, and the same ones on each run.
    const auto randomBytes = [&random] {
        std::vector<std::uint8_t> bytes(65536);
        for (std::uint8_t& byte : bytes)
            byte = std::uint8_t(random());
        return bytes;
    };
    std::vector<OpacityCase> cases;
    for (const NamedPalette& checked : CheckedPalettes()) {
        cases.push_back({checked.name + " made at 66", checked.palette, Ghost(checked.palette, 66)});
        // Bytes no opacity gives: nearly every cell is ruled out without a search.
        cases.push_back({checked.name + " random bytes", checked.palette, randomBytes()});
        std::vector<std::uint8_t> noisy = Ghost(checked.palette, 12);
        // A step of 97 touches 676 of the 65536 bytes and, being odd, moves through the columns
        // instead of staying in a few. Adding 1 wraps 255 to 0, so each touched byte really
        // changes.
        for (std::size_t k = 0; k < noisy.size(); k += 97)
            noisy[k] = std::uint8_t(noisy[k] + 1);
        cases.push_back({checked.name + " made at 12 with noise", checked.palette, noisy});
    }
    const CPalette spread = SpreadPalette();
    const std::vector<std::uint8_t> at90 = Ghost(spread, 90);
    // The first 1000 bytes cover under entries 0 to 2 in full and 232 cells of entry 3, so the
    // count has to end inside a row.
    cases.push_back({"the first 1000 bytes of a table made at 90", spread, {at90.begin(), at90.begin() + 1000}});
    cases.push_back({"no bytes", spread, {}});
    for (const OpacityCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The plain result is worked out once per case and serves as the reference for both thread
        // settings.
        const OpacityMatch plain = FindGhostOpacityPlainly(row.palette, row.bytes);
        // On one thread the counts stop in another order than on several.
        for (const std::size_t threads : {0, 1}) {
            SCOPED_TRACE(threads == 1 ? "one thread" : "all threads");
            SetWorkerLimit(threads);
            const OpacityMatch pruned = FindGhostOpacity(row.palette, row.bytes);
            // A limit of 0 lifts the restriction. It is reset straight after the search, so that
            // the one-thread setting does not carry over into the next case or another test.
            SetWorkerLimit(0);
            EXPECT_EQ(pruned.opacity, plain.opacity);
            EXPECT_EQ(pruned.differingBytes, plain.differingBytes);
            EXPECT_EQ(pruned.alsoBest, plain.alsoBest);
        }
    }
}

TEST(GhostOpacity, OneColourEverywhereMatchesEveryOpacity)
{
    CPalette grey;
    // Blending a colour with itself gives the same colour at any opacity, so all 101 tables are
    // equal. The lowest opacity is reported and the other 100 land in alsoBest.
    grey.entries.fill(RGB{100, 100, 100});
    const OpacityMatch match = FindGhostOpacity(grey, Ghost(grey, 50));
    EXPECT_EQ(match.opacity, 0);
    EXPECT_TRUE(match.Exact());
    EXPECT_EQ(match.alsoBest.size(), 100u);
}

// One opacity keeps its own words; several say which, and which one is read.
TEST(GhostOpacity, FoundLineSaysWhenSeveralOpacitiesFit)
{
    struct Case {
        OpacityMatch match;
        const char* expected;
    };
    // Three or more neighbouring opacities are joined with "to", while two are listed singly: 40,
    // 41, 42 reads "40 to 42", but 40, 41 reads "40 and 41". In the last row 0 to 3 and 7 to 9
    // form runs and 5 stands alone. The opacity being read is the first number, ahead of those in
    // alsoBest.
    const Case cases[] = {
        {{37, 0, {}}, "Opacity 37, the one that reproduces the table exactly"},
        {{37, 5, {}}, "Opacity 37, the one that reproduces the table best, though not exactly"},
        {{40, 0, {41, 42}}, "Opacities 40 to 42 reproduce the table exactly; reading it at 40"},
        {{40, 0, {41}}, "Opacities 40 and 41 reproduce the table exactly; reading it at 40"},
        {{3, 9, {7, 9}}, "Opacities 3, 7 and 9 reproduce the table best, though not exactly; reading it at 3"},
        {{0, 0, {1, 2, 3, 5, 7, 8, 9}}, "Opacities 0 to 3, 5 and 7 to 9 reproduce the table exactly; reading it at 0"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(OpacityFoundLine(row.match), row.expected);
    }
    // The same wording from a real search: opacity 0 and the ties 1 to 100 make a single run.
    CPalette grey;
    grey.entries.fill(RGB{100, 100, 100});
    EXPECT_EQ(OpacityFoundLine(FindGhostOpacity(grey, Ghost(grey, 50))),
              "Opacities 0 to 100 reproduce the table exactly; reading it at 0");
}

TEST(TableCompare, ThreeChangedBytesAreReportedWhereTheyAre)
{
    const CPalette palette = SpreadPalette();
    struct Case {
        TableKind kind;
        std::size_t offsets[3];
        const char* positions[3];
    };
    // Offsets are written as row times width plus column, and each kind has its first changed byte
    // near the start and its last on the final byte. For Alpha, 4096 * 2 + 256 * 5 + 200 is colour
    // index 2, level 5, entry 200; colours are counted from one in the text, hence "#3".
    const Case cases[] = {
        {TableKind::Fade, {5, 256 * 20 + 7, 16383}, {"level 0, entry 5", "level 20, entry 7", "level 63, entry 255"}},
        {TableKind::Ghost,
         {1, 256 * 4 + 200, 65535},
         {"under entry 0, over entry 1, opacity 37 %", "under entry 4, over entry 200, opacity 37 %",
          "under entry 255, over entry 255, opacity 37 %"}},
        {TableKind::Cliff,
         {0, 128 * 40 + 17, 8191},
         {"level 0, column 0", "level 40, column 17", "level 63, column 127"}},
        {TableKind::Alpha,
         {3, 4096 * 2 + 256 * 5 + 200, 65535},
         {"effect colour #1, level 0, entry 3", "effect colour #3, level 5, entry 200",
          "effect colour #16, level 15, entry 255"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(Describe(row.kind).name);
        const std::vector<std::uint8_t> made = RegenerateTable(row.kind, palette, TableSettings{37});
        std::vector<std::uint8_t> file = made;
        // XOR with a value other than zero changes any byte, so exactly these three differ.
        for (const std::size_t offset : row.offsets)
            file[offset] = std::uint8_t(file[offset] ^ 0x55);
        const TableComparison comparison =
            CompareTable(row.kind, palette, file, file.size(), std::uint8_t(37), kBuiltInAlphaColours);
        EXPECT_FALSE(comparison.Identical());
        EXPECT_EQ(comparison.differingBytes, 3u);
        // The size must hold before the loop indexes first, so this one is an ASSERT.
        ASSERT_EQ(comparison.first.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(comparison.first[k].offset, row.offsets[k]);
            EXPECT_EQ(comparison.first[k].position, row.positions[k]);
            EXPECT_EQ(comparison.first[k].file, file[row.offsets[k]]);
            EXPECT_EQ(comparison.first[k].regenerated, made[row.offsets[k]]);
        }
        // The unaltered table must pass with the same arguments, which ties the differences above
        // to the three changed bytes.
        EXPECT_TRUE(
            CompareTable(row.kind, palette, made, made.size(), std::uint8_t(37), kBuiltInAlphaColours).Identical());
    }
}

TEST(TableCompare, GhostWithoutOpacityIsComparedAtTheOneFound)
{
    const CPalette palette = SpreadPalette();
    std::vector<std::uint8_t> file = Ghost(palette, 37);
    const std::uint8_t made = file[1000];
    // One wrong byte keeps 37 the nearest opacity but stops the match from being exact. Offset
    // 1000 is 3 * 256 + 232, hence under entry 3, over entry 232 in the text.
    file[1000] = std::uint8_t(made + 1);
    const TableComparison comparison =
        CompareTable(TableKind::Ghost, palette, file, file.size(), std::nullopt, kBuiltInAlphaColours);
    ASSERT_TRUE(comparison.found);
    EXPECT_EQ(comparison.opacity, 37);
    EXPECT_FALSE(comparison.found->Exact());
    EXPECT_EQ(comparison.differingBytes, 1u);
    EXPECT_EQ(ComparisonText(comparison), "Ghost table at opacity 37 (found: the nearest of 0 to 100, not exact)\n"
                                          "1 of 65536 bytes differ\n"
                                          "  offset 1000, under entry 3, over entry 232, opacity 37 %: file " +
                                              std::to_string(file[1000]) + ", palette gives " + std::to_string(made) +
                                              "\n");
}

TEST(TableCompare, FileOfAnotherLengthIsNeverIdentical)
{
    const CPalette palette = SpreadPalette();
    const std::vector<std::uint8_t> fade = RegenerateTable(TableKind::Fade, palette, TableSettings{0});
    const std::vector<std::uint8_t> start(fade.begin(), fade.begin() + 100);
    // All 100 bytes agree, so only the length can keep the result from being identical.
    const TableComparison shortFile =
        CompareTable(TableKind::Fade, palette, start, 100, std::nullopt, kBuiltInAlphaColours);
    EXPECT_FALSE(shortFile.Identical());
    EXPECT_EQ(shortFile.differingBytes, 0u);
    EXPECT_EQ(ComparisonText(shortFile), "Fade table\n"
                                         "the file is 100 bytes long, the table 16384\n"
                                         "0 of 100 bytes differ\n");
    // The length is passed apart from the bytes: 20000 is reported as the file's size, while the
    // count covers the 16384 bytes handed over.
    const TableComparison longFile =
        CompareTable(TableKind::Fade, palette, fade, 20000, std::nullopt, kBuiltInAlphaColours);
    EXPECT_FALSE(longFile.Identical());
    EXPECT_EQ(ComparisonText(longFile), "Fade table\n"
                                        "the file is 20000 bytes long, the table 16384\n"
                                        "0 of 16384 bytes differ\n");
    EXPECT_EQ(
        ComparisonText(CompareTable(TableKind::Fade, palette, fade, fade.size(), std::nullopt, kBuiltInAlphaColours)),
        "Fade table\nidentical to the table the palette gives\n");
    // Over no bytes every opacity matches; none is said to reproduce the file.
    const TableComparison emptyGhost =
        CompareTable(TableKind::Ghost, palette, {}, 0, std::nullopt, kBuiltInAlphaColours);
    EXPECT_FALSE(emptyGhost.Identical());
    EXPECT_EQ(ComparisonText(emptyGhost), "Ghost table at opacity 0\n"
                                          "the file is 0 bytes long, the table 65536\n"
                                          "0 of 0 bytes differ\n");
}

} // namespace
