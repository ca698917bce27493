/*
 * Runs hueloom-cli on small files in a temporary folder and checks its exit code, standard output
 * and standard error word for word. The fixture makes a palette with one known duplicate, then has
 * the table generators build the fade and ghost files from it, so the right answer to each call is
 * known beforehand. The tests then inspect, compare and report on those files, or on damaged,
 * short or empty variants of them. Across the calls 0 means success, 1 a file that is unusable or
 * differs, and 2 a wrong argument. File names in the arguments are relative to the fixture's
 * folder, where RunCli starts the program.
 */
#include "bmp/bmp_file_builder.h"
#include "bmp/bmp_writer.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/sky.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

// Every entry a colour of its own (no black), but entry 9, a copy of entry 5,
// and entry 0, white.
CPalette OneDuplicate()
{
    CPalette palette;
    // Green is the index itself, which makes the colours distinct, and green plus blue is 255,
    // which rules out black. Entry 7 becomes (255, 7, 248) and entry 120 becomes (0, 120, 135).
    for (int i = 0; i < kPaletteEntries; ++i)
        palette.entries[i] = RGB{std::uint8_t(i % 2 * 255), std::uint8_t(i), std::uint8_t(255 - i)};
    // Replaces the (0, 0, 255) of the loop. No other entry is white: the last one is (255, 255,
    // 0).
    palette.entries[0] = RGB{255, 255, 255};
    // Both now hold (255, 5, 250). A search for that colour settles on 5, which leaves 9
    // unreachable; the inspect and report tests rely on this.
    palette.entries[9] = palette.entries[5];
    return palette;
}

// Every file of a folder with its bytes and time of last change.
std::map<std::string, std::pair<std::vector<std::uint8_t>, fs::file_time_type>> Snapshot(const fs::path& folder)
{
    // The map sorts by name, so two snapshots compare equal whatever order the folder is listed
    // in. The time is kept beside the bytes to catch a file rewritten with the same content.
    std::map<std::string, std::pair<std::vector<std::uint8_t>, fs::file_time_type>> files;
    // Looks at one level and reads each entry as a file, so the folder must hold no subfolders.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = {ReadAll(entry.path().string()), entry.last_write_time()};
    return files;
}

// A folder with pal.dat and the tables made from it: fade.dat, ghost37.dat
// (ghost at 37) and sky.dat, whose pixel (10, 20) is 3 and (11, 20) is 200.
class AnalysisCli : public testing::Test {
protected:
    void SetUp() override
    {
        // The help text tells whether this build has the analysis commands, as they are listed
        // there only when present.
        const CliRun help = RunCli({"--help"}, dir_.path());
        // A skip in SetUp also keeps the test body from running. The leading newline and spaces
        // match the command's own line in the list, not a mention elsewhere.
        if (help.out.find("\n  report --palette PAL") == std::string::npos)
            GTEST_SKIP() << "hueloom-cli was built without the analysis commands (no Little CMS)";
        // A failed assertion here stops the test before it would run on a missing palette.
        ASSERT_TRUE(WritePaletteFile(palette_, dir_.File("pal.dat")));
        CFade fade;
        fade.UpdateTable(palette_);
        WriteAll(dir_.File("fade.dat"), {fade.table.begin(), fade.table.end()});
        CGhost ghost;
        ghost.UpdateTable(palette_, 37);
        // Kept in memory as well as on disk, so that tests can change or cut a copy and still know
        // the byte the palette gives.
        ghost37_.assign(ghost.table.begin(), ghost.table.end());
        WriteAll(dir_.File("ghost37.dat"), ghost37_);
        std::vector<std::uint8_t> sky(kSkyBytes, 0);
        // Rows of 512 bytes, top first: pixel (10, 20) is at offset 20 * 512 + 10 = 10250, and
        // (11, 20) right after it.
        sky[20 * 512 + 10] = 3;
        sky[20 * 512 + 11] = 200;
        WriteAll(dir_.File("sky.dat"), sky);
    }

    // The folder is the working directory of the call, which lets messages show bare names such as
    // pal.dat that the tests can compare exactly.
    CliRun Run(const std::vector<std::string>& args) const { return RunCli(args, dir_.path()); }

    // gtest makes a new fixture object for each test, so every test gets its own folder and files.
    TempDir dir_;
    const CPalette palette_ = OneDuplicate();
    std::vector<std::uint8_t> ghost37_;
};

// A call and what it prints: on standard output when it succeeds, on
// standard error (after "hueloom-cli: ") when it is refused.
struct CallCase {
    const char* name;
    std::vector<std::string> args;
    // The complete output for calls that succeed. For refused calls it leaves out the program's
    // prefix and the final newline, which the test loops add.
    const char* expected;
};

TEST_F(AnalysisCli, InspectTellsWhatACellHoldsAndWhatItsGeneratorAskedFor)
{
    // Blending a colour with itself gives that colour at any opacity, so cell 9,9 can be read at
    // 80 although the table was made at 37; its byte is 5, the twin of entry 9. With --opacity
    // given, the line about a found opacity is absent. Sky bytes count from entry 112: byte 3 is
    // entry 115, and 143 is the last that fits, as 112 + 143 = 255. Byte 200 lies beyond it and is
    // drawn as entry 255.
    const CallCase cases[] = {
        {"fade past the colour cube",
         {"--kind", "fade", "--table", "fade.dat", "--at", "0,63"},
         "Fade, level 63, entry 0\n"
         "  stored:   byte 0 (255, 255, 255)\n"
         "  target:   (462, 462, 462), shown as (255, 255, 255)\n"
         "  search:   gives this byte\n"
         "  distance: squared 128547, ΔE2000 0.00\n"},
        {"ghost at its opacity, found",
         {"--kind", "ghost", "--table", "ghost37.dat", "--at", "7,7"},
         "Opacity 37, the one that reproduces the table exactly\n"
         "Ghost, under entry 7, over entry 7, opacity 37 %\n"
         "  stored:   byte 7 (255, 7, 248)\n"
         "  target:   (255, 7, 248)\n"
         "  search:   gives this byte\n"
         "  distance: squared 0, ΔE2000 0.00\n"},
        {"ghost at a given opacity",
         {"--kind", "ghost", "--table", "ghost37.dat", "--at", "9,9", "--opacity", "80"},
         "Ghost, under entry 9, over entry 9, opacity 80 %\n"
         "  stored:   byte 5 (255, 5, 250)\n"
         "  target:   (255, 5, 250)\n"
         "  search:   gives this byte\n"
         "  distance: squared 0, ΔE2000 0.00\n"},
        {"sky byte of the sky range",
         {"--kind", "sky", "--table", "sky.dat", "--at", "10,20"},
         "Sky, pixel (10, 20)\n"
         "  stored:   byte 3 = entry 115 (255, 115, 140)\n"
         "  target:   none, the table is made from a bitmap\n"},
        {"sky byte past 143",
         {"--kind", "sky", "--table", "sky.dat", "--at", "11,20"},
         "Sky, pixel (11, 20)\n"
         "  stored:   byte 200 names no entry, drawn as entry 255 (255, 255, 0)\n"
         "  target:   none, the table is made from a bitmap\n"},
    };
    for (const CallCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args{"inspect", "--palette", "pal.dat"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const CliRun run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // A call that succeeds must leave standard error empty, not merely exit with 0.
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, row.expected);
    }
}

// On a palette of one grey every opacity gives the same ghost table.
TEST_F(AnalysisCli, InspectSaysWhenSeveralOpacitiesReproduceTheTable)
{
    CPalette grey;
    // Grey blended with the same grey stays grey, so each search meets the same colours and picks
    // the same byte.
    grey.entries.fill(RGB{100, 100, 100});
    ASSERT_TRUE(WritePaletteFile(grey, dir_.File("grey.dat")));
    CGhost ghost;
    ghost.UpdateTable(grey, 50);
    WriteAll(dir_.File("grey-ghost.dat"), {ghost.table.begin(), ghost.table.end()});
    const CliRun run =
        Run({"inspect", "--palette", "grey.dat", "--kind", "ghost", "--table", "grey-ghost.dat", "--at", "1,2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Only the first line is compared here. With the whole range fitting, the lowest opacity is
    // the one used for reading.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Opacities 0 to 100 reproduce the table exactly; reading it at 0");
    // Cell 1,2 is column 1, the entry on top, and row 2, the entry under it, though the text names
    // the lower one first.
    EXPECT_NE(run.out.find("\nGhost, under entry 2, over entry 1, opacity 0 %\n"), std::string::npos) << run.out;
}

TEST_F(AnalysisCli, InspectOfACellPastTheEndOfAShortFileFails)
{
    // 300 bytes hold row 0 and 44 cells of row 1. Cell 0,2 is at offset 2 * 256 = 512, past the
    // end, though well inside a full fade table.
    WriteAll(dir_.File("short.dat"), std::vector<std::uint8_t>(300, 1));
    const CliRun run =
        Run({"inspect", "--palette", "pal.dat", "--kind", "fade", "--table", "short.dat", "--at", "0,2"});
    EXPECT_EQ(run.exitCode, 1);
    // The short length by itself is a warning on standard output; the unreachable cell is what
    // makes the call fail.
    EXPECT_EQ(run.out, "Warning: short.dat is 300 bytes long, expected 16384.\n");
    EXPECT_EQ(run.err, "hueloom-cli: short.dat ends before the cell 0,2\n");
}

// Every wrong value is refused before any file is read: the palette named
// here does not exist.
TEST_F(AnalysisCli, WrongValuesAreUsageErrors)
{
    // The signed cells -0,0 and 0,+1 would name cells of the table if read as numbers, so these
    // cases pin down that a sign is refused as such. 128,0 is the first column outside a table
    // whose columns run from 0 to 127, and 101 the first opacity past the range. compare accepts
    // fewer kinds than inspect, as a sky table comes from a bitmap and not from the palette.
    const CallCase cases[] = {
        {"unknown kind",
         {"inspect", "--kind", "fades", "--table", "t", "--at", "1,1"},
         "--kind takes fade, ghost, cliff, alpha, bigfade or sky, not 'fades'; see hueloom-cli inspect --help"},
        {"one number",
         {"inspect", "--kind", "fade", "--table", "t", "--at", "5"},
         "--at takes a cell as X,Y, two whole numbers, not '5'; see hueloom-cli inspect --help"},
        {"three numbers",
         {"inspect", "--kind", "fade", "--table", "t", "--at", "1,2,3"},
         "--at takes a cell as X,Y, two whole numbers, not '1,2,3'; see hueloom-cli inspect --help"},
        {"negative",
         {"inspect", "--kind", "fade", "--table", "t", "--at", "-1,2"},
         "--at takes a cell as X,Y, two whole numbers, not '-1,2'; see hueloom-cli inspect --help"},
        {"negative zero",
         {"inspect", "--kind", "fade", "--table", "t", "--at", "-0,0"},
         "--at takes a cell as X,Y, two whole numbers, not '-0,0'; see hueloom-cli inspect --help"},
        {"a sign on the row",
         {"inspect", "--kind", "fade", "--table", "t", "--at", "0,+1"},
         "--at takes a cell as X,Y, two whole numbers, not '0,+1'; see hueloom-cli inspect --help"},
        {"outside the cliff table",
         {"inspect", "--kind", "cliff", "--table", "t", "--at", "128,0"},
         "--at 128,0 lies outside the cliff table, which is 128 x 64; see hueloom-cli inspect --help"},
        {"opacity of a fade table",
         {"inspect", "--kind", "fade", "--table", "t", "--at", "1,1", "--opacity", "5"},
         "--opacity belongs to ghost tables only; see hueloom-cli inspect --help"},
        {"opacity past 100",
         {"compare", "--kind", "ghost", "--table", "t", "--opacity", "101"},
         "--opacity takes a whole number from 0 to 100, not '101'; see hueloom-cli compare --help"},
        {"compare of a bitmap table",
         {"compare", "--kind", "sky", "--table", "t"},
         "--kind takes fade, ghost, cliff or alpha, not 'sky'; see hueloom-cli compare --help"},
        {"report opacity",
         {"report", "--opacity", "x"},
         "--opacity takes a whole number from 0 to 100, not 'x'; see hueloom-cli report --help"},
    };
    for (const CallCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = row.args;
        // The command name has to stay first, so the palette goes in right behind it.
        args.insert(args.begin() + 1, {"--palette", "missing.dat"});
        const CliRun run = Run(args);
        // 2 sets a wrong argument apart from the 1 that an unreadable or differing file gives. Had
        // the missing palette been opened first, the message would be about that file instead.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // The conversion to std::string is needed because two character pointers cannot be joined
        // with +.
        EXPECT_EQ(run.err, "hueloom-cli: " + std::string(row.expected) + "\n");
    }
}

TEST_F(AnalysisCli, CompareFindsTheGhostOpacityAndExitsZeroWhenIdentical)
{
    // Without --opacity the command has to find the value by itself. The duplicate colour does not
    // get in the way, since the table is built with the same search that made the file.
    const CliRun found = Run({"compare", "--palette", "pal.dat", "--kind", "ghost", "--table", "ghost37.dat"});
    EXPECT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(found.out, "Ghost table at opacity 37 (found: reproduces the file exactly)\n"
                         "identical to the table the palette gives\n");
    // A fade table has no opacity, so its heading carries none.
    const CliRun fade = Run({"compare", "--palette", "pal.dat", "--kind", "fade", "--table", "fade.dat"});
    EXPECT_EQ(fade.exitCode, 0) << fade.err;
    EXPECT_EQ(fade.out, "Fade table\nidentical to the table the palette gives\n");
}

TEST_F(AnalysisCli, CompareReportsThreeChangedBytesWhereTheyAreAndExitsOne)
{
    std::vector<std::uint8_t> changed = ghost37_;
    // The offsets fall in the first row, in the middle (256 * 4 + 200 = 1224, so row 4, column
    // 200) and on the last byte. Flipping one bit always changes a byte, so exactly three differ.
    for (const std::size_t offset : {std::size_t(3), std::size_t(256 * 4 + 200), std::size_t(65535)})
        changed[offset] = std::uint8_t(changed[offset] ^ 0x40);
    WriteAll(dir_.File("changed.dat"), changed);
    // The opacity is stated, so the result does not hang on a search through a file that has been
    // altered.
    const CliRun run =
        Run({"compare", "--palette", "pal.dat", "--kind", "ghost", "--table", "changed.dat", "--opacity", "37"});
    EXPECT_EQ(run.exitCode, 1);
    // Builds the expected line from the actual bytes, so the test does not fix which entries the
    // ghost search picks.
    const auto line = [&](std::size_t offset, const std::string& position) {
        return "  offset " + std::to_string(offset) + ", " + position + ": file " + std::to_string(changed[offset]) +
               ", palette gives " + std::to_string(ghost37_[offset]) + "\n";
    };
    // The differences are listed by rising offset.
    EXPECT_EQ(run.out, "Ghost table at opacity 37\n"
                       "3 of 65536 bytes differ\n" +
                           line(3, "under entry 0, over entry 3, opacity 37 %") +
                           line(1224, "under entry 4, over entry 200, opacity 37 %") +
                           line(65535, "under entry 255, over entry 255, opacity 37 %"));
    // Standard output carries the findings; standard error gets one line that explains the exit
    // code.
    EXPECT_EQ(run.err, "hueloom-cli: changed.dat is not the table the palette gives\n");
}

TEST_F(AnalysisCli, CompareOfAShortFileSaysItsLength)
{
    // The bytes that remain are unchanged, so none differ, yet the exit code is 1: a table of
    // another length never counts as identical.
    WriteAll(dir_.File("short.dat"), std::vector<std::uint8_t>(ghost37_.begin(), ghost37_.begin() + 1000));
    const CliRun run =
        Run({"compare", "--palette", "pal.dat", "--kind", "ghost", "--table", "short.dat", "--opacity", "37"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Warning: short.dat is 1000 bytes long, expected 65536.\n"
                       "Ghost table at opacity 37\n"
                       "the file is 1000 bytes long, the table 65536\n"
                       "0 of 1000 bytes differ\n");
}

// An empty file is no table at any opacity; reading it would find every one.
TEST_F(AnalysisCli, AnEmptyTableFileIsRefused)
{
    WriteAll(dir_.File("empty.dat"), {});
    // The sizes follow from the tables' shapes: 256 * 256 = 65536 for ghost and 256 * 64 = 16384
    // for fade. The inspect case leaves out --opacity, which is where a search would otherwise
    // start.
    const CallCase cases[] = {
        {"compare ghost", {"compare", "--kind", "ghost"}, "empty.dat is empty: 0 of the 65536 bytes of a ghost table"},
        {"compare fade", {"compare", "--kind", "fade"}, "empty.dat is empty: 0 of the 16384 bytes of a fade table"},
        {"inspect ghost",
         {"inspect", "--kind", "ghost", "--at", "0,0"},
         "empty.dat is empty: 0 of the 65536 bytes of a ghost table"},
    };
    for (const CallCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = row.args;
        args.insert(args.end(), {"--palette", "pal.dat", "--table", "empty.dat"});
        const CliRun run = Run(args);
        EXPECT_EQ(run.exitCode, 1);
        // Unlike a short file, an empty one gives no length warning here; the refusal is the whole
        // output.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "hueloom-cli: " + std::string(row.expected) + "\n");
    }
}

TEST_F(AnalysisCli, ReportInTextAndJson)
{
    const CliRun text = Run({"report", "--palette", "pal.dat", "--opacity", "37"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // rfind with position 0 matches at the very start or not at all, which makes it a test for a
    // prefix.
    EXPECT_EQ(text.out.rfind("Quality report for pal.dat, ghost at 37 %\n\nFade: 16384 cells, ", 0), 0u) << text.out;
    // The newline in front ties each heading to the start of a line. Cliff has 128 * 64 = 8192
    // cells.
    for (const char* heading : {"\nGhost: 65536 cells, ", "\nCliff: 8192 cells, ", "\nAlpha: 65536 cells, "})
        EXPECT_NE(text.out.find(heading), std::string::npos) << heading;
    // Entry 9 appears twice for one reason: its colour is also entry 5, which the search prefers,
    // so no generated table holds a 9.
    EXPECT_NE(text.out.find("\nPalette check\n"
                            "  duplicates: 1 colour held more than once; unreachable: 9 (= 5)\n"
                            "  unused by fade, ghost and cliff: 1 entry: 9\n"),
              std::string::npos)
        << text.out;

    const CliRun json = Run({"report", "--palette", "pal.dat", "--opacity", "37", "--json"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
    // Fatal, because a document that failed to parse is empty and the lookups below would yield
    // defaults that hide the real cause.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << json.out;
    const QJsonObject report = document.object();
    EXPECT_EQ(report["palette"].toString(), "pal.dat");
    EXPECT_EQ(report["opacity"].toInt(), 37);
    const QJsonArray tables = report["tables"].toArray();
    ASSERT_EQ(tables.size(), 4);
    const char* kinds[] = {"fade", "ghost", "cliff", "alpha"};
    // The order of the tables in the array is part of what is checked, not just their presence.
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(kinds[t]);
        const QJsonObject table = tables[t].toObject();
        EXPECT_EQ(table["kind"].toString(), kinds[t]);
        EXPECT_EQ(table["worst"].toArray().size(), 10);
        // The text gives the same figures.
        const std::string summary =
            "cells, " + QString::number(100.0 * table["exactShare"].toDouble(), 'f', 1).toStdString() +
            " % exact, ΔE2000 mean " + QString::number(table["meanDeltaE2000"].toDouble(), 'f', 2).toStdString();
        // The JSON gives the exact share as a fraction, which is scaled and rounded as the text
        // does it: 0.5 would become "50.0 % exact". This ties both forms of the report to the same
        // figures.
        EXPECT_NE(text.out.find(summary), std::string::npos) << summary;
    }
    const QJsonObject check = report["paletteCheck"].toObject();
    EXPECT_EQ(check["unused"].toArray(), QJsonArray({9}));
    // No sky bitmap was passed, and the report has to say that the range went unchecked.
    EXPECT_FALSE(check["skyRange"].toObject()["checked"].toBool());
}

// With --json standard output is the JSON object alone, whatever is warned.
TEST_F(AnalysisCli, ReportJsonSendsWarningsToStandardError)
{
    std::vector<std::uint8_t> shortPalette = ReadAll(dir_.File("pal.dat"));
    // Cuts the file below the 1024 bytes of a full palette. The report still succeeds, so the
    // shortfall shows up as a warning and nothing more.
    shortPalette.resize(700);
    WriteAll(dir_.File("short.dat"), shortPalette);
    const CliRun run = Run({"report", "--palette", "short.dat", "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    // The parser also rejects text after the object, so a warning on standard output would fail
    // here whether it came before or after the JSON.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << run.out;
    EXPECT_EQ(document.object()["palette"].toString(), "short.dat");
    EXPECT_EQ(run.err, "hueloom-cli: warning: short.dat is 700 bytes long, expected 1024.\n");
}

#ifndef _WIN32
// A name is any bytes on POSIX; the JSON holds valid UTF-8 all the same.
TEST_F(AnalysisCli, ReportJsonGivesNamesAsValidUtf8)
{
    // The bytes ef bf bd are U+FFFD, the replacement character. Each byte that belongs to no valid
    // sequence becomes one of them: the overlong pair gives two and the surrogate's three bytes
    // give three. In the sequence cut short, the dot after \xce must survive, as it is a character
    // of its own.
    const struct {
        const char* name;
        std::string file;
        QString shown;
    } cases[] = {
        {"UTF-8 kept", "pal-\xce\xa9.dat", QString::fromUtf8("pal-\xce\xa9.dat")},
        {"a stray byte", "pal-\xff.dat", QString::fromUtf8("pal-\xef\xbf\xbd.dat")},
        {"a sequence cut short", "pal-\xce.dat", QString::fromUtf8("pal-\xef\xbf\xbd.dat")},
        {"an overlong form", "pal-\xc0\xaf.dat", QString::fromUtf8("pal-\xef\xbf\xbd\xef\xbf\xbd.dat")},
        {"a surrogate", "pal-\xed\xa0\x80.dat", QString::fromUtf8("pal-\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd.dat")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        fs::copy_file(dir_.File("pal.dat"), fs::path(dir_.path()) / row.file, fs::copy_options::overwrite_existing);
        const CliRun run = Run({"report", "--palette", row.file, "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Checked on the raw output, before the parser has a chance to replace or reject bad
        // bytes.
        EXPECT_TRUE(QByteArray::fromStdString(run.out).isValidUtf8());
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out));
        EXPECT_EQ(document.object()["palette"].toString(), row.shown);
    }
}
#endif

TEST_F(AnalysisCli, ReportChecksTheRangesAgainstTheImagesGiven)
{
    BMP sky;
    sky.SetSize(kSkySide, kSkySide);
    // Entry 120 lies within the sky range of 112 to 127, so the colour that fills the picture
    // counts as present.
    const RGB inRange = palette_.entries[120];
    // The whole picture is filled, since pixels left white would add a third colour to the count.
    for (int y = 0; y < kSkySide; ++y)
        for (int x = 0; x < kSkySide; ++x)
            sky.SetPixel(x, y, RGBApixel{inRange.b, inRange.g, inRange.r, 0});
    // In blue, green, red order this is (1, 2, 3). No entry holds it: green 2 occurs in entry 2
    // alone, which is (0, 2, 253).
    sky.SetPixel(1, 0, RGBApixel{3, 2, 1, 0});
    ASSERT_TRUE(sky.WriteToFile(dir_.File("sky.bmp")));
    const CliRun run = Run({"report", "--palette", "pal.dat", "--sky", "sky.bmp"});
    // A missing colour is a finding of the report and does not make the call fail.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("  BigFade range 0-111: no bitmap given\n"
                           "  Sky range 112-127: 1 of the bitmap's 2 colours missing: (1, 2, 3)\n"),
              std::string::npos)
        << run.out;
    const CliRun refused = Run({"report", "--palette", "pal.dat", "--bigfade", "nothing.bmp"});
    EXPECT_EQ(refused.exitCode, 1);
    // A picture that cannot be read ends the call, and the message must begin with its name.
    EXPECT_EQ(refused.err.rfind("hueloom-cli: nothing.bmp", 0), 0u) << refused.err;
}

// The report's pictures are checked as imports check them: one of another
// size is refused from its header, before a pixel is decoded.
TEST_F(AnalysisCli, ReportRefusesAPictureOfTheWrongSize)
{
    // The size adds up as 54 bytes of headers, 256 * 4 of palette and 2 of pixel data. A full
    // decode would have to provide 4096 * 4096 = 16777216 pixels for them.
    BmpLayout huge; // 4096 x 4096 in 1080 bytes: RLE8 that ends at once
    huge.width = huge.height = 4096;
    huge.bits = 8;
    huge.compression = 1;
    huge.palette.assign(256, 0x102030);
    // The end-of-bitmap code, which makes the data complete; the dimensions are then what the
    // refusal is about.
    huge.pixels = {0, 1};
    WriteAll(dir_.File("huge.bmp"), BuildBmp(huge));
    // The opposite case, a well-formed picture that is too small.
    BMP small;
    small.SetSize(2, 1);
    ASSERT_TRUE(small.WriteToFile(dir_.File("small.bmp")));
    const CallCase cases[] = {
        {"huge BigFade", {"--bigfade", "huge.bmp"}, "huge.bmp: Invalid bitmap! Width and height have to be 256x1152!"},
        {"huge sky", {"--sky", "huge.bmp"}, "huge.bmp: Invalid bitmap! Width and height have to be 512x512!"},
        {"small sky", {"--sky", "small.bmp"}, "small.bmp: Invalid bitmap! Width and height have to be 512x512!"},
    };
    for (const CallCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = {"report", "--palette", "pal.dat"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const auto start = std::chrono::steady_clock::now();
        const CliRun run = Run(args);
        // Two seconds cover the start of the program as well, so the bound is loose, but it
        // catches a refusal that comes only after long work.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(run.exitCode, 1);
        // The picture is refused before any of the report is printed, so no partial text is left
        // behind.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "hueloom-cli: " + std::string(row.expected) + "\n");
    }
}

// Inspecting, reporting and comparing read their files and write none.
TEST_F(AnalysisCli, ChangeNoFile)
{
    const auto before = Snapshot(dir_.path());
    // The last call hands a ghost table to a fade comparison. Exit codes are not looked at here,
    // so the rule is checked whatever the outcome of a call.
    const std::vector<std::vector<std::string>> calls = {
        {"inspect", "--palette", "pal.dat", "--kind", "ghost", "--table", "ghost37.dat", "--at", "1,2"},
        {"report", "--palette", "pal.dat", "--json"},
        {"compare", "--palette", "pal.dat", "--kind", "fade", "--table", "ghost37.dat"},
    };
    for (const std::vector<std::string>& call : calls) {
        SCOPED_TRACE(call[0]);
        Run(call);
        // Compared after each call, with the command name in the trace, so a failure points to the
        // command that touched the folder.
        EXPECT_EQ(Snapshot(dir_.path()), before);
    }
}

} // namespace
