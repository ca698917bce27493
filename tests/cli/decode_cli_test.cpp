/*
 * Runs the decode command of the real program in a temporary folder and compares the BMP it writes
 * with pixels known in the test process. The checks on good pictures go through
 * ExpectWrittenAsDecoded, which reads the output back and expects the source colours with their
 * alpha raised to 255. PPM input has two tests, of which one is skipped depending on whether the
 * program can read other formats. The failing calls are rows of a table, each run in a fresh
 * folder and held to an exact status and message.
 */
#include "bmp/bmp_file_builder.h"
#include "bmp/bmp_reader.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// What the written picture must hold: the decoded colours, made opaque.
std::vector<std::uint32_t> Opaque(std::vector<std::uint32_t> pixels)
{
    // Pixels are 0xAARRGGBB, so the OR touches the alpha byte alone: 0x80112233 becomes
    // 0xFF112233.
    for (std::uint32_t& pixel : pixels)
        pixel |= 0xFF000000;
    return pixels;
}

// An ASSERT in here leaves only this helper, not the calling test, so callers use it as their last
// step.
void ExpectWrittenAsDecoded(const TempDir& dir, const std::vector<std::uint32_t>& decoded, int width, int height)
{
    const Bytes written = ReadAll(dir.File("out.bmp"));
    // A file header of 14 bytes and an info header of 40 make 54; the check also keeps the index
    // 28 below within bounds.
    ASSERT_GE(written.size(), 54u);
    // Offset 28 holds the low byte of the header's bits per pixel.
    EXPECT_EQ(written[28], 24) << "a 24-bit BMP";
    const PictureOutcome reread = DecodeBmp(written);
    ASSERT_TRUE(reread) << reread.Message();
    EXPECT_EQ(reread.Value()->Width(), width);
    EXPECT_EQ(reread.Value()->Height(), height);
    EXPECT_EQ(reread.Value()->Pixels(), Opaque(decoded));
}

TEST(DecodeCli, WritesTheDecodedPixelsOfABmpWithoutAlpha)
{
    TempDir dir;
    BmpLayout layout; // 32-bit with an alpha mask: a half-transparent and a transparent pixel
    layout.headerSize = 124;
    layout.bits = 32;
    layout.width = 2;
    layout.height = 2;
    // Compression 3 means that the masks say where each channel lies. The bytes are little-endian,
    // so 0x33, 0x22, 0x11, 0x80 is the word 0x80112233.
    layout.compression = 3;
    layout.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    layout.pixels = {0x33, 0x22, 0x11, 0x80, 0x01, 0x02, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x20, 0x30, 0x40};
    WriteAll(dir.File("in.bmp"), BuildBmp(layout));

    const CliRun run = RunCli({"decode", "--image", "in.bmp", "-o", "out.bmp"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const PictureOutcome decoded = DecodeBmpFile(dir.File("in.bmp"));
    ASSERT_TRUE(decoded) << decoded.Message();
    ExpectWrittenAsDecoded(dir, decoded.Value()->Pixels(), 2, 2);
}

// A 3 x 2 PPM picture, a format only Qt reads.
const std::vector<std::uint32_t> kPpmPixels{0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFFFFFFF, 0xFF000000};

void WritePpm(const std::string& path)
{
    // 255 as the greatest sample value makes each sample one byte; the single line break after it
    // ends the header, and raw bytes follow.
    const std::string header = "P6\n3 2\n255\n";
    Bytes ppm(header.begin(), header.end());
    // PPM has no alpha: 0xFF102030 is written as 10 20 30 in hexadecimal, and six pixels give 18
    // bytes.
    for (std::uint32_t pixel : kPpmPixels)
        ppm.insert(ppm.end(), {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)});
    WriteAll(path, ppm);
}

TEST(DecodeCli, WritesThePixelsOfOtherFormats)
{
    if (!kCliReadsOtherFormats)
        GTEST_SKIP() << "this hueloom-cli is built without Qt and reads BMP files only";
    TempDir dir;
    WritePpm(dir.File("in.ppm"));

    const CliRun run = RunCli({"decode", "--image", "in.ppm", "-o", "out.bmp"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectWrittenAsDecoded(dir, kPpmPixels, 3, 2);
}

TEST(DecodeCli, RefusesOtherFormatsWhenBuiltWithoutQt)
{
    if (kCliReadsOtherFormats)
        GTEST_SKIP() << "this hueloom-cli reads other formats through Qt";
    TempDir dir;
    WritePpm(dir.File("in.ppm"));
    const CliRun run = RunCli({"decode", "--image", "in.ppm", "-o", "out.bmp"}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "hueloom-cli: in.ppm: not an image Hueloom can read (this build reads BMP files only)\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.bmp"));
}

struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string err;
};

void PrintTo(const FailureCase& row, std::ostream* out)
{
    *out << row.name;
}

// Status 1 stands for a file that could not be read or written, 2 for a command line that lacks an
// option.
const FailureCase kFailures[] = {
    {"refused image",
     {"decode", "--image", "short.bmp", "-o", "out.bmp"},
     1,
     "hueloom-cli: short.bmp: truncated pixel data (the file has 56 of the 57 bytes needed)\n"},
    {"missing image",
     {"decode", "--image", "none.bmp", "-o", "out.bmp"},
     1,
     "hueloom-cli: none.bmp: cannot be opened: No such file or directory\n"},
    {"unwritable output",
     {"decode", "--image", "good.bmp", "-o", "no/such/folder/out.bmp"},
     1,
     "hueloom-cli: could not write no/such/folder/out.bmp: No such file or directory\n"},
    {"no output",
     {"decode", "--image", "good.bmp"},
     2,
     "hueloom-cli: missing option -o; see hueloom-cli decode --help\n"},
    {"no image",
     {"decode", "-o", "out.bmp"},
     2,
     "hueloom-cli: missing option --image; see hueloom-cli decode --help\n"},
};

class DecodeCliFails : public testing::TestWithParam<FailureCase> { };

TEST_P(DecodeCliFails, WithItsStatusAndReason)
{
    const FailureCase& row = GetParam();
    TempDir dir;
    BmpLayout good;
    // One pixel of three bytes and a byte that pads the row to four. Only the pixel is needed,
    // hence the 57 bytes (54 + 3) in the expected message.
    good.pixels = {1, 2, 3, 0};
    Bytes file = BuildBmp(good);
    WriteAll(dir.File("good.bmp"), file);
    // Cutting at 56 leaves the headers whole and the only pixel one byte short.
    file.resize(56);
    WriteAll(dir.File("short.bmp"), file);

    const CliRun run = RunCli(row.args, dir.path());
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_EQ(run.err, row.err);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.bmp"));
}

// No name generator is given because the row names contain spaces, which test names may not;
// failures show the name through PrintTo.
INSTANTIATE_TEST_SUITE_P(Calls, DecodeCliFails, testing::ValuesIn(kFailures));

} // namespace
