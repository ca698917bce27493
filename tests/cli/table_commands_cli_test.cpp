/*
 * Runs the table commands in a temporary folder, then makes the same tables or bitmaps in this
 * process through the table classes and compares the files byte for byte. One fixture holds a
 * palette and an input file per table; the other lays out input and output folders for the
 * commands that work through a whole folder. Failures are pinned by exit code and by the text on
 * standard output and standard error. Both sides must start from the same palette, table bytes and
 * alpha colours. The alpha colours are a global of this process, so tests that change them create
 * a ScopedAlphaColours first.
 */
#include "app/alpha_actions.h"
#include "base/log.h"
#include "base/platform.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/scoped_alpha_colours.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// The first component wraps at 256 while the third differs for every index, so no two entries are
// equal. With seed 1, entry 100 is 45 (301 - 256), 50, 155. The seed changes only the first
// component, which is enough to tell two palettes apart.
CPalette SamplePalette(int seed)
{
    CPalette palette;
    for (int i = 0; i < 256; ++i)
        palette.entries[i] = RGB{std::uint8_t(i * 3 + seed), std::uint8_t(i / 2), std::uint8_t(255 - i)};
    return palette;
}

// Within 256 bytes each value occurs once, as 7 is odd, and i / 256 shifts every further block by
// one: byte 0 is 0 and byte 256 is 1. A block read from the wrong place therefore shows up in the
// comparison.
std::vector<std::uint8_t> Pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(i * 7 + i / 256);
    return bytes;
}

// A folder holding pal.dat, a short colour preset and one file per table.
class TableCli : public testing::Test {
protected:
    // The checks here are EXPECT because googletest's ASSERT macros return from the function,
    // which a constructor does not allow.
    TableCli()
    {
        EXPECT_TRUE(WritePaletteFile(palette_, dir_.File("pal.dat")));
        // Four bytes where the program expects 51, for the row that wants the warning about a
        // short preset.
        WriteAll(dir_.File("preset.rgb"), {10, 20, 30, 40});
        WriteAll(dir_.File("fade.dat"), Pattern(kFadeBytes));
        WriteAll(dir_.File("ghost.dat"), Pattern(kGhostBytes));
        WriteAll(dir_.File("alpha.dat"), Pattern(kAlphaBytes));
        WriteAll(dir_.File("cliff.dat"), Pattern(kCliffBytes));
        // A folder where an alpha table's bitmap would go.
        std::filesystem::create_directory(dir_.File("blocked.dat.bmp"));
    }

    std::vector<std::uint8_t> Read(const std::string& name) const { return ReadAll(dir_.File(name)); }

    TempDir dir_;
    // The palette written to pal.dat, kept so that the in-process side starts from the same
    // colours as the command.
    const CPalette palette_ = SamplePalette(1);
};

// One command with its exact output, and the function that makes the expected file without the
// command.
struct SameBytesCase {
    const char* name;
    std::vector<std::string> args;
    const char* out;     // standard output, exactly
    const char* written; // the file the command writes
    // Writes what the library makes for the same inputs to path.
    std::function<void(const CPalette&, const std::string& path)> library;
};

TEST_F(TableCli, WritesTheSameBytesAsTheLibrary)
{
    // The generate rows need nothing but the palette passed in. The export rows capture the
    // fixture, because they load the same table file that their command reads.
    const SameBytesCase cases[] = {
        {"generate fade",
         {"generate", "fade", "--palette", "pal.dat", "-o", "f.dat"},
         "Generated Fade\n",
         "f.dat",
         [](const CPalette& p, const std::string& path) { EXPECT_TRUE(CFade().Generate(path, p)); }},
        {"generate ghost at 66 by default",
         {"generate", "ghost", "--palette", "pal.dat", "-o", "g.dat"},
         "Generated Ghost\n",
         "g.dat",
         [](const CPalette& p, const std::string& path) { EXPECT_TRUE(CGhost().Generate(path, p, 66)); }},
        {"generate ghost at 40",
         {"generate", "ghost", "--palette", "pal.dat", "--opacity", "40", "-o", "g40.dat"},
         "Generated Ghost\n",
         "g40.dat",
         [](const CPalette& p, const std::string& path) { EXPECT_TRUE(CGhost().Generate(path, p, 40)); }},
        {"generate cliff",
         {"generate", "cliff", "--palette", "pal.dat", "-o", "c.dat"},
         "Generated Cliff\n",
         "c.dat",
         [](const CPalette& p, const std::string& path) {
             // The palette has to go in before the path: the call that takes the path is given no
             // colours of its own.
             CCliff cliff;
             cliff.Generate(p);
             EXPECT_TRUE(cliff.Generate(path));
         }},
        {"generate alpha",
         {"generate", "alpha", "--palette", "pal.dat", "-o", "a.dat"},
         "Alpha::Generate done\n",
         "a.dat",
         [](const CPalette& p, const std::string& path) { EXPECT_TRUE(CAlpha().GenerateDialogPath(path, p, false)); }},
        {"generate alpha with a short preset",
         {"generate", "alpha", "--palette", "pal.dat", "--colours", "preset.rgb", "-o", "ap.dat"},
         "Warning: preset.rgb is 4 bytes long, expected 51.\nAlpha::Generate done\n",
         "ap.dat",
         [](const CPalette& p, const std::string& path) {
             // alpha_table_colours is shared by everything in this process, so the change must not
             // outlast this function; other in-process alpha tables are made from the same
             // colours.
             ScopedAlphaColours restore;
             // The same four bytes as preset.rgb. The entries after them keep their values, which
             // is what the command must do with a short preset.
             std::copy_n(std::begin({10, 20, 30, 40}), 4, alpha_table_colours.begin());
             EXPECT_TRUE(CAlpha().GenerateDialogPath(path, p, false));
         }},
        {"export fade",
         {"export", "fade", "--palette", "pal.dat", "--table", "fade.dat", "-o", "f.bmp"},
         "Exported Fade bitmap\n",
         "f.bmp",
         [&](const CPalette& p, const std::string& path) {
             CFade fade;
             EXPECT_TRUE(fade.Load(dir_.File("fade.dat")));
             EXPECT_TRUE(fade.Export(path, p.entries));
         }},
        {"export ghost",
         {"export", "ghost", "--palette", "pal.dat", "--table", "ghost.dat", "-o", "g.bmp"},
         "Exported Ghost bitmap\n",
         "g.bmp",
         [&](const CPalette& p, const std::string& path) {
             CGhost ghost;
             EXPECT_TRUE(ghost.Load(dir_.File("ghost.dat")));
             EXPECT_TRUE(ghost.Export(path, p.entries));
         }},
        {"export alpha",
         {"export", "alpha", "--palette", "pal.dat", "--table", "alpha.dat", "-o", "a.bmp"},
         "Alpha::Export done\n",
         "a.bmp",
         [&](const CPalette& p, const std::string& path) {
             CAlpha alpha;
             EXPECT_TRUE(alpha.LoadFile(dir_.File("alpha.dat"), "alpha.dat"));
             EXPECT_TRUE(alpha.ExportBitmap(path, p.entries));
         }},
        {"export cliff",
         {"export", "cliff", "--palette", "pal.dat", "--table", "cliff.dat", "-o", "c.bmp"},
         "Exported Cliff bitmap\n",
         "c.bmp",
         [&](const CPalette& p, const std::string& path) {
             CCliff cliff;
             EXPECT_TRUE(cliff.Load(dir_.File("cliff.dat")));
             EXPECT_TRUE(cliff.Export(path, p.entries));
         }},
    };
    for (const SameBytesCase& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, dir_.path());
        // Stops the whole test, as there may be no written file to compare after a failed run.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, row.out);
        // Holds for the short preset too: warnings go to standard output, and standard error stays
        // empty when a run succeeds.
        EXPECT_EQ(run.err, "");
        // Created after the command has run, so it spans only the in-process calls.
        ScopedLogCapture log;
        // Each row overwrites this file. Its name has no extension and matches none of the names
        // the commands write.
        row.library(palette_, dir_.File("library"));
        EXPECT_EQ(Read(row.written), Read("library"));
    }
}

TEST_F(TableCli, GenerateAlphaWithBitmapWritesBoth)
{
    // The bitmap's name is the table's with .bmp added, so a.dat gives a.dat.bmp, not a.bmp.
    const CliRun run = RunCli({"generate", "alpha", "--palette", "pal.dat", "--bitmap", "-o", "a.dat"}, dir_.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Alpha::Generate done\n");
    ScopedLogCapture log;
    // The last argument asks for the bitmap as well; the rows above that pass false compare the
    // table alone.
    ASSERT_TRUE(CAlpha().GenerateDialogPath(dir_.File("lib.dat"), palette_, true));
    EXPECT_EQ(Read("a.dat"), Read("lib.dat"));
    EXPECT_EQ(Read("a.dat.bmp"), Read("lib.dat.bmp"));
}

TEST_F(TableCli, AShortTableIsDrawnWithAWarning)
{
    WriteAll(dir_.File("short.dat"), {1, 2, 3});
    const CliRun run =
        RunCli({"export", "cliff", "--palette", "pal.dat", "--table", "short.dat", "-o", "s.bmp"}, dir_.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The whole output is matched, so the warning must come once and before the line that reports
    // the export.
    EXPECT_EQ(run.out, "Warning: short.dat is 3 bytes long, expected 8192.\nExported Cliff bitmap\n");
}

// Both texts are compared whole, so an extra line on either stream fails the row.
struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* out;
    const char* err;
};

TEST_F(TableCli, FailuresAndUsageErrors)
{
    // Rows that end in 1 fail on a file or folder; rows that end in 2 are refused for their
    // arguments and print nothing on standard output. For blocked.dat the table can be written and
    // only its bitmap is stopped, by the folder the fixture put in its place, so the error names
    // the bitmap. Where both fail, the error names the table.
    const FailureCase cases[] = {
        {"missing palette",
         {"generate", "fade", "--palette", "none.dat", "-o", "x.dat"},
         1,
         "Failed to load the color palette, ensure the following file exists:\n    none.dat\n",
         "hueloom-cli: cannot read the palette none.dat: No such file or directory\n"},
        {"unwritable output",
         {"generate", "fade", "--palette", "pal.dat", "-o", "no/x.dat"},
         1,
         "Could not write no/x.dat: No such file or directory\n",
         "hueloom-cli: could not write no/x.dat: No such file or directory\n"},
        {"unwritable bitmap",
         {"export", "ghost", "--palette", "pal.dat", "--table", "ghost.dat", "-o", "no/x.bmp"},
         1,
         "EasyBMP Error: Cannot open file no/x.bmp for output.\n",
         "hueloom-cli: could not write no/x.bmp: No such file or directory\n"},
        {"alpha table and bitmap unwritable",
         {"generate", "alpha", "--palette", "pal.dat", "--bitmap", "-o", "no/x.dat"},
         1,
         "Could not write no/x.dat: No such file or directory\nEasyBMP Error: Cannot open file no/x.dat.bmp for "
         "output.\n",
         "hueloom-cli: could not write no/x.dat: No such file or directory\n"},
        {"alpha bitmap unwritable: the line names the bitmap",
         {"generate", "alpha", "--palette", "pal.dat", "--bitmap", "-o", "blocked.dat"},
         1,
         "EasyBMP Error: Cannot open file blocked.dat.bmp for output.\n",
         "hueloom-cli: could not write blocked.dat.bmp: Is a directory\n"},
        {"missing table",
         {"export", "fade", "--palette", "pal.dat", "--table", "none.dat", "-o", "x.bmp"},
         1,
         "Could not open none.dat: No such file or directory\n",
         "hueloom-cli: cannot read the table none.dat: No such file or directory\n"},
        {"missing alpha table",
         {"export", "alpha", "--palette", "pal.dat", "--table", "none.dat", "-o", "x.bmp"},
         1,
         "Failed to load the alpha table, ensure the following file exists:\n    none.dat\n",
         "hueloom-cli: cannot read the table none.dat: No such file or directory\n"},
        {"missing preset",
         {"generate", "alpha", "--palette", "pal.dat", "--colours", "none.rgb", "-o", "x.dat"},
         1,
         "",
         "hueloom-cli: cannot read the colour preset none.rgb: No such file or directory\n"},
        {"opacity above 100",
         {"generate", "ghost", "--palette", "pal.dat", "--opacity", "101", "-o", "x.dat"},
         2,
         "",
         "hueloom-cli: --opacity takes a whole number from 0 to 100, not '101'; see hueloom-cli generate ghost "
         "--help\n"},
        {"negative opacity",
         {"generate", "ghost", "--palette", "pal.dat", "--opacity", "-1", "-o", "x.dat"},
         2,
         "",
         "hueloom-cli: --opacity takes a whole number from 0 to 100, not '-1'; see hueloom-cli generate ghost "
         "--help\n"},
        {"opacity not a number",
         {"generate", "ghost", "--palette", "pal.dat", "--opacity", "6x", "-o", "x.dat"},
         2,
         "",
         "hueloom-cli: --opacity takes a whole number from 0 to 100, not '6x'; see hueloom-cli generate ghost "
         "--help\n"},
        {"missing -o",
         {"generate", "cliff", "--palette", "pal.dat"},
         2,
         "",
         "hueloom-cli: missing option -o; see hueloom-cli generate cliff --help\n"},
        {"missing input folder",
         {"alpha-all", "--input", "none"},
         1,
         "",
         "hueloom-cli: cannot list the folder none: No such file or directory\n"},
    };
    for (const FailureCase& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, dir_.path());
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.out, row.out);
        EXPECT_EQ(run.err, row.err);
    }
    // Checked once after all rows, since every command that names x.dat or x.bmp directly in this
    // folder has to fail without leaving it behind.
    EXPECT_FALSE(fs::exists(dir_.File("x.dat")));
    EXPECT_FALSE(fs::exists(dir_.File("x.bmp")));
}

// input-files with two palettes and their alpha tables, as a game folder.
class AlphaAllCli : public testing::Test {
protected:
    // Each palette is seeded with its own number, so a table made from the wrong one can be told.
    // The alpha tables hold pattern bytes rather than what the palettes would give, so copying
    // them to the output would not pass for generating.
    AlphaAllCli()
    {
        fs::create_directory(dir_.path() / "input-files");
        fs::create_directory(dir_.path() / "output-files");
        for (const int n : {1, 2}) {
            const std::string number = std::to_string(n);
            EXPECT_TRUE(WritePaletteFile(SamplePalette(n), Input("pal0-" + number + ".dat")));
            WriteAll(Input("al0-" + number + ".dat"), Pattern(kAlphaBytes));
        }
    }

    std::string Input(const std::string& name) const { return dir_.File("input-files/" + name); }

    // Builds the table in memory and returns a copy of its bytes, with no file involved. It is
    // compared only with runs that were given no --colours.
    std::vector<std::uint8_t> LibraryAlpha(int n) const
    {
        CAlpha alpha;
        alpha.UpdateTable(SamplePalette(n));
        return {alpha.table.begin(), alpha.table.end()};
    }

    TempDir dir_;
};

TEST_F(AlphaAllCli, GeneratesAnAlphaTableForEveryPaletteOfTheInputFolder)
{
    const CliRun run = RunCli({"alpha-all"}, dir_.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // One line for each palette. The lines are the same, so the order in which the folder is
    // listed does not matter.
    EXPECT_EQ(run.out, "Alpha::Generate done\nAlpha::Generate done\n");
    EXPECT_EQ(ReadAll(dir_.File("output-files/al0-1.dat")), LibraryAlpha(1));
    EXPECT_EQ(ReadAll(dir_.File("output-files/al0-2.dat")), LibraryAlpha(2));
    // Without --bitmap only the table is written.
    EXPECT_FALSE(fs::exists(dir_.File("output-files/al0-1.dat.bmp")));
}

TEST_F(AlphaAllCli, TakesOtherFoldersColoursAndBitmaps)
{
    // Takes the default input folder away, so a run that ignored --input could not succeed.
    fs::rename(dir_.path() / "input-files", dir_.path() / "in");
    fs::create_directory(dir_.path() / "out");
    // A full preset of 51 bytes, so no warning may appear in the output compared below.
    WriteAll(dir_.File("preset.rgb"), std::vector<std::uint8_t>(51, 128));
    const CliRun run =
        RunCli({"alpha-all", "--input", "in", "--out", "out", "--colours", "preset.rgb", "--bitmap"}, dir_.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Alpha::Generate done\nAlpha::Generate done\n");

    ScopedAlphaColours restore;
    // Sets the in-process colours to what the preset holds, or the two sides would be made from
    // different ones.
    alpha_table_colours.fill(128);
    ScopedLogCapture log;
    for (const int n : {1, 2}) {
        const std::string name = "al0-" + std::to_string(n) + ".dat";
        // Written at the top of the temporary folder, so the expected files do not land on the
        // command's own in out.
        ASSERT_TRUE(CAlpha().GenerateDialogPath(dir_.File(name), SamplePalette(n), true));
        EXPECT_EQ(ReadAll(dir_.File("out/" + name)), ReadAll(dir_.File(name)));
        EXPECT_EQ(ReadAll(dir_.File("out/" + name + ".bmp")), ReadAll(dir_.File(name + ".bmp")));
    }
}

TEST_F(AlphaAllCli, ExportAllDrawsEveryAlphaTableThroughItsPalette)
{
    // A table finds its palette by the rest of its name: al0-1.dat is drawn through pal0-1.dat.
    // Both tables hold the same bytes, so the two bitmaps can differ only through their palettes.
    const CliRun run = RunCli({"export-alpha-all"}, dir_.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Alpha::Export done\nAlpha::Export done\n");
    ScopedLogCapture log;
    for (const int n : {1, 2}) {
        const std::string name = "al0-" + std::to_string(n) + ".dat";
        CAlpha alpha;
        ASSERT_TRUE(alpha.LoadFile(Input(name), name));
        ASSERT_TRUE(alpha.ExportBitmap(dir_.File(name + ".bmp"), SamplePalette(n).entries));
        EXPECT_EQ(ReadAll(dir_.File("output-files/" + name + ".bmp")), ReadAll(dir_.File(name + ".bmp")));
    }
}

TEST_F(AlphaAllCli, AnItemThatCannotBeWrittenFailsTheRunAfterTheOthers)
{
    // A folder already standing under the table's name makes that one write fail, while al0-1.dat
    // can still be written.
    fs::create_directory(dir_.path() / "output-files" / "al0-2.dat");
    const CliRun run = RunCli({"alpha-all"}, dir_.path());
    EXPECT_EQ(run.exitCode, 1);
    // Searching backwards from position 0 can match only at the start, so 0 means that the output
    // begins with these words.
    EXPECT_EQ(run.out.rfind("Could not write ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("al0-2.dat: "), std::string::npos) << run.out;
    // Drops the first line; what is left must be exactly the other item's line. Without any line
    // break, find gives npos, adding 1 wraps to 0, and the whole output is compared.
    EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), "Alpha::Generate done\n") << "the first item still runs";
    EXPECT_EQ(ReadAll(dir_.File("output-files/al0-1.dat")), LibraryAlpha(1));
}

// The expected line is a function because it may hold the full path of a folder that exists only
// once the row runs.
struct AlphaAllFailureCase {
    const char* name;
    // Breaks one thing in the row's own copy of the game folder, before the command starts.
    std::function<void(const fs::path& dir)> arrange;
    std::vector<std::string> args;
    // The line after "hueloom-cli: ", for the run's folder (ending in a
    // separator).
    std::function<std::string(const std::string& folder)> err;
};

// One line for the whole run, naming the first item that failed and why.
TEST_F(AlphaAllCli, TheErrorLineNamesTheFirstFailureWithItsReason)
{
    const AlphaAllFailureCase cases[] = {
        {"a table onto a folder",
         [](const fs::path& dir) { fs::create_directory(dir / "output-files" / "al0-2.dat"); },
         {"alpha-all"},
         [](const std::string& folder) {
             // Only al0-2.dat is blocked, hence 1 of 2. The default output folder is reported with
             // its full path, unlike a folder named by --out below.
             return "could not make 1 of 2 alpha tables; the first: could not write " + folder + "output-files" +
                    PathSeparator() + "al0-2.dat: Is a directory";
         }},
        // One item each, as the listing's order is the folder's.
        {"into a folder that does not exist",
         [](const fs::path& dir) { fs::remove(dir / "input-files" / "pal0-1.dat"); },
         {"alpha-all", "--out", "nowhere"},
         [](const std::string&) {
             // With pal0-1.dat removed a single palette is left, hence 1 of 1 and the name
             // al0-2.dat. The folder is spelled as it was given to --out.
             return std::string("could not make 1 of 1 alpha tables; the first: could not write nowhere") +
                    PathSeparator() + "al0-2.dat: No such file or directory";
         }},
        {"a bitmap into a folder that does not exist",
         [](const fs::path& dir) { fs::remove(dir / "input-files" / "al0-1.dat"); },
         {"export-alpha-all", "--out", "nowhere"},
         [](const std::string&) {
             // Exporting goes by the alpha tables, so here a table is removed to leave one item;
             // the palette that stays behind is not counted.
             return std::string("could not export 1 of 1 alpha tables; the first: could not write nowhere") +
                    PathSeparator() + "al0-2.dat.bmp: No such file or directory";
         }},
        {"an alpha table without its palette",
         [](const fs::path& dir) { fs::remove(dir / "input-files" / "pal0-1.dat"); },
         {"export-alpha-all"},
         [](const std::string& folder) {
             // The table is still there and still counts, so this is 1 of 2: al0-2.dat has its
             // palette and is exported.
             return "could not export 1 of 2 alpha tables; the first: cannot read the palette " + folder +
                    "input-files" + PathSeparator() + "pal0-1.dat: No such file or directory";
         }},
    };
    for (const AlphaAllFailureCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new folder for each row, so what one row removes or blocks does not reach the next.
        TempDir folder;
        // Entry by entry: a copy of a folder into one that exists is refused
        // by some systems' libraries (mingw).
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_.path()))
            fs::copy(entry.path(), folder.path() / entry.path().filename(), fs::copy_options::recursive);
        row.arrange(folder.path());
        const CliRun run = RunCli(row.args, folder.path());
        EXPECT_EQ(run.exitCode, 1);
        // The path is resolved first, since the temporary folder may be reached through a link
        // while the message holds the resolved path. The separator added here is the one the err
        // functions count on.
        EXPECT_EQ(run.err,
                  "hueloom-cli: " + row.err(NarrowPath(fs::canonical(folder.path())) + PathSeparator()) + "\n");
    }
}

// Dots are part of a name: al0-..dat is written beside the other tables.
TEST_F(AlphaAllCli, ANameWithDotsPairsInItsOwnFolder)
{
    // Between "pal0-" and ".dat" the name is a single dot. Seed 3 differs from the fixture's two
    // palettes, so the table compared below can only match this one.
    EXPECT_TRUE(WritePaletteFile(SamplePalette(3), Input("pal0-..dat")));
    const CliRun made = RunCli({"alpha-all"}, dir_.path());
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.err, "");
    CAlpha alpha;
    alpha.UpdateTable(SamplePalette(3));
    EXPECT_EQ(ReadAll(dir_.File("output-files/al0-..dat")),
              std::vector<std::uint8_t>(alpha.table.begin(), alpha.table.end()));

    // Export starts from the alpha tables in the input folder, and alpha-all wrote its own to
    // output-files, so one of this name has to be put there first.
    WriteAll(Input("al0-..dat"), Pattern(kAlphaBytes));
    const CliRun exported = RunCli({"export-alpha-all"}, dir_.path());
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_TRUE(fs::exists(dir_.path() / "output-files" / "al0-..dat.bmp"));
}

} // namespace
