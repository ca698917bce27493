/*
 * Writes pictures through the BMP class into a fresh temporary folder and compares the resulting
 * bytes, the picture's own answers and the log text with exact expectations. Most tests take the
 * same path: size a picture, set a few pixels, call WriteToFile, then read the file back with
 * ReadAll and look past the 54 header bytes. PlainRows builds the pixel bytes a second time from
 * GetPixel, as a slow but simple model for large pictures. ScopedLogCapture collects the messages,
 * and the warnings among them depend on the global EasyBMPwarnings, which the last test switches
 * off and must switch on again.
 */
#include "bmp/bmp_writer.h"

#include "base/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Little-endian read; offset + 3 must lie inside the vector, as nothing checks it here. The top
// byte is made unsigned before its shift, since a byte of 128 or more moved up 24 bits does not
// fit a signed int.
std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}

// Lowest byte first: 0x42 followed by 0x4D reads as 0x4D42.
std::uint16_t U16At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

TEST(BmpWriter, HeadersOfA640By200Picture)
{
    TempDir dir;
    BMP picture;
    ASSERT_TRUE(picture.SetSize(640, 200));
    ASSERT_TRUE(picture.SetBitDepth(24));
    ASSERT_TRUE(picture.WriteToFile(dir.File("p.bmp")));
    const std::vector<std::uint8_t> bytes = ReadAll(dir.File("p.bmp"));
    // A row takes 640 * 3 = 1920 bytes, already a multiple of 4, so no padding enters the sum:
    // 384000 bytes of pixels.
    const std::uint32_t dataSize = 640 * 3 * 200;
    // Fatal on a mismatch, because the reads below index the bytes unchecked.
    ASSERT_EQ(bytes.size(), 54 + dataSize);
    // The fields follow one another without a gap from offset 0 to 54, so each header byte is
    // covered.
    const struct {
        const char* field;
        std::size_t offset, size;
        std::uint32_t value;
    } fields[] = {
        {"signature", 0, 2, 0x4D42},   {"file size", 2, 4, 54 + dataSize},
        {"reserved 1", 6, 2, 0},       {"reserved 2", 8, 2, 0},
        {"data offset", 10, 4, 54},    {"info size", 14, 4, 40},
        {"width", 18, 4, 640},         {"height", 22, 4, 200},
        {"planes", 26, 2, 1},          {"bits", 28, 2, 24},
        {"compression", 30, 4, 0},     {"data size", 34, 4, dataSize},
        {"x resolution", 38, 4, 3780}, {"y resolution", 42, 4, 3780},
        {"colours used", 46, 4, 0},    {"important colours", 50, 4, 0},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.field);
        // The width matters: read as four bytes, the planes field at 26 would take in the bits
        // field too and give 1 + 24 * 65536.
        EXPECT_EQ(field.size == 2 ? U16At(bytes, field.offset) : U32At(bytes, field.offset), field.value);
    }
}

TEST(BmpWriter, ThreeByTwoRowsArePaddedBottomUpAndUnsetPixelsWhite)
{
    TempDir dir;
    BMP picture;
    // Three pixels make 9 bytes, padded to 12, so two rows give the 24 bytes expected below.
    picture.SetSize(3, 2);
    // The members are in the order blue, green, red, alpha, so the 255 in third place is red.
    picture.SetPixel(0, 0, RGBApixel{0, 0, 255, 0});   // top-left red
    picture.SetPixel(2, 1, RGBApixel{10, 20, 30, 99}); // bottom-right, alpha ignored
    ASSERT_TRUE(picture.WriteToFile(dir.File("p.bmp")));
    const std::vector<std::uint8_t> bytes = ReadAll(dir.File("p.bmp"));
    ASSERT_EQ(bytes.size(), 54u + 24u);
    const std::vector<std::uint8_t> rows(bytes.begin() + 54, bytes.end());
    const std::vector<std::uint8_t> expected = {
        255, 255, 255, 255, 255, 255, 10,  20,  30,  0, 0, 0, // bottom row first, then padding
        0,   0,   255, 255, 255, 255, 255, 255, 255, 0, 0, 0, // top row
    };
    EXPECT_EQ(rows, expected);
}

// The rows in the plain layout, built byte by byte: bottom row first, blue,
// green, red, then zero padding to a multiple of 4.
std::vector<std::uint8_t> PlainRows(const BMP& picture)
{
    std::vector<std::uint8_t> rows;
    // y has to be signed: the loop ends when it reaches -1.
    for (int y = picture.TellHeight() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.TellWidth(); ++x) {
            const RGBApixel pixel = picture.GetPixel(x, y);
            rows.insert(rows.end(), {pixel.Blue, pixel.Green, pixel.Red});
        }
        // The total size can stand for the row's own length because each earlier row already ended
        // on a multiple of 4.
        while (rows.size() % 4 != 0)
            rows.push_back(0);
    }
    return rows;
}

// Rows shorter, as long as and longer than the writer's buffer, with and
// without padding, in pictures of one row, one column and both.
TEST(BmpWriter, RowsOfAnyShapeAreWrittenInThePlainLayout)
{
    // In bytes: 70001 pixels give 210003 and 1 of padding, one pixel gives 3 and 1, and 21847
    // pixels give 65541 and 3, just over 65536.
    const struct {
        const char* name;
        int width, height;
    } shapes[] = {
        {"one wide row with padding", 70001, 1},
        {"one column", 1, 30001},
        {"rows filling the buffer exactly", 65536 / 4, 3},
        {"rows across buffer ends", 21847, 4},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        BMP picture;
        ASSERT_TRUE(picture.SetSize(shape.width, shape.height));
        // Setting every seventh column mixes set pixels with untouched white ones. The casts keep
        // the low 8 bits, so column 259 stores 3 as its blue.
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; x += 7)
                picture.SetPixel(x, y, RGBApixel{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y), 0});
        TempDir dir;
        ASSERT_TRUE(picture.WriteToFile(dir.File("p.bmp")));
        const std::vector<std::uint8_t> bytes = ReadAll(dir.File("p.bmp"));
        ASSERT_GE(bytes.size(), 54u);
        // The model reads the picture back with GetPixel, so this compares the file with the
        // picture in memory, not with the values passed to SetPixel.
        EXPECT_TRUE(std::vector<std::uint8_t>(bytes.begin() + 54, bytes.end()) == PlainRows(picture));
    }
}

TEST(BmpWriter, GetPixelGivesWhatWasSetAndWhiteElsewhere)
{
    BMP picture;
    picture.SetSize(3, 2);
    picture.SetPixel(2, 1, RGBApixel{10, 20, 30, 99});
    // Columns run from 0 to 2, so 3 is the first one outside.
    EXPECT_FALSE(picture.SetPixel(3, 0, RGBApixel{}));
    const RGBApixel set = picture.GetPixel(2, 1);
    const RGBApixel unset = picture.GetPixel(1, 1);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces. Alpha stays in memory although the file leaves it out.
    EXPECT_EQ((std::vector<int>{set.Blue, set.Green, set.Red, set.Alpha}), (std::vector<int>{10, 20, 30, 99}));
    EXPECT_EQ((std::vector<int>{unset.Blue, unset.Green, unset.Red, unset.Alpha}),
              (std::vector<int>{255, 255, 255, 0}));
}

TEST(BmpWriter, NonPositiveSizeWarnsAndKeepsTheSize)
{
    BMP picture;
    picture.SetSize(5, 4);
    ScopedLogCapture log;
    EXPECT_FALSE(picture.SetSize(0, 10));
    // One bad dimension is enough; the valid width 3 must not be taken over on its own.
    EXPECT_FALSE(picture.SetSize(3, -1));
    EXPECT_EQ(log.Text(), "EasyBMP Warning: User attempted to set a non-positive width or height.\n"
                          "                 Size remains unchanged at 5 x 4.\n"
                          "EasyBMP Warning: User attempted to set a non-positive width or height.\n"
                          "                 Size remains unchanged at 5 x 4.\n");
    TempDir dir;
    ASSERT_TRUE(picture.WriteToFile(dir.File("p.bmp")));
    // Still 5 x 4: 15 bytes a row, padded to 16, four times.
    EXPECT_EQ(ReadAll(dir.File("p.bmp")).size(), 54u + 4 * 16);
}

TEST(BmpWriter, UnsupportedDepthWarnsAndKeeps24)
{
    BMP picture;
    ScopedLogCapture log;
    EXPECT_FALSE(picture.SetBitDepth(8));
    EXPECT_EQ(log.Text(), "EasyBMP Warning: User attempted to set unsupported bit depth 8.\n"
                          "                 Bit depth remains unchanged at 24.\n");
    // No depth was set before, so 24 is also what a new picture starts with.
    EXPECT_EQ(picture.TellBitDepth(), 24);
}

TEST(BmpWriter, MissingFolderGivesTheOpenErrorAndCreatesNothing)
{
    TempDir dir;
    const std::string path = dir.File("missing/p.bmp");
    BMP picture;
    ScopedLogCapture log;
    EXPECT_FALSE(picture.WriteToFile(path));
    EXPECT_EQ(log.Text(), "EasyBMP Error: Cannot open file " + path + " for output.\n");
    // The writer must not make the parent folder on its way to failing.
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

TEST(BmpWriter, ShortWriteReportsAndKeepsTheEarlierFile)
{
    HUELOOM_SKIP_WITHOUT_FILE_SIZE_LIMIT();
    TempDir dir;
    const std::string path = dir.File("p.bmp");
    WriteAll(path, {1, 2, 3});
    BMP picture;
    // 256 * 3 * 256 + 54 = 196662 bytes, far past the limit of 4096 set below.
    picture.SetSize(256, 256);
    ScopedLogCapture log;
    {
        // The limit lives for this block alone, so the checks after it run without it.
        ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(picture.WriteToFile(path));
    }
    EXPECT_EQ(log.Text(), "EasyBMP Error: Could not write proper amount of data.\n");
    // The old content must outlive the failed write, so the target cannot be truncated before the
    // new data is complete.
    EXPECT_EQ(ReadAll(path), (std::vector<std::uint8_t>{1, 2, 3}));
}

// The same failures as above, with the system's reason for a caller that
// names it; the log lines stay as they are.
TEST(BmpWriter, WriteToFileGivesTheSystemsReason)
{
    TempDir dir;
    BMP picture;
    ScopedLogCapture log;
    const FileResult missing = picture.WriteToFile(dir.File("missing/p.bmp"));
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Path(), dir.File("missing/p.bmp"));
    EXPECT_EQ(missing.Reason(), "No such file or directory");
    EXPECT_EQ(log.Text(), "EasyBMP Error: Cannot open file " + dir.File("missing/p.bmp") + " for output.\n");
    // The same object succeeds after a failure, and with the size it was constructed with.
    const FileResult written = picture.WriteToFile(dir.File("p.bmp"));
    EXPECT_TRUE(written);
    EXPECT_EQ(written.Reason(), "");
}

TEST(BmpWriter, ShortWriteGivesTheSystemsReason)
{
    HUELOOM_SKIP_WITHOUT_FILE_SIZE_LIMIT();
    TempDir dir;
    BMP picture;
    picture.SetSize(256, 256);
    ScopedLogCapture log;
    ScopedFileSizeLimit limit(4096);
    const FileResult written = picture.WriteToFile(dir.File("p.bmp"));
    EXPECT_FALSE(written);
    EXPECT_EQ(written.Reason(), "File too large");
    EXPECT_EQ(log.Text(), "EasyBMP Error: Could not write proper amount of data.\n");
}

TEST(BmpWriter, DirectoryInTheWayIsReportedAsCannotOpen)
{
    TempDir dir;
    const std::string path = dir.File("p.bmp");
    // Here the folder exists and the name is taken, yet the log line is the one for a missing
    // folder.
    std::filesystem::create_directory(path);
    BMP picture;
    ScopedLogCapture log;
    EXPECT_FALSE(picture.WriteToFile(path));
    EXPECT_EQ(log.Text(), "EasyBMP Error: Cannot open file " + path + " for output.\n");
}

TEST(BmpWriter, WarningsAreSilentWhileTheFlagIsOff)
{
    BMP picture;
    ScopedLogCapture log;
    // Both calls below are refused and would each log a warning with the flag on.
    EasyBMPwarnings = false;
    picture.SetSize(0, 0);
    picture.SetBitDepth(7);
    // The flag is global and outlives the test; left off, it would silence the warnings that other
    // tests in the process expect.
    EasyBMPwarnings = true;
    EXPECT_EQ(log.Text(), "");
}

} // namespace
