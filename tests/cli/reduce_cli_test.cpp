/*
 * Runs hueloom-cli through RunCli in a temporary folder and judges it by exit code, printed text
 * and the files it leaves. The fixture first writes a palette and two pictures with too many
 * colours for their tables, so each test starts from the same inputs. A test then reads a written
 * picture back and counts its colours, checks a refusal, or runs two commands that must agree and
 * compares their files byte for byte. Commands get bare file names, which resolve in the folder,
 * while the test itself opens the same files through Path.
 */
#include "bmp/bmp_reader.h"
#include "bmp/bmp_writer.h"
#include "cli_images.h"
#include "support/reduction_pictures.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

// hueloom-cli reduce, and --reduce on the BigFade and sky commands: the
// reduced picture goes where the unreduced one was refused, and a table made
// with --reduce is the one made from the picture `reduce` writes.

namespace {

// Counts distinct 32-bit pixel values. std::unique drops only neighbouring repeats, so the copy is
// sorted first: 5, 3, 5 becomes 3, 5, 5, and the two values kept give 2.
std::size_t ColourCount(const Image& image)
{
    std::vector<std::uint32_t> pixels = image.Pixels();
    std::sort(pixels.begin(), pixels.end());
    return static_cast<std::size_t>(std::unique(pixels.begin(), pixels.end()) - pixels.begin());
}

class ReduceCli : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so no test has to ask for itself
        // whether reduce is there.
        if (RunCli({"reduce", "--help"}, folder.path()).exitCode != 0)
            GTEST_SKIP() << "this hueloom-cli is built without libimagequant, so it has no reduce";
        const auto palette = PaletteFileBytes(CountingPalette());
        WriteAll(Path("pal.dat"), {palette.begin(), palette.end()});
        // A fatal failure here stops the test before its body, so no command runs on a missing
        // picture. The bigfade runs take terrain.bmp, the sky runs sky.bmp.
        ASSERT_TRUE(WriteImageAsBmp(PhotoLike(256, 1152), Path("terrain.bmp")));
        ASSERT_TRUE(WriteImageAsBmp(SmoothGradients(512, 512), Path("sky.bmp")));
    }

    std::string Path(const std::string& name) const { return folder.File(name); }

    CliRun Run(const std::vector<std::string>& args) const { return RunCli(args, folder.path()); }

    // gtest builds a new fixture for each test, so files do not pass from one test to the next.
    // Within a test the rows share the folder.
    TempDir folder;
};

TEST_F(ReduceCli, ReduceWritesExactlyTheColoursAskedAndPrintsTheFigures)
{
    // 2 and 256 are the ends of the accepted range; OutOfRangeSettingsAreUsageErrors has 1 and 257
    // refused.
    for (const std::string colours : {"112", "16", "2", "256"}) {
        SCOPED_TRACE(colours);
        const CliRun run = Run({"reduce", "--image", "terrain.bmp", "--colours", colours, "-o", "out.bmp"});
        // Must stop the test: out.bmp of the round before is still there and would be decoded in
        // place of this one.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The leading " to " pins the whole number, so a line about 112 colours cannot pass for 2.
        EXPECT_NE(run.out.find(" to " + colours + " colours: ΔE2000 mean "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\nTime: "), std::string::npos) << run.out;
        const PictureOutcome written = DecodeBmpFile(Path("out.bmp"));
        ASSERT_TRUE(written) << written.Message();
        EXPECT_EQ(ColourCount(*written.Value()), std::stoul(colours));
    }
}

TEST_F(ReduceCli, TheSameCallWritesTheSameBytes)
{
    const std::vector<std::string> dithered{"--image", "sky.bmp", "--colours", "16", "--dither", "0.75"};
    std::vector<std::string> first{"reduce"};
    first.insert(first.end(), dithered.begin(), dithered.end());
    // Copied before -o is added, so the two calls differ in nothing but the output name.
    std::vector<std::string> second = first;
    first.insert(first.end(), {"-o", "first.bmp"});
    second.insert(second.end(), {"-o", "second.bmp"});
    ASSERT_EQ(Run(first).exitCode, 0);
    ASSERT_EQ(Run(second).exitCode, 0);
    EXPECT_EQ(ReadAll(Path("first.bmp")), ReadAll(Path("second.bmp")));
}

TEST_F(ReduceCli, OutOfRangeSettingsAreUsageErrors)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
    } rows[] = {
        {"one colour", {"reduce", "--image", "sky.bmp", "--colours", "1", "-o", "out.bmp"}},
        {"257 colours", {"reduce", "--image", "sky.bmp", "--colours", "257", "-o", "out.bmp"}},
        {"no colours", {"reduce", "--image", "sky.bmp", "-o", "out.bmp"}},
        {"dither above 1", {"reduce", "--image", "sky.bmp", "--colours", "16", "--dither", "1.5", "-o", "out.bmp"}},
        {"dither a word", {"reduce", "--image", "sky.bmp", "--colours", "16", "--dither", "some", "-o", "out.bmp"}},
        {"dither on import", {"import", "sky", "--image", "sky.bmp", "--reduce", "--dither", "-0.5"}},
        // Refused before any file is read.
        {"dither without reduce",
         {"generate", "sky", "--palette", "missing.dat", "--image", "sky.bmp", "--dither", "0.5", "-o", "out.bmp"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = Run(row.args);
        // Usage errors give 2, apart from the 1 that an import gives for a picture with too many
        // colours.
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_FALSE(std::filesystem::exists(Path("out.bmp")));
    }
}

TEST_F(ReduceCli, ImportsRefuseTooManyColoursUnlessAskedToReduce)
{
    const struct {
        const char* table;
        const char* picture;
        const char* colours;
    } rows[] = {{"bigfade", "terrain.bmp", "112"}, {"sky", "sky.bmp", "16"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.table);
        const CliRun refused = Run({"import", row.table, "--image", row.picture});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find("too many colors"), std::string::npos) << refused.err;
        // No --colours is passed: the table alone sets the target, 112 for bigfade and 16 for sky.
        const CliRun reduced = Run({"import", row.table, "--image", row.picture, "--reduce"});
        EXPECT_EQ(reduced.exitCode, 0) << reduced.err;
        EXPECT_NE(reduced.out.find(std::string(" to ") + row.colours + " colours: ΔE2000 mean "), std::string::npos);
        // This line spells "colors" while the figures above spell "colours"; each search has to
        // keep the spelling the program prints.
        EXPECT_NE(reduced.out.find(std::string("Accepted: ") + row.colours + " colors\n"), std::string::npos)
            << reduced.out;
    }
}

// --reduce builds what a modder gets by reducing first and generating from
// the reduced picture, for both tables and for everything.
TEST_F(ReduceCli, ReducingOnTheFlyGivesTheTablesOfThePreReducedPicture)
{
    // The dither strength must be the same 0.5 as in the runs with --reduce below, since another
    // value could place the colours differently.
    ASSERT_EQ(
        Run({"reduce", "--image", "terrain.bmp", "--colours", "112", "--dither", "0.5", "-o", "t112.bmp"}).exitCode, 0);
    ASSERT_EQ(Run({"reduce", "--image", "sky.bmp", "--colours", "16", "--dither", "0.5", "-o", "s16.bmp"}).exitCode, 0);
    const struct {
        const char* table;
        const char* picture;
        const char* reduced;
    } rows[] = {{"bigfade", "terrain.bmp", "t112.bmp"}, {"sky", "sky.bmp", "s16.bmp"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.table);
        const CliRun onTheFly = Run({"generate", row.table, "--palette", "pal.dat", "--image", row.picture,
                                     "--add-colours", "--reduce", "--dither", "0.5", "-o", "a.dat"});
        ASSERT_EQ(onTheFly.exitCode, 0) << onTheFly.err;
        const CliRun first = Run(
            {"generate", row.table, "--palette", "pal.dat", "--image", row.reduced, "--add-colours", "-o", "b.dat"});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        // Both runs were asserted first, because the second row reuses these names and a failed
        // run would leave the first row's files to be compared.
        EXPECT_EQ(ReadAll(Path("a.dat")), ReadAll(Path("b.dat")));
    }
    const CliRun onTheFly = Run({"everything", "--palette", "pal.dat", "--index", "1", "--bigfade", "terrain.bmp",
                                 "--sky", "sky.bmp", "--reduce", "--dither", "0.5", "--out", "a"});
    ASSERT_EQ(onTheFly.exitCode, 0) << onTheFly.err;
    const CliRun first = Run({"everything", "--palette", "pal.dat", "--index", "1", "--bigfade", "t112.bmp", "--sky",
                              "s16.bmp", "--out", "b"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The files of both folders are compared in full, not just the two tables made from pictures,
    // so a difference that reached the palette or another table shows too.
    for (const std::string file :
         {"bigf0-1.dat", "sky0-1.dat", "pal0-1.dat", "al0-1.dat", "fade0-1.dat", "ghost0-1.dat", "cliff0-1.dat"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ReadAll(Path("a/" + file)), ReadAll(Path("b/" + file)));
    }
}

TEST_F(ReduceCli, APictureThatFitsIsUsedAsItIs)
{
    // 12 colours are below the 16 that sky reduces to, so --reduce has nothing to do.
    WriteStripedBitmap(Path("fits.bmp"), 512, 512, DistinctColours(12));
    const CliRun plain = Run({"generate", "sky", "--palette", "pal.dat", "--image", "fits.bmp", "-o", "a.dat"});
    const CliRun reduced =
        Run({"generate", "sky", "--palette", "pal.dat", "--image", "fits.bmp", "--reduce", "-o", "b.dat"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(reduced.exitCode, 0) << reduced.err;
    // The whole text is compared, so reduction figures printed for an untouched picture would fail
    // here.
    EXPECT_EQ(reduced.out, plain.out);
    EXPECT_EQ(ReadAll(Path("a.dat")), ReadAll(Path("b.dat")));
}

} // namespace
