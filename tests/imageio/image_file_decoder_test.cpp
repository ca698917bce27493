/*
 * Feeds pictures from files, pipes, a folder and a device to DecodeImageFile, to its overload that
 * requires a size, and to ProbeImageFile, and checks pixels, sizes and refusal messages. Contents
 * come from Qt's own writers, from BuildBmp or from the crafted helpers, and SameAsQImage compares
 * a decoded picture with what Qt holds. Most refusals are compared whole, as the path, a colon and
 * the reason. The sized overload has three results to tell apart: a picture, a success that
 * carries just the size, and a failure.
 */
#include "imageio/image_file_decoder.h"

#include "bmp/bmp_file_builder.h"
#include "imageio/crafted_pictures.h"
#include "support/pipe_of.h"
#include "support/temp_dir.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

void WriteText(const std::string& path, const std::string& text)
{
    WriteAll(path, Bytes(text.begin(), text.end()));
}

// Compares in ARGB32, where QImage::pixel gives 0xAARRGGBB without premultiplied alpha, the same
// layout as Pixel. It returns an AssertionResult so that a failed test names the refusal, the size
// or the first differing pixel.
testing::AssertionResult SameAsQImage(const ImageFileOutcome& decoded, const QImage& source)
{
    // Comes first because a refused outcome has no picture whose size or pixels could be compared.
    if (!decoded)
        return testing::AssertionFailure() << "refused: " << decoded.Message();
    const QImage expected = source.convertToFormat(QImage::Format_ARGB32);
    if (decoded.Value()->Width() != expected.width() || decoded.Value()->Height() != expected.height())
        return testing::AssertionFailure() << "size " << decoded.Value()->Width() << " x " << decoded.Value()->Height();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (decoded.Value()->Pixel(x, y) != expected.pixel(x, y))
                return testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << std::hex << decoded.Value()->Pixel(x, y)
                       << ", expected " << expected.pixel(x, y);
    return testing::AssertionSuccess();
}

TEST(ImageFileDecoder, ReadsBmpWithTheStrictReaderAndWidensExactly)
{
    TempDir dir;
    BmpLayout white16;
    white16.bits = 16;
    white16.pixels = {0xFF, 0x7F, 0, 0}; // 5-5-5 white, which a shifting reader makes 248
    WriteAll(dir.File("white.bmp"), BuildBmp(white16));
    const ImageFileOutcome decoded = DecodeImageFile(dir.File("white.bmp"));
    ASSERT_TRUE(decoded) << decoded.Message();
    EXPECT_EQ(decoded.Value()->Pixel(0, 0), 0xFFFFFFFFu);
}

// Taller than one conversion strip, with colour kept under partial and full
// transparency, from a true-colour and an indexed source.
TEST(ImageFileDecoder, ReadsOtherFormatsThroughQtAsPlainArgb)
{
    TempDir dir;
    QImage argb(3, 150, QImage::Format_ARGB32);
    // Alpha wraps round within the columns while the colour goes on: pixel (1, 136) has alpha (120
    // + 136) % 256 = 0 and colour 100, 136, 119. A decoder that went through premultiplied pixels
    // would lose that colour.
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            argb.setPixel(x, y, qRgba(x * 100, y, 255 - y, (x * 120 + y) % 256));
    ASSERT_TRUE(argb.save(QString::fromStdString(dir.File("argb.png"))));
    EXPECT_TRUE(SameAsQImage(DecodeImageFile(dir.File("argb.png")), argb));

    QImage indexed(2, 70, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
    // A chequerboard of the two table colours, so that a swapped index or a shifted row shows at
    // once.
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            indexed.setPixel(x, y, (x + y) % 2);
    ASSERT_TRUE(indexed.save(QString::fromStdString(dir.File("indexed.png"))));
    EXPECT_TRUE(SameAsQImage(DecodeImageFile(dir.File("indexed.png")), indexed));

    // Decoded straight into the picture: opaque true colour, as PNG and JPEG.
    QImage opaque(5, 90, QImage::Format_RGB32);
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x)
            opaque.setPixel(x, y, qRgb(x * 50, y * 2, 255 - y));
    ASSERT_TRUE(opaque.save(QString::fromStdString(dir.File("opaque.png"))));
    EXPECT_TRUE(SameAsQImage(DecodeImageFile(dir.File("opaque.png")), opaque));
    // JPEG is lossy, so the source picture cannot be the expected one here; Qt's own load of the
    // same file is.
    ASSERT_TRUE(opaque.save(QString::fromStdString(dir.File("opaque.jpg"))));
    EXPECT_TRUE(
        SameAsQImage(DecodeImageFile(dir.File("opaque.jpg")), QImage(QString::fromStdString(dir.File("opaque.jpg")))));
}

TEST(ImageFileDecoder, KeepsQtDecodingWithinItsMemoryLimit)
{
    TempDir dir;
    // The allocation limit is one static setting of QImageReader for the whole process. The text
    // need not decode: trying to read it must be enough to put the limit in place, which is why
    // the call comes before the check.
    WriteText(dir.File("unread.txt"), "not a picture");
    (void)DecodeImageFile(dir.File("unread.txt"));
    EXPECT_EQ(QImageReader::allocationLimit(), kQtDecodeLimitMegabytes);
}

struct RefusalCase {
    const char* name;
    const char* file;
    std::optional<std::string> contents; // none: the file is not made
    std::string reason;                  // after "<path>: "
};

// GoogleTest finds this by argument lookup and prints the row's name instead of the raw bytes of
// the struct.
void PrintTo(const RefusalCase& row, std::ostream* out)
{
    *out << row.name;
}

// One row of two 24-bit pixels needs 6 bytes and gets 3, hence 54 + 3 = 57 of 60 in the expected
// message. It must stay above kRefusals, whose initializer reads it: globals of one source file
// are initialized from top to bottom.
const BmpLayout kShortBmp = [] {
    BmpLayout layout;
    layout.width = 2;
    layout.pixels = {1, 2, 3};
    return layout;
}();

// The two PPM rows fail at different stages. 5000 x 5000 is 25000000 pixels, above the limit of
// 16777216, and is refused although no pixel follows the header; 10 x 10 is allowed, but needs 300
// bytes of data and has 3.
const RefusalCase kRefusals[] = {
    {"missing file", "missing.png", std::nullopt, "cannot be opened: No such file or directory"},
    {"BMP refused by the strict reader", "short.bmp",
     [] {
         const Bytes file = BuildBmp(kShortBmp);
         // Built from a range, not from a C string, so the zero bytes in the BMP headers do not
         // end it early.
         return std::string(file.begin(), file.end());
     }(),
     "truncated pixel data (the file has 57 of the 60 bytes needed)"},
    {"no known format", "words.png", "just some words", "not an image Hueloom can read (Unsupported image format)"},
    {"empty file", "empty.png", "", "not an image Hueloom can read (Unsupported image format)"},
    {"above the pixel limit, from the header", "huge.ppm", "P6\n5000 5000\n255\n",
     "image is 5000 x 5000 pixels, more than the 16777216 allowed"},
    {"broken data after a good header", "cut.ppm", "P6\n10 10\n255\nabc",
     "not an image Hueloom can read (Unable to read image data)"},
};

class ImageFileDecoderRefuses : public testing::TestWithParam<RefusalCase> { };

TEST_P(ImageFileDecoderRefuses, NamingTheFileAndTheReason)
{
    const RefusalCase& row = GetParam();
    TempDir dir;
    const std::string path = dir.File(row.file);
    // Without contents the path is left unmade, which is what the missing file row tests.
    if (row.contents)
        WriteText(path, *row.contents);
    const ImageFileOutcome decoded = DecodeImageFile(path);
    EXPECT_FALSE(decoded);
    EXPECT_EQ(decoded.Message(), path + ": " + row.reason);
}

INSTANTIATE_TEST_SUITE_P(Files, ImageFileDecoderRefuses, testing::ValuesIn(kRefusals));

struct CostCase {
    const char* name;
    crafted::Bytes contents;
    std::string reason;
};

// Pictures within the pixel limit whose decode would cost too much memory or
// time, refused from their headers and markers.
TEST(ImageFileDecoder, RefusesWhatCostsTooMuchToDecode)
{
    using crafted::Encode;
    using crafted::Flat;
    // How the figures arise: 4096 x 2100 pixels of 8 bytes are 65.6 MB, given as 66, where 2048
    // rows would be exactly 64. Three full-size components of 2-byte coefficients are 4096 x 4096
    // x 6 bytes, or 96 MB. The GIF's 64 MB of 32-bit pixels counts twice, since disposal 3 needs
    // the earlier screen kept. In the last row each repeated scan covers the 128 x 128 luma
    // blocks: 1600 x 16384, plus 131072 for the ten scans of the encoder, gives 26345472.
    const CostCase rows[] = {
        {"16 bits per channel", Encode(Flat(4096, 2100, QImage::Format_RGBA64), "png"),
         "a 4096 x 2100 picture of 64 bits per pixel needs 66 MB to decode, more than the 64 MB allowed outside "
         "BMP"},
        {"progressive JPEG, all coefficients kept",
         crafted::FullSampling(Encode(Flat(4096, 4096, QImage::Format_RGB32), "jpeg", true)),
         "a 4096 x 4096 JPEG of several scans needs 96 MB to decode, more than the 64 MB allowed outside BMP"},
        {"GIF whose first frame restores what was before", crafted::EmptyGif(4096, 4096, 3, false),
         "a 4096 x 4096 picture of 32 bits per pixel needs 128 MB to decode, more than the 64 MB allowed outside "
         "BMP"},
        {"JPEG whose last scan repeats",
         crafted::RepeatedScans(Encode(Flat(1024, 1024, QImage::Format_RGB32), "jpeg", true), 1600),
         "a 1024 x 1024 JPEG whose 1610 scans pass over 26345472 blocks takes too long to decode (at most "
         "6291456 allowed)"},
    };
    TempDir dir;
    for (const CostCase& row : rows) {
        SCOPED_TRACE(row.name);
        // The name has no extension, so the format has to be recognised from the contents. Each
        // row overwrites the file of the one before.
        const std::string path = dir.File("picture");
        WriteAll(path, row.contents);
        EXPECT_EQ(DecodeImageFile(path).Message(), path + ": " + row.reason);
    }
}

TEST(ImageFileDecoder, RefusesAFolder)
{
    TempDir dir;
    const std::string path = dir.path().string();
    EXPECT_EQ(DecodeImageFile(path).Message(), path + ": cannot be opened: Is a directory");
}

// A huge RLE file that is only its end-of-bitmap code.
Bytes EmptyRle(int width, int height)
{
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bits = 8;
    // Compression 1 is the 8-bit run-length coding, so it goes together with bits = 8. The two
    // bytes 0, 1 end the bitmap at once, and a tiny file can claim any number of pixels.
    layout.compression = 1;
    layout.palette.assign(256, 0);
    layout.pixels = {0, 1};
    return BuildBmp(layout);
}

struct SizeCase {
    const char* name;
    const char* file;
    Bytes contents;
    int width, height; // from the header
};

// Files whose decode is slow or large, and whose header gives their size.
// The headers of an uncompressed 24-bit BMP of width x height, and no pixels.
Bytes TruncatedBmp(int width, int height)
{
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    return BuildBmp(layout);
}

const std::vector<SizeCase>& SizeCases()
{
    // Built on the first call and kept, so the two tests that go through it share one encoding of
    // the large JPEG. The test for a wrong size asks for 256 x 1152, so no row added here may have
    // that size.
    static const std::vector<SizeCase> cases = {
        {"RLE BMP", "rle.bmp", EmptyRle(2048, 2048), 2048, 2048},
        {"BMP whose pixel data is cut short", "short.bmp", TruncatedBmp(300, 200), 300, 200},
        {"PNG", "flat.png", crafted::Encode(crafted::Flat(300, 1152, QImage::Format_RGB32), "png"), 300, 1152},
        {"progressive JPEG with a repeated scan", "scans.jpg",
         crafted::RepeatedScans(crafted::Encode(crafted::Flat(2048, 2048, QImage::Format_RGB32), "jpeg", true), 3000),
         2048, 2048},
    };
    return cases;
}

TEST(ImageFileProbe, GivesTheSizeFromTheHeader)
{
    TempDir dir;
    for (const SizeCase& row : SizeCases()) {
        SCOPED_TRACE(row.name);
        // An encoder that failed would leave no bytes; stopping here tells that apart from a probe
        // that refuses a good file.
        ASSERT_FALSE(row.contents.empty());
        WriteAll(dir.File(row.file), row.contents);
        const Outcome<ImageSize> probe = ProbeImageFile(dir.File(row.file));
        ASSERT_TRUE(probe) << probe.Message();
        EXPECT_EQ(probe.Value().width, row.width);
        EXPECT_EQ(probe.Value().height, row.height);
    }
}

TEST(ImageFileProbe, RefusesAsTheDecodeWould)
{
    TempDir dir;
    WriteText(dir.File("words.png"), "just some words");
    WriteText(dir.File("huge.ppm"), "P6\n5000 5000\n255\n");
    // The three stand for content of no known format, a size above the pixel limit and a file that
    // is not there; missing.png is deliberately not written.
    for (const char* file : {"words.png", "huge.ppm", "missing.png"}) {
        SCOPED_TRACE(file);
        const std::string path = dir.File(file);
        // Comparing the two messages, not a fixed text, keeps the probe and the decode in step
        // when the wording changes.
        EXPECT_EQ(ProbeImageFile(path).Message(), DecodeImageFile(path).Message());
    }
}

// The wrong size is seen in the header, so that even a file whose decode
// would take minutes is left to the import's refusal at once.
TEST(ImageFileDecoder, RefusesAPictureOfAnotherSizeThanRequired)
{
    TempDir dir;
    for (const SizeCase& row : SizeCases()) {
        SCOPED_TRACE(row.name);
        const std::string path = dir.File(row.file);
        WriteAll(path, row.contents);
        // The PNG is 300 x 1152 and differs in width alone, so comparing just the heights would
        // let it through.
        const Outcome<SizedPicture> decoded = DecodeImageFile(path, ImageSize{256, 1152});
        // A wrong size counts as success, even for the BMP without pixel data: the size is
        // compared before the pixels are read, so the damage is not reported.
        ASSERT_TRUE(decoded) << decoded.Message();
        EXPECT_FALSE(decoded.Value().image);
        EXPECT_EQ(decoded.Value().size.width, row.width);
        EXPECT_EQ(decoded.Value().size.height, row.height);
    }
}

TEST(ImageFileDecoder, DecodesAPictureOfTheRequiredSize)
{
    TempDir dir;
    const QImage picture = crafted::Flat(512, 512, QImage::Format_RGB32);
    ASSERT_TRUE(picture.save(QString::fromStdString(dir.File("sky.png"))));
    const Outcome<SizedPicture> decoded = DecodeImageFile(dir.File("sky.png"), ImageSize{512, 512});
    ASSERT_TRUE(decoded) << decoded.Message();
    EXPECT_TRUE(SameAsQImage(decoded.Value().image, picture));
    // A file that cannot be read is a failure even when a size is required, with the same message
    // as from the overload without one. That separates it from a picture of the wrong size, which
    // succeeds without an image.
    const Outcome<SizedPicture> broken = DecodeImageFile(dir.File("missing.png"), ImageSize{512, 512});
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.Message(), DecodeImageFile(dir.File("missing.png")).Message());
}

#ifndef _WIN32

// Within seconds, or a failed test: opening a picture must never wait for a
// writer that may never come.
template <typename Result> Result Within(const std::function<Result()>& step)
{
    // The launch policy matters: a deferred step would not start by itself, and wait_for would
    // never report it ready. The future's destructor waits for the thread, so returning after a
    // timeout would hang as well; hence the abort below.
    std::future<Result> done = std::async(std::launch::async, step);
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "opening the picture blocks";
        std::abort(); // the blocked thread cannot be taken back
    }
    return done.get();
}

Bytes PngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes into png through the pointer it was given. With no file name to take the
    // format from, save has to be told it.
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return Bytes(png.begin(), png.end());
}

// A picture from a pipe is read to its end, as a palette is, and decoded as
// the same picture from a file; probing it and then decoding it for a use
// of one size reads the pipe only once.
TEST(ImageFileDecoder, ReadsAPictureFromAPipeToItsEnd)
{
    QImage picture(512, 512, QImage::Format_RGB32);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            picture.setPixel(x, y, qRgb(x / 2, y / 2, 90));
    BmpLayout bmp;
    bmp.width = 2;
    bmp.height = 1;
    bmp.bits = 24;
    // Six bytes for two pixels and two of padding, since BMP rows are filled up to a multiple of
    // four bytes.
    bmp.pixels = {1, 2, 3, 4, 5, 6, 0, 0};
    const struct {
        const char* name;
        Bytes bytes;
        int width;
    } rows[] = {{"a BMP", BuildBmp(bmp), 2}, {"a PNG", PngOf(picture), 512}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        {
            // What is read from a pipe is gone, so each decode gets a pipe of its own; the inner
            // block ends this one before the next is made.
            const PipeOf pipe(row.bytes);
            const ImageFileOutcome decoded = DecodeImageFile(pipe.Path());
            ASSERT_TRUE(decoded) << decoded.Message();
            EXPECT_EQ(decoded.Value()->Width(), row.width);
        }
        const PipeOf pipe(row.bytes);
        // The required size is the picture's true one, 2 x 1 or 512 x 512, so the decode goes past
        // the size check to the pixels. If the size check used up the bytes, nothing would be left
        // to decode.
        const Outcome<SizedPicture> sized =
            DecodeImageFile(pipe.Path(), ImageSize{row.width, row.width == 2 ? 1 : 512});
        EXPECT_TRUE(sized) << sized.Message();
    }
    // The loop checks no pixels, so the PNG goes through a third pipe and is compared in full.
    const PipeOf png(PngOf(picture));
    EXPECT_TRUE(SameAsQImage(DecodeImageFile(png.Path()), picture));
}

// A FIFO nobody writes to is empty at once, and a device is no picture:
// both refused at once, before the Qt readers (which would wait) are reached.
TEST(ImageFileDecoder, RefusesAnEmptyFifoAndADeviceAtOnce)
{
    TempDir dir;
    // Opening a FIFO for reading normally blocks until some process opens it for writing, and none
    // does here. That is the wait the calls below must not fall into.
    ASSERT_EQ(mkfifo(dir.File("fifo.png").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string path;
        const char* reason; // its start
    } rows[] = {
        {"a FIFO nobody writes to", dir.File("fifo.png"), "not an image Hueloom can read"},
        {"a device", "/dev/null", "cannot be opened: it is a device, not a file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string expected = row.path + ": " + row.reason;
        // rfind from position 0 can match only at the start, so this is a prefix test and leaves
        // the end of the message open. The lambda may hold row by reference because Within returns
        // only once the step has finished.
        EXPECT_EQ(Within<ImageFileOutcome>([&] { return DecodeImageFile(row.path); }).Message().rfind(expected, 0), 0u);
        EXPECT_EQ(Within<Outcome<SizedPicture>>([&] {
                      return DecodeImageFile(row.path, ImageSize{512, 512});
                  })
                      .Message()
                      .rfind(expected, 0),
                  0u);
        // The probe opens the path too, so it is held to the same time limit and the same start of
        // the message as both decodes.
        EXPECT_EQ(Within<Outcome<ImageSize>>([&] { return ProbeImageFile(row.path); }).Message().rfind(expected, 0),
                  0u);
    }
}

#endif

} // namespace
