/*
 * Runs the look command on files in a temporary directory and compares the picture it writes with
 * one built in the test by calling the core functions directly. The fixture writes a palette, a
 * scene, a shape and three tables, and keeps the palette and tables in memory, so both sides start
 * from the same data. One full argument list is the base: a success test runs it unchanged, and
 * each failure row replaces or drops one option in it.
 */
#include "app/look.h"
#include "bmp/bmp_file_builder.h"
#include "bmp/bmp_reader.h"
#include "bmp/bmp_writer.h"
#include "palette/colour_search.h"
#include "support/run_cli.h"
#include "support/sample_palettes.h"
#include "support/temp_dir.h"
#include "tables/table_kind.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A 4 x 3 picture with alpha, laid over the scene: the pixel at (1, 0) has
// alpha 0 and is left out, (2, 0) is half transparent and covers.
void WriteShapeWithAlpha(const std::string& path)
{
    BmpLayout layout;
    layout.headerSize = 124;
    layout.bits = 32;
    layout.width = 4;
    layout.height = -3; // top row first
    layout.compression = 3;
    // Read as a little-endian 32-bit value, these masks put blue first in the file, then green,
    // red and alpha. The loop below appends its bytes in that order, so the two have to change
    // together.
    layout.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    // Blue wraps at 8 bits: for pixel 7, 40 * 7 is 280 and is stored as 24.
    for (int at = 0; at < 12; ++at) {
        const std::uint8_t alpha = at == 1 ? 0 : (at == 2 ? 0x80 : 0xFF);
        layout.pixels.insert(layout.pixels.end(),
                             {std::uint8_t(40 * at), std::uint8_t(250 - 20 * at), std::uint8_t(200), alpha});
    }
    WriteAll(path, BuildBmp(layout));
}

// The inputs of one call, written into dir: palette, scene, shape and the
// three tables of the palette.
class LookCliTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the files are written afresh every time.
    // The checks are EXPECT because ASSERT returns from the function, which a constructor does not
    // allow.
    LookCliTest()
    {
        EXPECT_TRUE(WritePaletteFile(palette, dir.File("pal.dat")));
        EXPECT_TRUE(WriteImageAsBmp(BuiltInScene(), dir.File("scene.bmp")));
        WriteShapeWithAlpha(dir.File("shape.bmp"));
        const NearestColourSearch search(palette.Bytes());
        // The tables have to come from the palette that went into pal.dat, and be filled before
        // Save writes them out.
        generate_fade_table(palette, fade->data(), search);
        generate_ghost_table(palette, ghost->data(), 40, search);
        generate_alpha_blocks(palette, kBuiltInAlphaColours, alpha->data(), search);
        EXPECT_TRUE(Describe(TableKind::Fade).Save(dir.File("fade.dat"), *fade));
        EXPECT_TRUE(Describe(TableKind::Ghost).Save(dir.File("ghost.dat"), *ghost));
        EXPECT_TRUE(Describe(TableKind::Alpha).Save(dir.File("alpha.dat"), *alpha));
    }

    // Goes back through the BMP file, so the expected side starts from the same bytes as the
    // command, and then maps the colours to palette indices.
    IndexImage Decoded(const std::string& name) const
    {
        const PictureOutcome decoded = DecodeBmpFile(dir.File(name));
        EXPECT_TRUE(decoded) << decoded.Message();
        return RemapToPalette(*decoded.Value(), palette);
    }

    TempDir dir;
    CPalette palette = RandomPalette();
    std::unique_ptr<FadeTable> fade = std::make_unique<FadeTable>();
    std::unique_ptr<GhostTable> ghost = std::make_unique<GhostTable>();
    std::unique_ptr<AlphaTable> alpha = std::make_unique<AlphaTable>();
};

// After the command word, each option is followed by its value, which With and Without rely on.
// The 4 x 3 shape at 508,2 covers columns 508 to 511 and rows 2 to 4, so it ends at the last
// column of the 512 wide scene. The disc's centre 509,3 lies inside that area, so the ghost and
// alpha layers overlap.
const std::vector<std::string> kAllLayers{
    "look",    "--palette",     "pal.dat", "--image",    "scene.bmp", "--fade",   "fade.dat", "--level",   "12",
    "--ghost", "ghost.dat",     "--over",  "shape.bmp",  "--over-at", "508,2",    "--alpha",  "alpha.dat", "--effect",
    "16",      "--alpha-level", "15",      "--alpha-at", "509,3",     "--radius", "2",        "-o",        "out.bmp"};

TEST_F(LookCliTest, AllThreeLayersGiveTheCoresPictureByteForByte)
{
    const CliRun run = RunCli(kAllLayers, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const IndexImage scene = Decoded("scene.bmp");
    const IndexImage shape = Decoded("shape.bmp");
    // Guards the premise of the comparison: alpha 0 leaves a pixel out, while 0x80 and 0xFF both
    // cover.
    ASSERT_EQ(shape.covers, (std::vector<std::uint8_t>{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // These numbers repeat the values in kAllLayers; a change there has to be made here too.
    const LookLayers layers{LookLight{fade.get(), 12}, LookGhost{ghost.get(), &shape, {508, 2}},
                            LookAlpha{alpha.get(), 16, 15, {509, 3}, 2}};
    ASSERT_TRUE(WriteImageAsBmp(LookPicture(ComposeLook(scene, layers), palette), dir.File("expected.bmp")));
    EXPECT_EQ(ReadAll(dir.File("out.bmp")), ReadAll(dir.File("expected.bmp")));
}

TEST_F(LookCliTest, TheSceneAloneIsThePictureInThePalette)
{
    const CliRun run = RunCli({"look", "--palette", "pal.dat", "--image", "scene.bmp", "-o", "out.bmp"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(WriteImageAsBmp(LookPicture(Decoded("scene.bmp"), palette), dir.File("expected.bmp")));
    EXPECT_EQ(ReadAll(dir.File("out.bmp")), ReadAll(dir.File("expected.bmp")));
}

// The words of kAllLayers with one option's value replaced.
std::vector<std::string> With(const std::string& option, const std::string& value)
{
    std::vector<std::string> words = kAllLayers;
    // The bound keeps words[at + 1] inside the list. An option that is not in the list leaves the
    // call unchanged and valid, so a misspelt name makes its row fail.
    for (std::size_t at = 0; at + 1 < words.size(); ++at)
        if (words[at] == option)
            words[at + 1] = value;
    return words;
}

// Drops an option together with its value: without --level, the 27 words become 25.
std::vector<std::string> Without(const std::string& option)
{
    std::vector<std::string> words = kAllLayers;
    for (std::size_t at = 0; at + 1 < words.size(); ++at)
        if (words[at] == option)
            words.erase(words.begin() + at, words.begin() + at + 2);
    return words;
}

TEST_F(LookCliTest, BadInputsGiveAMessageAndWriteNothing)
{
    BmpLayout empty;
    empty.width = 0;
    empty.height = 0;
    WriteAll(dir.File("empty.bmp"), BuildBmp(empty));
    // One pixel over the limit of 1024 in width, with a height well within it.
    ASSERT_TRUE(WriteImageAsBmp(Image(1025, 2), dir.File("wide.bmp")));
    // Its 3 rows would fit the scene; the width of 600 against 512 is what gets it refused.
    ASSERT_TRUE(WriteImageAsBmp(Image(600, 3), dir.File("large-shape.bmp")));
    // Exit code 1 stands for inputs that parse but cannot be used, 2 for errors in the options
    // themselves. The position 512,0 is one past the last column, 511.
    const struct {
        const char* name;
        std::vector<std::string> words;
        int exitCode;
        std::string error; // the start of standard error
    } rows[] = {
        {"0 x 0 scene", With("--image", "empty.bmp"), 1, "hueloom-cli: "},
        {"scene wider than 1024", With("--image", "wide.bmp"), 1,
         "hueloom-cli: wide.bmp: The picture is 1025 x 2 pixels; the Look preview takes at most 1024 x 1024.\n"},
        {"shape larger than the scene", With("--over", "large-shape.bmp"), 1,
         "hueloom-cli: The picture laid over (600 x 3) is larger than the scene (512 x 512).\n"},
        {"shape outside", With("--over-at", "512,0"), 1,
         "hueloom-cli: The picture laid over starts at 512,0, outside the scene (512 x 512).\n"},
        {"shape above", With("--over-at", "0,-4"), 1,
         "hueloom-cli: The picture laid over starts at 0,-4, outside the scene (512 x 512).\n"},
        {"disc outside", With("--alpha-at", "3,600"), 1,
         "hueloom-cli: The alpha disc's centre 3,600 is outside the scene (512 x 512).\n"},
        {"position without a comma", With("--over-at", "12"), 2,
         "hueloom-cli: --over-at takes X,Y, two whole numbers, not '12'"},
        {"position with more", With("--alpha-at", "1,2,3"), 2,
         "hueloom-cli: --alpha-at takes X,Y, two whole numbers, not '1,2,3'"},
        {"level above 63", With("--level", "64"), 2, "hueloom-cli: --level takes a whole number from 0 to 63"},
        {"effect 0", With("--effect", "0"), 2, "hueloom-cli: --effect takes a whole number from 1 to 16"},
        {"fade without a level", Without("--level"), 2, "hueloom-cli: "},
        {"alpha without a radius", Without("--radius"), 2, "hueloom-cli: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.words, dir.path());
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(run.err.rfind(row.error, 0), 0u) << run.err;
        // Some rows expect just the program's prefix; this makes sure a message follows it.
        EXPECT_GT(run.err.size(), std::string("hueloom-cli: ").size());
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.bmp")));
    }
}

} // namespace
