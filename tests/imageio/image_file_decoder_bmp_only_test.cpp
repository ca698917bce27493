/*
 * Checks a decoder that reads BMP files and nothing else: files go through DecodeImageFile, its
 * overload that requires a size, and ProbeImageFile, and the results are compared with exact
 * pixels, sizes or messages. Each test works in its own TempDir. Refusals are compared whole, as
 * the path, a colon and the reason, so a change of wording in the decoder shows up here.
 */
#include "imageio/image_file_decoder.h"

#include "bmp/bmp_writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The decoder of builds without Qt (the Windows build among them): BMP files
// go to the strict reader, everything else is refused with a reason that
// says what this build reads.

namespace {

using Bytes = std::vector<std::uint8_t>;

const char kBmpOnly[] = "not an image Hueloom can read (this build reads BMP files only)";

// What the BMP writer makes reads back pixel for pixel.
TEST(ImageFileDecoderBmpOnly, ReadsBmpWithTheStrictReader)
{
    TempDir dir;
    BMP written;
    ASSERT_TRUE(written.SetSize(2, 1));
    // The fields run blue, green, red, alpha: 0x30, 0x20, 0x10 come back as 0xFF102030, opaque
    // although the alpha given is 0.
    ASSERT_TRUE(written.SetPixel(0, 0, RGBApixel{0x30, 0x20, 0x10, 0}));
    ASSERT_TRUE(written.WriteToFile(dir.File("pixels.bmp")));
    const ImageFileOutcome decoded = DecodeImageFile(dir.File("pixels.bmp"));
    ASSERT_TRUE(decoded) << decoded.Message();
    ASSERT_EQ(decoded.Value()->Width(), 2);
    EXPECT_EQ(decoded.Value()->Pixel(0, 0), 0xFF102030u);
    // Not set after SetSize, so this also holds the writer to starting a new picture in white.
    EXPECT_EQ(decoded.Value()->Pixel(1, 0), 0xFFFFFFFFu);
}

// A 2 x 1 picture from the BMP writer, cut after three of its six pixel bytes.
TEST(ImageFileDecoderBmpOnly, GivesTheStrictReadersRefusal)
{
    TempDir dir;
    const std::string path = dir.File("short.bmp");
    BMP written;
    ASSERT_TRUE(written.SetSize(2, 1));
    ASSERT_TRUE(written.WriteToFile(path));
    // 54 bytes of headers and 2 x 3 pixel bytes make the 60 needed, so 57 leaves three pixel
    // bytes. The padding that fills the row up to a multiple of four is not counted.
    std::filesystem::resize_file(path, 57);
    EXPECT_EQ(DecodeImageFile(path).Message(),
              path + ": truncated pixel data (the file has 57 of the 60 bytes needed)");
}

struct RefusalCase {
    const char* name;
    const char* file;
    std::optional<Bytes> contents; // none: the file is not made
    std::string reason;            // after "<path>: "
};

void PrintTo(const RefusalCase& row, std::ostream* out)
{
    *out << row.name;
}

// Content decides, not the name: words.bmp and empty.bmp get the same reason as a PNG. Bytes{}
// makes a file of no bytes, while nullopt makes no file and gives another reason.
const RefusalCase kRefusals[] = {
    {"a PNG file", "picture.png", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, kBmpOnly},
    {"a BMP file by name only", "words.bmp", Bytes{'w', 'o', 'r', 'd', 's'}, kBmpOnly},
    {"an empty file", "empty.bmp", Bytes{}, kBmpOnly},
    {"a missing file", "missing.bmp", std::nullopt, "cannot be opened: No such file or directory"},
};

class ImageFileDecoderBmpOnlyRefuses : public testing::TestWithParam<RefusalCase> { };

TEST_P(ImageFileDecoderBmpOnlyRefuses, NamingTheFileAndTheReason)
{
    const RefusalCase& row = GetParam();
    TempDir dir;
    const std::string path = dir.File(row.file);
    if (row.contents)
        WriteAll(path, *row.contents);
    const ImageFileOutcome decoded = DecodeImageFile(path);
    EXPECT_FALSE(decoded);
    EXPECT_EQ(decoded.Message(), path + ": " + row.reason);
}

INSTANTIATE_TEST_SUITE_P(Files, ImageFileDecoderBmpOnlyRefuses, testing::ValuesIn(kRefusals));

TEST(ImageFileDecoderBmpOnly, ProbesAndRequiresASizeFromTheHeader)
{
    TempDir dir;
    BMP written;
    ASSERT_TRUE(written.SetSize(3, 2));
    ASSERT_TRUE(written.WriteToFile(dir.File("p.bmp")));
    const Outcome<ImageSize> probe = ProbeImageFile(dir.File("p.bmp"));
    ASSERT_TRUE(probe) << probe.Message();
    EXPECT_EQ(probe.Value().width, 3);
    EXPECT_EQ(probe.Value().height, 2);
    EXPECT_TRUE(DecodeImageFile(dir.File("p.bmp"), ImageSize{3, 2}).Value().image);
    // Another size than the required one is no failure: the outcome succeeds with the size found
    // and no image, so a caller has to test image before using it.
    const Outcome<SizedPicture> wrong = DecodeImageFile(dir.File("p.bmp"), ImageSize{512, 512});
    ASSERT_TRUE(wrong) << wrong.Message();
    EXPECT_FALSE(wrong.Value().image);
    EXPECT_EQ(wrong.Value().size.width, 3);
    EXPECT_EQ(wrong.Value().size.height, 2);
    WriteAll(dir.File("p.png"), Bytes{0x89, 'P', 'N', 'G'});
    EXPECT_EQ(ProbeImageFile(dir.File("p.png")).Message(), dir.File("p.png") + ": " + kBmpOnly);
}

} // namespace
