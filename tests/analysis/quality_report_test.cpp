/*
 * Tests the quality report, from its figures to its text and JSON forms. The program's global
 * tables are generated for a palette and measured, and the report made for the same palette must
 * give equal figures, which ties it to the tables in use. Making a report must leave those globals
 * alone. The remaining tests read the finished strings: headings, rounding near the threshold,
 * escaping, and ranges without a bitmap.
 */
#include "analysis/quality_report.h"

#include "analysis_fixtures.h"
#include "app/globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The span views a global table, so its contents change with the next update. Kinds other than
// fade, ghost and cliff fall to the alpha table.
std::span<const std::uint8_t> ProgramTable(TableKind kind)
{
    switch (kind) {
    case TableKind::Fade:
        return g_Fade.table;
    case TableKind::Ghost:
        return g_Ghost.table;
    case TableKind::Cliff:
        return g_Cliff.table;
    default:
        return g_Alpha.table;
    }
}

// The report measures the very tables the program generates, on the sample
// palettes and the palettes made in code.
TEST(QualityReport, MeasuresTheTablesTheProgramGenerates)
{
    for (const NamedPalette& checked : CheckedPalettes()) {
        SCOPED_TRACE(checked.name);
        // All four tables must be made from this palette before ProgramTable is read below. The
        // ghost opacity 37 has to match the TableSettings given to the report and to MeasureTable.
        g_Fade.UpdateTable(checked.palette);
        g_Ghost.UpdateTable(checked.palette, 37);
        g_Cliff.Generate(checked.palette);
        g_Alpha.UpdateTable(checked.palette);
        const QualityReport report = MakeQualityReport(checked.palette, TableSettings{37});
        EXPECT_EQ(report.opacity, 37);
        // The loop indexes KindsMadeFromPalette() by t, so unequal lengths must stop the test
        // here.
        ASSERT_EQ(report.tables.size(), std::size(KindsMadeFromPalette()));
        for (std::size_t t = 0; t < report.tables.size(); ++t) {
            const TableQuality& quality = report.tables[t];
            SCOPED_TRACE(Describe(quality.kind).name);
            EXPECT_EQ(quality.kind, KindsMadeFromPalette()[t]);
            const TableQuality expected =
                MeasureTable(quality.kind, checked.palette, ProgramTable(quality.kind), TableSettings{37});
            // Compared exactly, averages included: the same cells measured the same way should
            // give the same values.
            EXPECT_EQ(quality.exactCells, expected.exactCells);
            EXPECT_EQ(quality.meanSquaredDistance, expected.meanSquaredDistance);
            EXPECT_EQ(quality.maxSquaredDistance, expected.maxSquaredDistance);
            EXPECT_EQ(quality.meanDeltaE, expected.meanDeltaE);
            EXPECT_EQ(quality.maxDeltaE, expected.maxDeltaE);
            ASSERT_EQ(quality.worst.size(), expected.worst.size());
            for (std::size_t k = 0; k < quality.worst.size(); ++k) {
                EXPECT_EQ(quality.worst[k].offset, expected.worst[k].offset);
                EXPECT_EQ(quality.worst[k].byte, ProgramTable(quality.kind)[quality.worst[k].offset]);
                // The entry the search chose for a worst cell must be the byte stored there. Being
                // among the worst means lying far from the target, not being wrongly matched.
                EXPECT_EQ(quality.worst[k].target->searched, quality.worst[k].byte);
            }
        }
    }
}

TEST(QualityReport, ChangesNoTableNorPalette)
{
    const CPalette palette = SpreadPalette();
    g_Palette = palette;
    // Four different fill values, so that a regenerated table or one copied over another would
    // show.
    g_Fade.table.fill(1);
    g_Ghost.table.fill(2);
    g_Cliff.table.fill(3);
    g_Alpha.table.fill(4);
    const auto colours = alpha_table_colours;
    const QualityReport report = MakeQualityReport(g_Palette, TableSettings{66});
    // Without tables in the report, the checks below would prove little.
    EXPECT_FALSE(report.tables.empty());
    EXPECT_EQ(g_Palette.entries, palette.entries);
    const auto all = [](std::span<const std::uint8_t> table, std::uint8_t value) {
        return std::all_of(table.begin(), table.end(), [&](std::uint8_t byte) { return byte == value; });
    };
    EXPECT_TRUE(all(g_Fade.table, 1));
    EXPECT_TRUE(all(g_Ghost.table, 2));
    EXPECT_TRUE(all(g_Cliff.table, 3));
    EXPECT_TRUE(all(g_Alpha.table, 4));
    EXPECT_EQ(alpha_table_colours, colours);
}

// Every entry a colour of its own but entry 9, a copy of entry 5.
CPalette OneDuplicate()
{
    CPalette palette = DistinctGreensAndBlues();
    palette.entries[9] = palette.entries[5];
    return palette;
}

TEST(QualityReport, TextHasEveryTableAndThePaletteCheck)
{
    const QualityReport report = MakeQualityReport(OneDuplicate(), TableSettings{66});
    const std::string text = QualityReportText(report, "one.dat");
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(text.rfind("Quality report for one.dat, ghost at 66 %\n\nFade: 16384 cells, ", 0), 0u) << text;
    for (const TableQuality& quality : report.tables) {
        SCOPED_TRACE(Describe(quality.kind).name);
        const std::string section = QualitySummaryLine(quality) + "\n  squared distance: mean ";
        EXPECT_NE(text.find(section), std::string::npos);
        // Reading the tenth worst cell requires at least ten to be kept for a table, and the text
        // must list that far.
        EXPECT_NE(text.find("    " + quality.worst[9].position + ": " + CellFiguresText(quality.worst[9]) + "\n"),
                  std::string::npos);
    }
    // Counts of one take the singular, and 9 (= 5) names the unreachable entry together with the
    // one kept in its place.
    EXPECT_NE(text.find("\nPalette check\n"
                        "  duplicates: 1 colour held more than once; unreachable: 9 (= 5)\n"
                        "  unused by fade, ghost and cliff: 1 entry: 9\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  BigFade range 0-111: no bitmap given\n  Sky range 112-127: no bitmap given\n"),
              std::string::npos);
}

// A pair listed below the threshold never shows the threshold itself.
TEST(QualityReport, NearDuplicateFiguresStayBelowTheThreshold)
{
    // decimals is the number of places to start from; more are expected where rounding would reach
    // 1.
    struct Case {
        double deltaE;
        int decimals;
        const char* expected;
    };
    // At two places 0.9965 rounds to 1.00, so a third gives 0.997; 0.99951 still rounds up at
    // three and needs four. The last value, the largest double below 1, first stays under it at
    // sixteen places.
    const Case cases[] = {
        {0.5, 2, "0.50"},
        {0.9949, 2, "0.99"},
        {0.9965, 2, "0.997"},
        {0.99951, 2, "0.9995"},
        {0.9965, 4, "0.9965"},
        {0.99996, 4, "0.99996"},
        {std::nextafter(1.0, 0.0), 2, "0.9999999999999999"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(NearDuplicateDeltaEText(row.deltaE, row.decimals), row.expected);
    }
}

// Entries 10 and 20 lie ΔE 0.9989 apart, which two decimals would make 1.00.
TEST(QualityReport, ReportShowsANearDuplicateBelowTheThreshold)
{
    CPalette palette = DistinctGreensAndBlues();
    palette.entries[10] = RGB{80, 100, 50};
    palette.entries[20] = RGB{83, 102, 50};
    const QualityReport report = MakeQualityReport(palette, TableSettings{66});
    const std::string text = QualityReportText(report, "near.dat");
    EXPECT_NE(text.find("10 and 20 (0.999)"), std::string::npos) << text;
    const std::string json = QualityReportJson(report, "near.dat");
    // The text begins at two decimals and needs a third, while the JSON figure already stays below
    // the threshold at four.
    EXPECT_NE(json.find("{\"first\":10,\"second\":20,\"deltaE2000\":0.9989}"), std::string::npos) << json;
}

TEST(QualityReport, JsonCarriesTheFigures)
{
    Image sky(2, 1);
    // Only the first pixel is set. The second keeps the image's initial black, which is why (0, 0,
    // 0) is counted and missing below.
    sky.SetPixel(0, 0, MakeArgb(255, 1, 2, 3));
    const CheckBitmaps bitmaps{nullptr, &sky};
    const QualityReport report = MakeQualityReport(OneDuplicate(), TableSettings{50}, bitmaps);
    // The quotes and the backslash must come out escaped, or the JSON string would end early.
    const std::string json = QualityReportJson(report, "a \"quoted\"\\name");
    EXPECT_EQ(json.rfind("{\"palette\":\"a \\\"quoted\\\"\\\\name\",\"opacity\":50,\"tables\":[{\"kind\":\"fade\","
                         "\"cells\":16384,\"exactCells\":" +
                             std::to_string(report.tables[0].exactCells) + ",",
                         0),
              0u)
        << json;
    EXPECT_NE(json.find("\"duplicates\":[{\"colour\":[255,5,250],\"kept\":5,\"unreachable\":[9]}],\"unused\":[9],"),
              std::string::npos);
    // A range without a bitmap keeps its bounds but has no counts, so it cannot be read as having
    // nothing missing.
    EXPECT_NE(json.find("\"bigFadeRange\":{\"first\":0,\"last\":111,\"checked\":false}"), std::string::npos);
    EXPECT_NE(json.find("\"skyRange\":{\"first\":112,\"last\":127,\"checked\":true,\"colours\":2,"
                        "\"missingCount\":2,\"missing\":[[1,2,3],[0,0,0]]}"),
              std::string::npos)
        << json;
    // Equal counts catch an object or array left open. The palette name holds no brackets that
    // would upset them.
    EXPECT_EQ(std::count(json.begin(), json.end(), '{'), std::count(json.begin(), json.end(), '}'));
    EXPECT_EQ(std::count(json.begin(), json.end(), '['), std::count(json.begin(), json.end(), ']'));
}

} // namespace
