/*
 * Runs the everything command, and build for one strict case, as a separate process and checks its
 * status, both output streams and the folder it leaves. The fixture writes one set of good inputs
 * into a fresh folder for each test, and Expected makes the matching files from the same inputs in
 * another folder, so whole folders can be compared as maps from name to bytes. Refusals are a
 * table of command lines that must stop before the default output folder exists. The strict tests
 * run the same arguments with and without the option and compare the two outcomes.
 */
#include "app/alpha_actions.h"
#include "base/log.h"
#include "base/platform.h"
#include "bmp/bmp_reader.h"
#include "cli_images.h"
#include "expect_text.h"
#include "folder_files.h"
#include "support/refusal_text.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"
#include "tables/bigfade.h"
#include "tables/bigfade_import.h"
#include "tables/cliff.h"
#include "tables/ghost.h"
#include "tables/scoped_alpha_colours.h"
#include "tables/sky.h"
#include "tables/sky_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

// hueloom-cli everything, with the real binary. The expected files are made
// with the table classes one by one, not with Generate everything.

namespace {

namespace fs = std::filesystem;

using Files = FolderFiles;

// What standard error holds when neither picture is given, BigFade first. The exit status is still
// 0 in that case if the files can be written.
constexpr const char* kNoBitmapsWarnings =
    "hueloom-cli: No BigFade bitmap loaded! Skipping..\nhueloom-cli: No Sky bitmap loaded! Skipping..\n";

std::shared_ptr<const Image> Decoded(const std::string& path)
{
    PictureOutcome decoded = DecodeBmpFile(path);
    EXPECT_TRUE(decoded) << decoded.Message();
    return decoded.Value();
}

// The inputs of one set: pal.dat, a BigFade image of 112 colours, a sky
// image of 14 (which imports with a warning), and a colour preset.
class EverythingCli : public testing::Test {
protected:
    // The members are declared further down but are set up before this body runs, so In and
    // palette_ can be used here.
    EverythingCli()
    {
        EXPECT_TRUE(WritePaletteFile(palette_, In("pal.dat")));
        // 112 is exactly the number of colours a BigFade import takes; tests that need a refusal
        // write 113 instead.
        WriteStripedBitmap(In("bigfade.bmp"), 256, 1152, DistinctColours(112));
        // Two colours short of the 16 a sky picture may have, which is accepted with a notice.
        WriteStripedBitmap(In("sky.bmp"), 512, 512, DistinctColours(14));
        // Every byte is 200, so a test can set up the same colours in its own process with a
        // single fill.
        WriteAll(In("preset.rgb"), std::vector<std::uint8_t>(51, 200));
    }

    std::string In(const std::string& name) const { return dir_.File(name); }

    // The files Generate everything writes for index from palette (after
    // the images' colours were added to it), made in a folder of their own.
    Files Expected(const std::string& index, CPalette palette, int opacity, bool withImages) const
    {
        // Kept apart from dir_, so that the files made here can neither mix with nor hide what the
        // command wrote.
        TempDir made;
        // Puts the index between prefix and extension: "pal0-" with index "3" gives pal0-3.dat.
        const auto file = [&](const std::string& prefix) { return made.File(prefix + index + ".dat"); };
        ScopedLogCapture log;
        if (withImages) {
            // Each import has a staging palette of its own; the palette of the set gets the
            // colours only in the two Add calls below.
            CPalette bigFadeStaging, skyStaging;
            CFade fade;
            BigFadeImport bigFade(bigFadeStaging);
            SkyImport sky(skyStaging);
            EXPECT_EQ(ImportBigFadeBitmap(Decoded(In("bigfade.bmp")), bigFade).result, ImportResult::Accepted);
            EXPECT_EQ(ImportSkyBitmap(Decoded(In("sky.bmp")), sky).result, ImportResult::Accepted);
            // Both pictures' colours must be in the palette before anything is generated: the
            // tables look colours up in it, and the palette file and the five other files of the
            // set are made from the extended palette too.
            EXPECT_EQ(RefusalText(AddBigFadeColorsToPalette(bigFade, palette, fade)), "");
            EXPECT_EQ(RefusalText(AddSkyColorsToPalette(sky, palette, fade)), "");
            EXPECT_TRUE(CBigFade().Generate(file("bigf0-"), palette, *bigFade.bitmap));
            EXPECT_TRUE(CSky().Generate(file("sky0-"), palette, *sky.bitmap));
        }
        // palette was passed by value, so adding colours to it leaves the fixture's palette_ as it
        // was for further calls.
        EXPECT_TRUE(WritePaletteFile(palette, file("pal0-")));
        EXPECT_TRUE(CAlpha().GenerateDialogPath(file("al0-"), palette, false));
        EXPECT_TRUE(CFade().Generate(file("fade0-"), palette));
        // The cast loses nothing, as the command accepts opacities from 0 to 100 only.
        EXPECT_TRUE(CGhost().Generate(file("ghost0-"), palette, std::uint8_t(opacity)));
        // Cliff takes two calls on one object, first with the palette and then with the path, so
        // the object has to live across both.
        CCliff cliff;
        cliff.Generate(palette);
        EXPECT_TRUE(cliff.Generate(file("cliff0-")));
        // The bytes are read into the map here, while the folder made still exists; the caller
        // gets no paths into it.
        return FilesIn(made.path());
    }

    // A new fixture object is built for each test, so no test sees another's output folder. The
    // palette is const because Expected must start from the same colours that pal.dat holds.
    TempDir dir_;
    const CPalette palette_ = CountingPalette();
};

TEST_F(EverythingCli, WithoutBitmapsWarnsTwiceInOrderAndWritesTheFiveOtherFiles)
{
    // Without --out the files go to output-files under the current folder, and without --opacity
    // the ghost table is expected to match 66.
    const CliRun run = RunCli({"everything", "--palette", "pal.dat", "--index", "3"}, dir_.path());

    // Has to be an ASSERT: after a failed run the folder may not exist, and listing a missing
    // folder throws.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, kNoBitmapsWarnings);
    EXPECT_EQ(run.out, "Generated Palette.\nAlpha::Generate done\nGenerated Fade\nGenerated Ghost\nGenerated Cliff\n"
                       "Wrote 5 files to output-files: pal0-3.dat, al0-3.dat, fade0-3.dat, ghost0-3.dat, "
                       "cliff0-3.dat\n");
    const Files written = FilesIn(dir_.path() / "output-files");
    // Pins the count on its own, since the comparison below would also hold if the command and
    // Expected left out the same file.
    EXPECT_EQ(written.size(), 5u);
    EXPECT_EQ(written, Expected("3", palette_, 66, false));
}

TEST_F(EverythingCli, WithBothBitmapsAddsTheirColoursAndWritesSevenFiles)
{
    // An index of two digits shows that it goes into the file names as text.
    const CliRun run =
        RunCli({"everything", "--palette", "pal.dat", "--index", "12", "--bigfade", "bigfade.bmp", "--sky", "sky.bmp"},
               dir_.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The sky picture's notice about its 14 colours belongs to standard output, so standard error
    // stays empty when both pictures are given.
    EXPECT_EQ(run.err, "");
    // The order matters: 16 - 14 = 2 colours are reported first, and both picture tables come
    // before the palette, in contrast to the run without pictures, which starts with the palette.
    EXPECT_EQ(run.out, "This sky bitmap doesn't use a full 16 color palette!\n"
                       "There are 2 more colors available. Filling remaining colors.\n"
                       "This is not a fatal error and you may continue.\n"
                       "Generated BigFade\nGenerated Sky\nGenerated Palette.\nAlpha::Generate done\nGenerated Fade\n"
                       "Generated Ghost\n"
                       "Generated Cliff\n"
                       "Wrote 7 files to output-files: bigf0-12.dat, sky0-12.dat, pal0-12.dat, al0-12.dat, "
                       "fade0-12.dat, ghost0-12.dat, cliff0-12.dat\n");
    const Files written = FilesIn(dir_.path() / "output-files");
    EXPECT_EQ(written.size(), 7u);
    // palette_ is passed without the pictures' colours; Expected adds them itself when its last
    // argument is true.
    EXPECT_EQ(written, Expected("12", palette_, 66, true));
}

TEST_F(EverythingCli, TakesTheOpacityTheColoursAndAFolderItCreates)
{
    // The index has a character of each permitted kind: small and capital letters, a digit, - and
    // _. Neither sets nor sets/one exists yet, so both levels must be created.
    const CliRun run = RunCli({"everything", "--palette", "pal.dat", "--index", "ab-C_9", "--opacity", "40",
                               "--colours", "preset.rgb", "--out", "sets/one"},
                              dir_.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, kNoBitmapsWarnings);
    // alpha_table_colours is shared by the whole test process, so this guard has to stand before
    // the fill, or later tests would compute their alpha tables from the wrong colours.
    ScopedAlphaColours restore;
    // The same colours as preset.rgb. They must be in place before Expected runs, since its alpha
    // table is made in this process and is not given the preset.
    alpha_table_colours.fill(200);
    EXPECT_EQ(FilesIn(dir_.path() / "sets" / "one"), Expected("ab-C_9", palette_, 40, false));
    EXPECT_FALSE(fs::exists(dir_.path() / "output-files"));
}

TEST_F(EverythingCli, AFolderWhereAFileGoesIsRefusedBeforeAnythingIsWritten)
{
    // The blocked name is the third of the five in writing order, so the palette and alpha files
    // would already be there if the check came only when each file is written.
    fs::create_directories(dir_.path() / "output-files" / "fade0-3.dat");

    const CliRun run = RunCli({"everything", "--palette", "pal.dat", "--index", "3"}, dir_.path());

    EXPECT_EQ(run.exitCode, 1);
    // Not even a "Generated" line: the refusal comes before the first table is reported.
    EXPECT_EQ(run.out, "");
    // The program joins folder and file name with the system's own separator, so the expected text
    // cannot spell out a slash.
    EXPECT_EQ(run.err, std::string("hueloom-cli: output-files") + PathSeparator() +
                           "fade0-3.dat is a folder; nothing was written\n");
    // FilesIn leaves folders out, so an empty map means that nothing stands beside the folder in
    // the way.
    EXPECT_EQ(FilesIn(dir_.path() / "output-files"), Files{});
    EXPECT_TRUE(fs::is_directory(dir_.path() / "output-files" / "fade0-3.dat")) << "the folder in the way stays";
}

#ifndef _WIN32 // the reason is the system's own words
// Each failure's own line, with the file and the system's reason, is on
// standard error, so that a run with its log sent away still says what failed.
TEST_F(EverythingCli, AFileThatCannotBeWrittenIsNamedOnStandardErrorAndNoFileIsReplaced)
{
    const std::string index(300, 'x'); // too long a name for the system
    // The index passes the check of its characters, but the file name comes to 5 + 300 + 4 = 309
    // characters, more than the 255 that common file systems take.
    const std::string palette = std::string("output-files") + PathSeparator() + "pal0-" + index + ".dat";

    const CliRun run = RunCli({"everything", "--palette", "pal.dat", "--index", index}, dir_.path());

    EXPECT_EQ(run.exitCode, 1);
    // The order is the skipped pictures, the file with the system's reason, then the state of the
    // set. Only the palette is named although the other names are too long as well: the run ends
    // at its first failure.
    EXPECT_EQ(run.err, std::string(kNoBitmapsWarnings) + "hueloom-cli: could not write " + palette +
                           ": File name too long\nhueloom-cli: no file of the set was replaced in output-files\n");
    EXPECT_EQ(run.out, "Could not write " + palette + ": File name too long\nWrote 0 files to output-files\n")
        << "no line tells of a file written";
    // The folder was created but holds no file, so no partly written or temporary file stays
    // behind either.
    EXPECT_EQ(FilesIn(dir_.path() / "output-files"), Files{});
}
#endif

// One refused command line. out needs a value only where the program also logs to standard output,
// as it does for a palette that cannot be loaded.
struct RefusalCase {
    const char* name;
    std::vector<std::string> args; // after "everything"
    int exitCode;
    std::string err; // without a final line break: the start of the line
    std::string out = "";
};

// Besides showing a row in failures, this supplies the test names through PrintToStringParamName,
// so a row's name must be unique and made of letters, digits and underscores only.
void PrintTo(const RefusalCase& row, std::ostream* out)
{
    *out << row.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time beside the one from EverythingCli.
class EverythingRefusal : public EverythingCli, public testing::WithParamInterface<RefusalCase> { };

TEST_P(EverythingRefusal, StopsBeforeAnythingIsWritten)
{
    const RefusalCase& row = GetParam();
    // The next three pictures each miss a limit by one: 1151 rows instead of 1152, 113 colours
    // instead of 112, and 17 instead of 16.
    WriteStripedBitmap(In("small.bmp"), 256, 1151, DistinctColours(112));
    WriteStripedBitmap(In("many.bmp"), 256, 1152, DistinctColours(113));
    WriteStripedBitmap(In("sky17.bmp"), 512, 512, DistinctColours(17));
    // Starts with the BMP signature and ends after five bytes, so it can be opened but not
    // decoded.
    WriteAll(In("broken.bmp"), {'B', 'M', 1, 2, 3});
    WriteAll(In("a-file"), {1});
    // Here the inputs already bear the names that the outputs for index 3 get. Writing the set
    // into mod would replace the palette or picture it is made from, which two rows expect to be
    // refused.
    fs::create_directory(In("mod"));
    fs::copy_file(In("pal.dat"), In("mod/pal0-3.dat"));
    fs::copy_file(In("bigfade.bmp"), In("mod/bigf0-3.dat"));
    std::vector<std::string> args{"everything"};
    args.insert(args.end(), row.args.begin(), row.args.end());

    const CliRun run = RunCli(args, dir_.path());

    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_EQ(run.out, row.out);
    ExpectTextOrItsStart(run.err, row.err);
    // Rows that pass --out name another folder; for them this shows that the default one is not
    // created on the side.
    EXPECT_FALSE(fs::exists(dir_.path() / "output-files"));
}

// Status 2 is for mistakes in the command line, 1 for files that are missing, unfit or in the way.
// The first row has a bad index together with a palette and a picture that do not exist; getting
// the index message shows that the index is checked first. Texts without a final line break end
// where the system's or the decoder's reason begins.
INSTANTIATE_TEST_SUITE_P(
    Cases, EverythingRefusal,
    testing::Values(
        RefusalCase{"InvalidIndexIsCheckedBeforeAnyFileIsRead",
                    {"--palette", "none.dat", "--index", "../3", "--bigfade", "none.bmp"},
                    2,
                    "hueloom-cli: Invalid index! Use only letters, digits, - and _.; see hueloom-cli everything "
                    "--help\n"},
        RefusalCase{"IndexWithASpace",
                    {"--palette", "pal.dat", "--index", "a b"},
                    2,
                    "hueloom-cli: Invalid index! Use only letters, digits, - and _.; see hueloom-cli everything "
                    "--help\n"},
        RefusalCase{"IndexGoingUp",
                    {"--palette", "pal.dat", "--index", "../x"},
                    2,
                    "hueloom-cli: Invalid index! Use only letters, digits, - and _.; see hueloom-cli everything "
                    "--help\n"},
        RefusalCase{"EmptyIndex",
                    {"--palette", "pal.dat", "--index", ""},
                    2,
                    "hueloom-cli: No index specified!; see hueloom-cli everything --help\n"},
        RefusalCase{"BigFadeOfTheWrongSize",
                    {"--palette", "pal.dat", "--index", "3", "--bigfade", "small.bmp", "--sky", "sky.bmp"},
                    1,
                    "hueloom-cli: small.bmp: Invalid bitmap! Width and height have to be 256x1152!\n"},
        RefusalCase{
            "BigFadeWithTooManyColours",
            {"--palette", "pal.dat", "--index", "3", "--bigfade", "many.bmp"},
            1,
            "hueloom-cli: Bitmap contains too many colors! Max. amount of colors is 112! Found: 113 (many.bmp)\n"},
        RefusalCase{"SkyWithTooManyColours",
                    {"--palette", "pal.dat", "--index", "3", "--bigfade", "bigfade.bmp", "--sky", "sky17.bmp"},
                    1,
                    "hueloom-cli: Bitmap contains too many colors! Max. amount of colors is 16! (sky17.bmp)\n"},
        RefusalCase{"UndecodableSky",
                    {"--palette", "pal.dat", "--index", "3", "--sky", "broken.bmp"},
                    1,
                    "hueloom-cli: broken.bmp: "},
        RefusalCase{"MissingPalette",
                    {"--palette", "none.dat", "--index", "3"},
                    1,
                    "hueloom-cli: cannot read the palette none.dat: No such file or directory\n",
                    "Failed to load the color palette, ensure the following file exists:\n    none.dat\n"},
        RefusalCase{"MissingPreset",
                    {"--palette", "pal.dat", "--index", "3", "--colours", "none.rgb"},
                    1,
                    "hueloom-cli: cannot read the colour preset none.rgb: No such file or directory\n"},
        RefusalCase{"OutputFolderBlockedByAFile",
                    {"--palette", "pal.dat", "--index", "3", "--out", "a-file/set"},
                    1,
                    "hueloom-cli: cannot create the folder a-file/set: "},
        RefusalCase{"ThePaletteAmongTheOutputs",
                    {"--palette", "mod/pal0-3.dat", "--index", "3", "--out", "mod"},
                    1,
                    std::string("hueloom-cli: mod") + PathSeparator() +
                        "pal0-3.dat is also one of the files the set is made from (mod/pal0-3.dat); nothing was "
                        "written\n"},
        RefusalCase{"TheBigFadePictureAmongTheOutputs",
                    {"--palette", "pal.dat", "--bigfade", "mod/bigf0-3.dat", "--index", "3", "--out", "mod"},
                    1,
                    std::string("hueloom-cli: mod") + PathSeparator() +
                        "bigf0-3.dat is also one of the files the set is made from (mod/bigf0-3.dat); nothing was "
                        "written\n"},
        RefusalCase{"OpacityAbove100",
                    {"--palette", "pal.dat", "--index", "3", "--opacity", "101"},
                    2,
                    "hueloom-cli: --opacity takes a whole number from 0 to 100, not '101'; see hueloom-cli "
                    "everything --help\n"},
        RefusalCase{"NoIndex",
                    {"--palette", "pal.dat"},
                    2,
                    "hueloom-cli: missing option --index; see hueloom-cli everything --help\n"},
        RefusalCase{"EmptyOutputFolder",
                    {"--palette", "pal.dat", "--index", "3", "--out", ""},
                    2,
                    "hueloom-cli: --out takes a path, not an empty text; see hueloom-cli everything --help\n"}),
    testing::PrintToStringParamName());

} // namespace

namespace {

// --strict: a file that would not be what the modder wants stops the command
// before it writes anything; without it the same inputs are written with
// their warnings.
TEST_F(EverythingCli, StrictStopsBeforeWritingWhenAFileWouldBeWrong)
{
    const auto palette = PaletteFileBytes(CountingPalette());
    // 768 bytes hold 256 colours of three bytes each. The command takes such a file with a
    // warning, which is what --strict needs here.
    WriteAll(In("short.dat"), std::vector<std::uint8_t>(palette.begin(), palette.begin() + 768));
    // Three bytes fewer than the 51 of preset.rgb, and read with a warning too.
    WriteAll(In("short.rgb"), std::vector<std::uint8_t>(48, 9));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any command reads it.
    std::ofstream(In("mod.hueloom"), std::ios::binary)
        << R"({"format": 1, "palette": "pal.dat", "index": "3", "bigfade": "bigfade.bmp", "add_colours": false})";
    // The arguments are those of the plain run; --strict is put in by the loop. The first two rows
    // give no pictures and still expect a count of 1, so the notices about skipped bitmaps do not
    // count as warnings.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string err; // with --strict; the warnings' lines first
    } rows[] = {
        {"a palette of the wrong size",
         {"everything", "--palette", "short.dat", "--index", "3", "--out", "out"},
         "hueloom-cli: --strict: 1 warning, so nothing was written\n"},
        {"a colour preset of the wrong size",
         {"everything", "--palette", "pal.dat", "--colours", "short.rgb", "--index", "3", "--out", "out"},
         "hueloom-cli: --strict: 1 warning, so nothing was written\n"},
        {"a project whose picture's colours are not added",
         {"build", "mod.hueloom", "--out", "out"},
         "hueloom-cli: warning: bigf0-3.dat: 112 of the 112 colours of the BigFade bitmap are not in the palette: "
         "press Add to Palette first.\nhueloom-cli: --strict: 1 warning, so nothing was written\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The plain run of the row before has filled this folder, which would spoil the check that
        // the strict run creates none. Removing a folder that does not exist is no error.
        fs::remove_all(dir_.path() / "out");
        std::vector<std::string> strict = row.args;
        // Goes right behind the command's name: "everything --strict --palette ...".
        strict.insert(strict.begin() + 1, "--strict");
        const CliRun stopped = RunCli(strict, dir_.path());
        EXPECT_EQ(stopped.exitCode, 1);
        EXPECT_EQ(stopped.err, row.err);
        EXPECT_EQ(stopped.out.find("Wrote "), std::string::npos) << stopped.out;
        EXPECT_FALSE(fs::exists(dir_.path() / "out")) << "nothing written, no folder made";

        // Shows that only --strict stopped the run: the same inputs now succeed and are written.
        const CliRun written = RunCli(row.args, dir_.path());
        EXPECT_EQ(written.exitCode, 0) << written.err;
        EXPECT_NE(written.out.find("Wrote "), std::string::npos) << written.out;
    }
}

TEST_F(EverythingCli, StrictChangesNothingWhenEveryFileIsWhatItShouldBe)
{
    const std::vector<std::string> args = {"everything", "--palette", "pal.dat",    "--index",
                                           "3",          "--bigfade", "bigfade.bmp"};
    std::vector<std::string> strict = args;
    // At the end this time, whereas the test above puts it first, so both places have to work.
    strict.push_back("--strict");
    const CliRun plain = RunCli(args, dir_.path());
    // Both runs write to the same folder, so the first result is kept in memory before the folder
    // is cleared.
    const Files plainFiles = FilesIn(dir_.path() / "output-files");
    // Otherwise files left by the plain run could pass for output of the strict one.
    fs::remove_all(dir_.path() / "output-files");
    const CliRun withStrict = RunCli(strict, dir_.path());

    ASSERT_EQ(withStrict.exitCode, 0) << withStrict.err;
    EXPECT_EQ(withStrict.out, plain.out);
    EXPECT_EQ(withStrict.err, plain.err);
    EXPECT_EQ(FilesIn(dir_.path() / "output-files"), plainFiles);
}

} // namespace
