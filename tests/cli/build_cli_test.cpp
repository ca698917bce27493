/*
 * Drives the build command through a fixture that fills a temporary folder with a palette,
 * pictures, a colour preset and a cliff table. A test composes a project as JSON text, has it
 * saved as mod.hueloom and runs the program in that folder, then compares exit status, printed
 * text and the files written. Expected tables come from running everything or generate on the same
 * inputs, not from stored copies. Where the rows of a table share one folder, the loop clears what
 * the row before it built. Exit status 1 means a refused project or a folder that is not current,
 * 2 a bad command line.
 */
#include "cli_images.h"
#include "expect_text.h"
#include "folder_files.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"
#include "tables/cliff.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>

#ifndef _WIN32
#include <sys/stat.h>
#endif

// hueloom-cli build, with the real binary: its folders against those of
// hueloom-cli everything on the same inputs, --check, and its refusals.

namespace {

namespace fs = std::filesystem;

using Files = FolderFiles;

void WriteText(const fs::path& path, const std::string& text)
{
    // Binary mode keeps "\n" as one byte on Windows too. The temporary stream is closed at the end
    // of the statement, so the text is on disk before the program is started.
    std::ofstream(path, std::ios::binary) << text;
}

// A project of "pal.dat" for index 3 with more keys ("" or a list starting
// with a comma).
std::string ProjectText(const std::string& more)
{
    // The closing brace is added after the extra keys, which is why they must bring their own
    // comma: , "opacity": 40 gives {"format": 1, "palette": "pal.dat", "index": "3", "opacity":
    // 40}. The index is a JSON string and ends up in the output names, as in pal0-3.dat.
    return R"({"format": 1, "palette": "pal.dat", "index": "3")" + more + "}";
}

// Begins with a comma so that it can be passed to ProjectText as it is, or have further keys
// appended.
constexpr const char* kPictures = R"(, "bigfade": "bigfade.bmp", "sky": "sky.bmp")";

// What the import of the 14-colour sky picture logs.
constexpr const char* kSkyFillLines = "This sky bitmap doesn't use a full 16 color palette!\n"
                                      "There are 2 more colors available. Filling remaining colors.\n"
                                      "This is not a fatal error and you may continue.\n";

// The inputs of a mod: a palette, a BigFade picture of 112 colours, a sky
// picture of 14 (imported with a warning), a colour preset, a cliff bitmap
// and a cliff table.
class BuildCli : public testing::Test {
protected:
    // A constructor cannot use ASSERT macros, which return from the function, so a palette that
    // cannot be written is reported with EXPECT and the test body still runs.
    BuildCli()
    {
        EXPECT_TRUE(WritePaletteFile(CountingPalette(), In("pal.dat")));
        WriteStripedBitmap(In("bigfade.bmp"), 256, 1152, DistinctColours(112));
        // Two colours short of 16, which is what makes the import print kSkyFillLines with its "2
        // more colors available". Another count here would change the text the --check rows
        // expect.
        WriteStripedBitmap(In("sky.bmp"), 512, 512, DistinctColours(14));
        WriteStripedBitmap(In("cliff.bmp"), 128, 64, DistinctColours(30));
        WriteAll(In("preset.rgb"), std::vector<std::uint8_t>(51, 200));
        // One repeated byte at the full table size, so the row that takes the cliff from this file
        // can expect exactly these bytes back.
        WriteAll(In("cliff.dat"), std::vector<std::uint8_t>(kCliffBytes, 77));
    }

    // Gives the full path, for files the test process itself reads or writes. The program gets
    // bare names instead, because it runs with this folder as its working directory.
    std::string In(const std::string& name) const { return dir_.File(name); }

    // Overwrites mod.hueloom on each call, so a loop can build a different project per row without
    // cleaning up the old one. The extra arguments follow the project's name on the command line.
    CliRun Build(const std::string& projectText, std::vector<std::string> more = {}) const
    {
        WriteText(dir_.path() / "mod.hueloom", projectText);
        std::vector<std::string> args{"build", "mod.hueloom"};
        args.insert(args.end(), more.begin(), more.end());
        return RunCli(args, dir_.path());
    }

    // A folder as build writes it for the project, under name.
    void BuildInto(const std::string& projectText, const std::string& name) const
    {
        // ASSERT leaves only this method when the build fails; the calling test carries on with
        // its next statement and the failure stays recorded.
        const CliRun run = Build(projectText, {"--out", name});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    // GoogleTest constructs the fixture anew for each TEST_F, so tests never see each other's
    // files, while the rows looped over inside one test do share this folder.
    TempDir dir_;
};

// Builds each project and runs everything with the equivalent options, then requires the same
// messages and the same files. The rows give everything no option for another cliff source, so for
// those the expected cliff table is replaced before the folders are compared.
TEST_F(BuildCli, WritesWhatEverythingWritesForTheSameInputs)
{
    const struct {
        const char* name;
        std::string keys;                   // of the project
        std::vector<std::string> arguments; // of everything
        const char* cliffFrom = "";         // the cliff table as the project makes it: "bitmap" or "table"
    } rows[] = {
        {"without pictures", "", {}},
        {"with both pictures", kPictures, {"--bigfade", "bigfade.bmp", "--sky", "sky.bmp"}},
        {"with the BigFade picture only", R"(, "bigfade": "bigfade.bmp")", {"--bigfade", "bigfade.bmp"}},
        {"opacity and colours",
         R"(, "opacity": 40, "colours": "preset.rgb")",
         {"--opacity", "40", "--colours", "preset.rgb"}},
        {"the cliff computed from the palette",
         std::string(kPictures) + R"(, "cliff": "palette")",
         {"--bigfade", "bigfade.bmp", "--sky", "sky.bmp"}},
        {"the cliff from a bitmap",
         std::string(kPictures) + R"(, "cliff": {"bitmap": "cliff.bmp"})",
         {"--bigfade", "bigfade.bmp", "--sky", "sky.bmp"},
         "bitmap"},
        {"the cliff from a table", R"(, "cliff": {"table": "cliff.dat"})", {}, "table"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both folders must go before each row. Otherwise sky0-3.dat from "with both pictures"
        // would still lie in them when "with the BigFade picture only" is compared, and a stale
        // file could hide a difference.
        fs::remove_all(dir_.path() / "built");
        fs::remove_all(dir_.path() / "everything");
        const CliRun built = Build(ProjectText(row.keys), {"--out", "built"});
        // The index has to be the 3 that ProjectText writes, or the file names of the two folders
        // would not match.
        std::vector<std::string> args{"everything", "--palette", "pal.dat", "--index", "3", "--out", "everything"};
        args.insert(args.end(), row.arguments.begin(), row.arguments.end());
        const CliRun everything = RunCli(args, dir_.path());
        ASSERT_EQ(built.exitCode, 0) << built.err;
        ASSERT_EQ(everything.exitCode, 0) << everything.err;
        EXPECT_EQ(built.err, everything.err);
        // The summary line names the output folder, so "files to everything: " is rewritten to
        // "files to built: " before the texts are compared; the rest must agree as printed.
        EXPECT_EQ(built.out,
                  std::regex_replace(everything.out, std::regex("files to everything: "), "files to built: "));

        // Starts from what everything wrote; the branches below replace just the cliff entry, so
        // the other files are still held to the output of everything.
        Files expected = FilesIn(dir_.path() / "everything");
        // Wrapping the literal in std::string compares the text; two const char pointers would be
        // compared by address.
        if (row.cliffFrom == std::string("bitmap")) {
            // Load Cliff Bitmap looks the picture up in the palette the colours went into.
            const CliRun cliff = RunCli({"generate", "cliff", "--palette", "everything/pal0-3.dat", "--from-bitmap",
                                         "cliff.bmp", "-o", "cliff-from-bitmap.dat"},
                                        dir_.path());
            ASSERT_EQ(cliff.exitCode, 0) << cliff.err;
            expected["cliff0-3.dat"] = ReadAll(In("cliff-from-bitmap.dat"));
        } else if (row.cliffFrom == std::string("table")) {
            // A table named by the project is expected in the output byte for byte.
            expected["cliff0-3.dat"] = ReadAll(In("cliff.dat"));
        }
        // Compares names as well as bytes, so a file too many or too few fails too.
        EXPECT_EQ(FilesIn(dir_.path() / "built"), expected);
    }
}

// With add_colours false the palette stays as it is, so build should give the same table and the
// same warnings as generate bigfade run directly on pal.dat.
TEST_F(BuildCli, WithoutAddedColoursWarnsOfThoseThePaletteLacksAsGenerateDoes)
{
    const CliRun built = Build(ProjectText(R"(, "bigfade": "bigfade.bmp", "add_colours": false)"), {"--out", "built"});
    const CliRun generated = RunCli(
        {"generate", "bigfade", "--palette", "pal.dat", "--image", "bigfade.bmp", "-o", "bigf.dat"}, dir_.path());

    ASSERT_EQ(built.exitCode, 0) << built.err;
    ASSERT_EQ(generated.exitCode, 0) << generated.err;
    // Makes sure there is a warning to compare. Without it the test would pass even if both
    // commands stayed silent about the lacking colours.
    ASSERT_NE(generated.err.find("hueloom-cli: warning: "), std::string::npos) << generated.err;
    // The project names no sky picture, so build prints one skip line ahead of the warnings that
    // generate prints.
    EXPECT_EQ(built.err, "hueloom-cli: No Sky bitmap loaded! Skipping..\n" + generated.err);
    EXPECT_EQ(ReadAll((dir_.path() / "built" / "bigf0-3.dat").string()), ReadAll(In("bigf.dat")));
    // The palette written into the set must equal the input, which shows that no colour was added.
    EXPECT_EQ(ReadAll((dir_.path() / "built" / "pal0-3.dat").string()), ReadAll(In("pal.dat")));
}

TEST_F(BuildCli, WritesBesideTheProjectByDefaultWithPathsRelativeToIt)
{
    // The project lies one folder below the working directory, so "../pal.dat" reaches the
    // fixture's palette only if it is resolved from the project's folder; from the working
    // directory it would point outside the fixture.
    fs::create_directory(dir_.path() / "mod");
    WriteText(dir_.path() / "mod" / "mod.hueloom",
              R"({"format": 1, "palette": "../pal.dat", "sky": "../sky.bmp", "index": "7"})");

    const CliRun run = RunCli({"build", "mod/mod.hueloom"}, dir_.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "hueloom-cli: No BigFade bitmap loaded! Skipping..\n");
    // Five files come from the palette alone (pal, al, fade, ghost, cliff) and the sky picture
    // adds the sixth; with no BigFade picture there is no bigf0-3.dat.
    EXPECT_EQ(FilesIn(dir_.path() / "mod" / "output-files").size(), 6u);
    EXPECT_FALSE(fs::exists(dir_.path() / "output-files"));
}

TEST_F(BuildCli, CheckListsEachFileThatIsMissingOrDiffersAndWritesNothing)
{
    // The program prints paths with the platform's own separator, so the expected lines are put
    // together with it.
    const std::string folder = std::string("out") + PathSeparator();
    // Each row builds a current folder, spoils it through change, and gives the lines --check
    // should print for it. Seven files are current with both pictures: the five made from the
    // palette, bigf0-3.dat and sky0-3.dat.
    const struct {
        const char* name;
        std::string project;
        std::function<void(const fs::path& out)> change; // to the folder build wrote
        int exitCode;
        std::string out; // after the lines of the sky import
    } rows[] = {
        {"current", ProjectText(kPictures), [](const fs::path&) {}, 0, "out is current: 7 files\n"},
        {"a file missing", ProjectText(kPictures), [](const fs::path& out) { fs::remove(out / "fade0-3.dat"); }, 1,
         "missing: " + folder + "fade0-3.dat\n"},
        {"a file that differs", ProjectText(kPictures),
         [](const fs::path& out) {
             std::vector<std::uint8_t> ghost = ReadAll((out / "ghost0-3.dat").string());
             // Flips one bit and keeps the length, so only a comparison of the content can notice
             // it.
             ghost[1000] ^= 1;
             WriteAll((out / "ghost0-3.dat").string(), ghost);
         },
         1, "differs: " + folder + "ghost0-3.dat\n"},
        {"a file cut short", ProjectText(kPictures),
         [](const fs::path& out) { fs::resize_file(out / "sky0-3.dat", 100); }, 1,
         "differs: " + folder + "sky0-3.dat\n"},
        {"two files", ProjectText(kPictures),
         [](const fs::path& out) {
             // One file missing and one differing in the same folder: both are listed, in the
             // order of the set, so the check does not stop at the first.
             fs::remove(out / "pal0-3.dat");
             WriteAll((out / "cliff0-3.dat").string(), {1});
         },
         1, "missing: " + folder + "pal0-3.dat\ndiffers: " + folder + "cliff0-3.dat\n"},
        {"a file the project no longer writes", ProjectText(R"(, "sky": "sky.bmp")"),
         [](const fs::path& out) { WriteAll((out / "bigf0-3.dat").string(), {1}); }, 1,
         "not written by the project: " + folder + "bigf0-3.dat\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Rebuilds from nothing, so that damage done for one row, such as the stray bigf0-3.dat,
        // does not show up in the next.
        fs::remove_all(dir_.path() / "out");
        BuildInto(row.project, "out");
        row.change(dir_.path() / "out");
        // Taken after the damage and before the check, so a check that repaired or removed
        // something would be caught as well.
        const Files before = FilesIn(dir_.path() / "out");

        const CliRun run = Build(row.project, {"--check", "--out", "out"});

        EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
        // The check still imports the sky picture, so the lines of that import come before its own
        // list.
        EXPECT_EQ(run.out, kSkyFillLines + row.out);
        EXPECT_EQ(FilesIn(dir_.path() / "out"), before) << "nothing written";
        const bool saysNotCurrent = run.err.find("hueloom-cli: out is not current: ") != std::string::npos;
        // Works in both directions: the message must be there when the status is 1 and must be
        // absent for the current folder.
        EXPECT_EQ(saysNotCurrent, row.exitCode != 0) << run.err;
    }
}

TEST_F(BuildCli, CheckOfAFolderThatIsNotThereListsEveryFileAndCreatesNothing)
{
    // Without --out the check looks at output-files beside the project, which no earlier step of
    // this test has created.
    const CliRun run = Build(ProjectText(""), {"--check"});

    EXPECT_EQ(run.exitCode, 1);
    const std::string folder = std::string("output-files") + PathSeparator();
    EXPECT_EQ(run.out, "missing: " + folder + "pal0-3.dat\nmissing: " + folder + "al0-3.dat\nmissing: " + folder +
                           "fade0-3.dat\nmissing: " + folder + "ghost0-3.dat\nmissing: " + folder + "cliff0-3.dat\n");
    EXPECT_EQ(run.err, "hueloom-cli: No BigFade bitmap loaded! Skipping..\n"
                       "hueloom-cli: No Sky bitmap loaded! Skipping..\n"
                       "hueloom-cli: output-files is not current: 5 of its files are missing or different\n");
    EXPECT_FALSE(fs::exists(dir_.path() / "output-files"));
}

TEST_F(BuildCli, CheckNamesASetOfWhichOnlySomeFilesAreCurrent)
{
    BuildInto(ProjectText(""), "out");
    // One byte in place of the ghost table leaves 4 of the 5 files current. That is what brings
    // the "mixed set" note, which is not printed when all 5 are missing, and the singular "is
    // missing".
    WriteAll((dir_.path() / "out" / "ghost0-3.dat").string(), {1}); // as an interrupted build leaves it

    const CliRun run = Build(ProjectText(""), {"--check", "--out", "out"});

    EXPECT_EQ(run.exitCode, 1);
    ExpectTextOrItsStart(run.err, "hueloom-cli: No BigFade bitmap loaded! Skipping..\n"
                                  "hueloom-cli: No Sky bitmap loaded! Skipping..\n"
                                  "hueloom-cli: out is not current: 1 of its files is missing or different "
                                  "(a mixed set: 4 are current)\n");
}

#ifndef _WIN32 // TMPDIR and links as POSIX systems have them

// A build writes regular files inside its folder only; whatever would take
// a write elsewhere is refused before anything is written.
TEST_F(BuildCli, WritesOnlyInsideItsOutputFolder)
{
    // The arrange step runs in a folder that already holds pal.dat, mod.hueloom, victim.txt and an
    // empty output-files. An empty err marks a row that must succeed; its standard error is not
    // compared, since a build without pictures prints its skip lines there.
    const struct {
        const char* name;
        std::function<void(const fs::path& dir)> arrange;
        std::vector<std::string> more; // after the project
        std::string err;               // empty: built
    } rows[] = {
        {"a link where a file goes",
         [](const fs::path& dir) { fs::create_symlink("../victim.txt", dir / "output-files" / "pal0-3.dat"); },
         {},
         "hueloom-cli: output-files/pal0-3.dat is a symbolic link to ../victim.txt; nothing was written "
         "(--follow-links writes through it)\n"},
        {"a link followed as asked",
         [](const fs::path& dir) { fs::create_symlink("../victim.txt", dir / "output-files" / "pal0-3.dat"); },
         {"--follow-links"},
         ""},
        {"the output folder a link",
         [](const fs::path& dir) {
             // The empty folder has to be removed first, because a link cannot be created under a
             // name that is taken.
             fs::remove(dir / "output-files");
             fs::create_directory(dir / "elsewhere");
             fs::create_directory_symlink("elsewhere", dir / "output-files");
         },
         {},
         "hueloom-cli: output-files is a symbolic link to elsewhere; nothing was written "
         "(--follow-links writes through it)\n"},
        {"a linked folder named with --out",
         [](const fs::path& dir) {
             // A linked folder is accepted when the user names it with --out, unlike the default
             // output-files being a link in the row above.
             fs::create_directory(dir / "elsewhere");
             fs::create_directory_symlink("elsewhere", dir / "linked");
         },
         {"--out", "linked"},
         ""},
        {"a project read from a pipe, as /dev/stdin is",
         [](const fs::path& dir) {
             fs::remove(dir / "mod.hueloom");
             // Nobody opens the writing end, so a plain open for reading would wait without end.
             // The refusal therefore has to come from looking at what kind of file it is.
             ASSERT_EQ(mkfifo((dir / "mod.hueloom").c_str(), 0600), 0);
         },
         {},
         "hueloom-cli: mod.hueloom is a pipe, which lies in no folder to write beside; name one with --out\n"},
        {"the project among the outputs",
         [](const fs::path& dir) {
             // The project gets the name of a file its own set would write, so building would
             // overwrite it. The palette is copied beside it because the project's paths are
             // resolved from its own folder.
             fs::copy_file(dir / "mod.hueloom", dir / "output-files" / "pal0-3.dat");
             fs::copy_file(dir / "pal.dat", dir / "output-files" / "pal.dat");
         },
         {"--out", "output-files"},
         "hueloom-cli: output-files/pal0-3.dat is also one of the files the set is made from "
         "(output-files/pal0-3.dat); "
         "nothing was written\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A folder of its own for each row, as the arrangements replace the project or
        // output-files in ways the next row could not start from. From the fixture only pal.dat is
        // used.
        TempDir dir;
        WriteAll(dir.File("victim.txt"), {7});
        fs::copy_file(In("pal.dat"), dir.path() / "pal.dat");
        WriteText(dir.path() / "mod.hueloom", ProjectText(""));
        fs::create_directory(dir.path() / "output-files");
        row.arrange(dir.path());
        // Recognises the row that put the project among the outputs by a regular file at that
        // place. fs::exists follows links and is also true for a link to victim.txt, hence the
        // second test.
        const bool projectIsOutput = fs::exists(dir.path() / "output-files" / "pal0-3.dat") &&
                                     !fs::is_symlink(dir.path() / "output-files" / "pal0-3.dat");
        std::vector<std::string> args{"build", projectIsOutput ? "output-files/pal0-3.dat" : "mod.hueloom"};
        args.insert(args.end(), row.more.begin(), row.more.end());

        const CliRun run = RunCli(args, dir.path());

        EXPECT_EQ(run.exitCode, row.err.empty() ? 0 : 1) << run.err;
        if (!row.err.empty()) {
            EXPECT_EQ(run.err, row.err);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(ReadAll(dir.File("victim.txt")), std::vector<std::uint8_t>{7});
            // fade0-3.dat stands for the rest of the set: its absence here, and behind the linked
            // folder, shows that the refusal came before other files were written.
            EXPECT_FALSE(fs::exists(dir.path() / "output-files" / "fade0-3.dat"));
            EXPECT_FALSE(fs::exists(dir.path() / "elsewhere" / "fade0-3.dat"));
        }
    }
}

#endif

TEST_F(BuildCli, ABadProjectStopsWithExitStatus1BeforeAnythingIsWritten)
{
    WriteAll(In("short.dat"), std::vector<std::uint8_t>(100, 1));
    // One colour more than the 112 of bigfade.bmp, which does build. The size is right, so the
    // number of colours is what gets it refused.
    WriteStripedBitmap(In("many.bmp"), 256, 1152, DistinctColours(113));
    // Some messages end in details of the parser or the import, so err may hold just their
    // beginning.
    const struct {
        const char* name;
        std::string project;
        std::string err; // its start
    } rows[] = {
        {"not JSON", "{\"format\": 1", "hueloom-cli: mod.hueloom: not a JSON file: "},
        {"format 2", R"({"format": 2, "palette": "pal.dat", "index": "3"})",
         "hueloom-cli: mod.hueloom: \"format\" is 2; this version of Hueloom reads format 1\n"},
        {"an unknown key", ProjectText(R"(, "colors": "preset.rgb")"),
         "hueloom-cli: mod.hueloom: unknown key \"colors\"\n"},
        {"a missing picture", ProjectText(R"(, "sky": "none.bmp")"),
         "hueloom-cli: mod.hueloom: \"sky\": none.bmp does not exist\n"},
        {"opacity 101", ProjectText(R"(, "opacity": 101)"),
         "hueloom-cli: mod.hueloom: \"opacity\" must be a whole number from 0 to 100, not 101\n"},
        {"index ../x", R"({"format": 1, "palette": "pal.dat", "index": "../x"})",
         "hueloom-cli: mod.hueloom: \"index\": Invalid index! Use only letters, digits, - and _.\n"},
        {"no index", R"({"format": 1, "palette": "pal.dat"})",
         "hueloom-cli: mod.hueloom: \"index\": No index specified!\n"},
        {"a 100-byte palette", R"({"format": 1, "palette": "short.dat", "index": "3"})",
         "hueloom-cli: mod.hueloom: \"palette\": short.dat is 100 bytes, not 1024\n"},
        {"a wrong type", ProjectText(R"(, "add_colours": "yes")"),
         "hueloom-cli: mod.hueloom: \"add_colours\" must be true or false\n"},
        {"a picture whose colours cannot be added", ProjectText(R"(, "bigfade": "many.bmp")"),
         "hueloom-cli: mod.hueloom: \"bigfade\": many.bmp: Bitmap contains too many colors!"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = Build(row.project);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        ExpectTextOrItsStart(run.err, row.err);
        // The loop never removes this folder, so a row that wrote something would make the
        // following rows fail as well.
        EXPECT_FALSE(fs::exists(dir_.path() / "output-files"));
    }
}

// Pictures marked "reduce" are made from their sources as everything --reduce
// makes them; a build without the reduction refuses such a project.
TEST_F(BuildCli, PicturesMarkedReduceAreReducedAsEverythingReducesThem)
{
    // Far more colours than the unreduced imports in these tests take (300 against 112, and 40
    // against 16), so the pictures can only be built by reducing them.
    WriteStripedBitmap(In("terrain.bmp"), 256, 1152, DistinctColours(300));
    WriteStripedBitmap(In("clouds.bmp"), 512, 512, DistinctColours(40));
    // Two adjacent literals joined by the compiler; the comma between the two keys is at the end
    // of the first.
    const std::string project = ProjectText(R"(, "bigfade": {"file": "terrain.bmp", "reduce": true, "dither": 1},)"
                                            R"( "sky": {"file": "clouds.bmp", "reduce": true, "dither": 1})");
    const CliRun built = Build(project, {"--out", "built"});
    // Colour reduction is not in every build of the program, so the binary is asked for it. Where
    // reduce is unknown, the refusal is checked and the comparison with everything is left out.
    if (RunCli({"reduce", "--help"}, dir_.path()).exitCode != 0) {
        EXPECT_EQ(built.exitCode, 1);
        ExpectTextOrItsStart(built.err,
                             "hueloom-cli: mod.hueloom: \"bigfade\": this build of Hueloom cannot reduce colours");
        return;
    }
    const CliRun everything = RunCli({"everything", "--palette", "pal.dat", "--index", "3", "--bigfade", "terrain.bmp",
                                      "--sky", "clouds.bmp", "--reduce", "--dither", "1", "--out", "everything"},
                                     dir_.path());
    ASSERT_EQ(built.exitCode, 0) << built.err;
    ASSERT_EQ(everything.exitCode, 0) << everything.err;
    EXPECT_EQ(built.err, everything.err);
    // Collects the text from each "Reduced from " through its line end, newline included. In
    // "x\nReduced from 300\n" the match is at 2 and the newline at 18, so 18 - 2 + 1 = 17
    // characters are taken.
    const auto reductionLines = [](const std::string& out) {
        std::string lines;
        for (std::size_t at = out.find("Reduced from "); at != std::string::npos;
             at = out.find("Reduced from ", at + 1))
            lines += out.substr(at, out.find('\n', at) - at + 1);
        return lines;
    };
    // Guards the next comparison, which two empty results would also satisfy.
    EXPECT_NE(reductionLines(everything.out), "");
    EXPECT_EQ(reductionLines(built.out), reductionLines(everything.out)) << "the same figures";
    EXPECT_EQ(FilesIn(dir_.path() / "built"), FilesIn(dir_.path() / "everything"));
}

TEST_F(BuildCli, ABadCommandLineIsAUsageError)
{
    // The rows call RunCli directly, so the project is written here once. It is a valid one, which
    // leaves the command line as the reason for each refusal.
    WriteText(dir_.path() / "mod.hueloom", ProjectText(""));
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    } rows[] = {
        {"no project", {"build"}, "hueloom-cli: missing PROJECT; see hueloom-cli build --help\n"},
        {"two projects",
         {"build", "mod.hueloom", "mod.hueloom"},
         "hueloom-cli: unknown option or argument 'mod.hueloom'; see hueloom-cli build --help\n"},
        {"an empty project",
         {"build", ""},
         "hueloom-cli: PROJECT is a path, not an empty text; see hueloom-cli build --help\n"},
        {"an unknown option",
         {"build", "mod.hueloom", "--palette", "pal.dat"},
         "hueloom-cli: unknown option or argument '--palette'; see hueloom-cli build --help\n"},
        {"a value for --check",
         {"build", "--check=yes", "mod.hueloom"},
         "hueloom-cli: --check takes no value; see hueloom-cli build --help\n"},
        {"--out without its folder",
         {"build", "mod.hueloom", "--out"},
         "hueloom-cli: option --out needs a value; see hueloom-cli build --help\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, dir_.path());
        // Status 2 sets a wrong call apart from the status 1 of a project that cannot be built.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, row.err);
        EXPECT_FALSE(fs::exists(dir_.path() / "output-files"));
    }
}

} // namespace
