/*
 * Decodes the pictures of BMP Suite with DecodeImageFile and holds each result against tables of
 * what is expected. Files with a reference picture are compared with it pixel by pixel, the
 * reference being loaded by QImage. A second table says for the files outside g/ whether they are
 * read or how the refusal begins. A last test walks the folders on disk and fails for a file that
 * neither kGoodFiles nor kOutcomes names, so a file added to the suite needs a row before the
 * tests pass again.
 */
#include "imageio/image_file_decoder.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The copy unpacked from tests/data/bmpsuite, unless HUELOOM_BMPSUITE names
// another.
fs::path SuiteDir()
{
    // Looked up again at each call. The fallback is a path fixed when the test is compiled.
    if (const char* override = std::getenv("HUELOOM_BMPSUITE"))
        return override;
    return HUELOOM_BMPSUITE_DIR;
}

// Takes a name relative to the suite, with forward slashes as in the tables. The string it returns
// is also what a refusal message is expected to start with.
std::string SuiteFile(const std::string& name)
{
    return (SuiteDir() / name).string();
}

class BmpSuite : public testing::Test {
protected:
    void SetUp() override
    {
        // A missing suite is a failure and not a skip, so the tests cannot pass by having nothing
        // to read. As a fatal failure in SetUp it also keeps the test body from running.
        ASSERT_TRUE(fs::is_directory(SuiteDir() / "g")) << "BMP Suite not found at " << SuiteDir();
    }
};

enum class Match {
    Exact,
    // Where the reference is fully transparent, any colour under alpha 0
    // matches: the suite's picture drops the colour there, while the file
    // keeps one (or leaves the pixel undefined, which reads as transparent
    // black).
    AnyColourWhereTransparent,
};

// One file and the picture it must decode to. Rows that leave out the third value are compared
// exactly, so leniency has to be asked for row by row.
struct ReferenceCase {
    // Relative to the suite, folder included. Listed compares this text with names it builds from
    // the disk, so the spelling must match to the letter.
    const char* file;
    const char* reference; // in reference/; several files show the same picture
    Match match = Match::Exact;
};

// Compares every pixel, naming the first that differs.
testing::AssertionResult SamePixels(const Image& decoded, const QImage& reference, Match match)
{
    // The format QImage loads a PNG in depends on the file, for example indexed or without alpha.
    // Converting first makes each pixel a plain 0xAARRGGBB value, alpha not multiplied in, which
    // can be compared with Image::Pixel as a number.
    const QImage expected = reference.convertToFormat(QImage::Format_ARGB32);
    // Checked before the loops, which run over the reference's size: on a smaller decoded image
    // they would ask for pixels it does not have.
    if (decoded.Width() != expected.width() || decoded.Height() != expected.height())
        return testing::AssertionFailure() << "size " << decoded.Width() << " x " << decoded.Height() << ", expected "
                                           << expected.width() << " x " << expected.height();
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const std::uint32_t want = expected.pixel(x, y);
            const std::uint32_t got = decoded.Pixel(x, y);
            // Both alphas must be 0. With AnyColourWhereTransparent, 00ff0000 matches 00000000,
            // but 01000000 does not; with Exact neither does.
            const bool bothTransparent = qAlpha(want) == 0 && qAlpha(got) == 0;
            if (got != want && !(match == Match::AnyColourWhereTransparent && bothTransparent))
                return testing::AssertionFailure() << "first difference at x " << x << ", y " << y << ": " << std::hex
                                                   << got << " instead of " << want;
        }
    }
    return testing::AssertionSuccess();
}

// Every file of g/, with the picture the suite documents for it.
// pal8nonsquare's "-e" reference is its pixels as stored, not stretched.
const ReferenceCase kGoodFiles[] = {
    {"g/pal1.bmp", "pal1.png"},           {"g/pal1wb.bmp", "pal1.png"},
    {"g/pal1bg.bmp", "pal1bg.png"},       {"g/pal4.bmp", "pal4.png"},
    {"g/pal4gs.bmp", "pal4gs.png"},       {"g/pal4rle.bmp", "pal4.png"},
    {"g/pal8.bmp", "pal8.png"},           {"g/pal8-0.bmp", "pal8.png"},
    {"g/pal8gs.bmp", "pal8gs.png"},       {"g/pal8nonsquare.bmp", "pal8nonsquare-e.png"},
    {"g/pal8os2.bmp", "pal8.png"},        {"g/pal8rle.bmp", "pal8.png"},
    {"g/pal8topdown.bmp", "pal8.png"},    {"g/pal8v4.bmp", "pal8.png"},
    {"g/pal8v5.bmp", "pal8.png"},         {"g/pal8w124.bmp", "pal8w124.png"},
    {"g/pal8w125.bmp", "pal8w125.png"},   {"g/pal8w126.bmp", "pal8w126.png"},
    {"g/rgb16.bmp", "rgb16.png"},         {"g/rgb16bfdef.bmp", "rgb16.png"},
    {"g/rgb16-565.bmp", "rgb16-565.png"}, {"g/rgb16-565pal.bmp", "rgb16-565.png"},
    {"g/rgb24.bmp", "rgb24.png"},         {"g/rgb24pal.bmp", "rgb24.png"},
    {"g/rgb32.bmp", "rgb24.png"},         {"g/rgb32bf.bmp", "rgb24.png"},
    {"g/rgb32bfdef.bmp", "rgb24.png"},
};

// The other files that are read and have a reference. Not here: the
// profile-dependent rgb24prof2 (its pixels are stored for a profile that
// changes them), rgb32-111110 (no reference of its own), and the "-0" and
// "-b" renderings of the RLE files, which fill undefined pixels differently.
// rgb16faketrns and rgb32fakealpha show rgb16 and rgb24: bits outside the
// masks are not alpha.
const ReferenceCase kOtherReadFiles[] = {
    {"q/pal1p1.bmp", "pal1p1.png"},
    {"q/pal2.bmp", "pal2.png"},
    {"q/pal2color.bmp", "pal2color.png"},
    {"q/pal4rlecut.bmp", "pal4rlecut.png", Match::AnyColourWhereTransparent},
    {"q/pal4rletrns.bmp", "pal4rletrns.png"},
    {"q/pal8rlecut.bmp", "pal8rlecut.png", Match::AnyColourWhereTransparent},
    {"q/pal8rletrns.bmp", "pal8rletrns.png"},
    {"q/pal8offs.bmp", "pal8.png"},
    {"q/pal8os2-hs.bmp", "pal8.png"},
    {"q/pal8os2-sz.bmp", "pal8.png"},
    {"q/pal8os2sp.bmp", "pal8.png"},
    {"q/pal8os2v2-16.bmp", "pal8.png"},
    {"q/pal8os2v2-40sz.bmp", "pal8.png"},
    {"q/pal8os2v2-sz.bmp", "pal8.png"},
    {"q/pal8os2v2.bmp", "pal8.png"},
    {"q/pal8oversizepal.bmp", "pal8.png"},
    {"q/rgb16-231.bmp", "rgb16-231.png"},
    {"q/rgb16-3103.bmp", "rgb16-3103.png"},
    {"q/rgb16faketrns.bmp", "rgb16.png"},
    {"q/rgb24largepal.bmp", "rgb24.png"},
    {"q/rgb24lprof.bmp", "rgb24.png"},
    {"q/rgb24prof.bmp", "rgb24.png"},
    {"q/rgb32-7187.bmp", "rgb32-7187.png"},
    {"q/rgb32-xbgr.bmp", "rgb24.png"},
    {"q/rgb32fakealpha.bmp", "rgb24.png"},
    {"q/rgb32h52.bmp", "rgb24.png"},
    {"q/rgba16-1924.bmp", "rgba16-1924.png", Match::AnyColourWhereTransparent},
    {"q/rgba16-4444.bmp", "rgba16-4444.png", Match::AnyColourWhereTransparent},
    {"q/rgba16-5551.bmp", "rgba16-5551.png", Match::AnyColourWhereTransparent},
    {"q/rgba32-1.bmp", "rgba32.png", Match::AnyColourWhereTransparent},
    {"q/rgba32-2.bmp", "rgba32.png", Match::AnyColourWhereTransparent},
    {"q/rgba32abf.bmp", "rgba32.png", Match::AnyColourWhereTransparent},
    {"q/rgba32h56.bmp", "rgba32.png", Match::AnyColourWhereTransparent},
    {"q/rgba32-1010102.bmp", "rgba32-1010102.png", Match::AnyColourWhereTransparent},
    {"q/rgba32-61754.bmp", "rgba32-61754.png"},
    {"q/rgba32-81284.bmp", "rgba32-81284.png"},
    {"b/rgb16-880.bmp", "rgb16-880.png"},
};

// A test name from a suite path: "g/pal8-0.bmp" gives "g_pal8_0".
std::string NameOf(std::string file)
{
    // The name must hold a dot: without one rfind gives npos and erase throws. Cutting at the last
    // dot removes just the extension.
    file.erase(file.rfind('.'));
    // gtest takes only letters, digits and underscores in a parameter's name, and wants the names
    // within one instantiation to differ. The folder stays in the name, but two files that differ
    // only in punctuation, such as a-1 and a_1, would collide. The cast is needed because isalnum
    // is undefined for negative char values.
    std::replace_if(
        file.begin(), file.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return file;
}

// BmpSuite brings the check that the suite is there, and WithParamInterface the table row, so the
// check runs before each row's test.
class SuitePictures : public BmpSuite, public testing::WithParamInterface<ReferenceCase> { };

TEST_P(SuitePictures, DecodeToTheReferencePixels)
{
    const ReferenceCase& row = GetParam();
    const ImageFileOutcome decoded = DecodeImageFile(SuiteFile(row.file));
    // Fatal, because the decoded image is dereferenced below.
    ASSERT_TRUE(decoded) << decoded.Message();
    const QImage reference(QString::fromStdString(SuiteFile(std::string("reference/") + row.reference)));
    // QImage reports a file it cannot load as a null image. Without this check that would show up
    // as a misleading size difference against 0 x 0.
    ASSERT_FALSE(reference.isNull()) << "reference " << row.reference << " missing";
    EXPECT_TRUE(SamePixels(*decoded.Value(), reference, row.match));
}

const auto kReferenceName = [](const testing::TestParamInfo<ReferenceCase>& row) { return NameOf(row.param.file); };
INSTANTIATE_TEST_SUITE_P(GoodFiles, SuitePictures, testing::ValuesIn(kGoodFiles), kReferenceName);
INSTANTIATE_TEST_SUITE_P(OtherFiles, SuitePictures, testing::ValuesIn(kOtherReadFiles), kReferenceName);

// Says only whether a file is read, not what it shows. Files that also have a reference stand in
// kOtherReadFiles as well, where their pixels are checked.
struct OutcomeCase {
    const char* file;
    const char* refusal; // how the reason begins; none: the file is read
};

// What happens to every file outside g/.
const OutcomeCase kOutcomes[] = {
    {"q/pal1huffmsb.bmp", "OS/2 Huffman compression is not supported"},
    {"q/pal1p1.bmp", nullptr},
    {"q/pal2.bmp", nullptr},
    {"q/pal2color.bmp", nullptr},
    {"q/pal4rlecut.bmp", nullptr},
    {"q/pal4rletrns.bmp", nullptr},
    {"q/pal8offs.bmp", nullptr},
    {"q/pal8os2-hs.bmp", nullptr},
    {"q/pal8os2-sz.bmp", nullptr},
    {"q/pal8os2sp.bmp", nullptr},
    {"q/pal8os2v2-16.bmp", nullptr},
    {"q/pal8os2v2-40sz.bmp", nullptr},
    {"q/pal8os2v2-sz.bmp", nullptr},
    {"q/pal8os2v2.bmp", nullptr},
    {"q/pal8oversizepal.bmp", nullptr},
    {"q/pal8rlecut.bmp", nullptr},
    {"q/pal8rletrns.bmp", nullptr},
    {"q/rgb16-231.bmp", nullptr},
    {"q/rgb16-3103.bmp", nullptr},
    {"q/rgb16faketrns.bmp", nullptr},
    {"q/rgb24jpeg.bmp", "JPEG compression inside BMP is not supported"},
    {"q/rgb24largepal.bmp", nullptr},
    {"q/rgb24lprof.bmp", nullptr},
    {"q/rgb24png.bmp", "PNG compression inside BMP is not supported"},
    {"q/rgb24prof.bmp", nullptr},
    {"q/rgb24prof2.bmp", nullptr},
    {"q/rgb24rle24.bmp", "OS/2 RLE24 compression is not supported"},
    {"q/rgb32-111110.bmp", nullptr},
    {"q/rgb32-7187.bmp", nullptr},
    {"q/rgb32-xbgr.bmp", nullptr},
    {"q/rgb32fakealpha.bmp", nullptr},
    {"q/rgb32h52.bmp", nullptr},
    {"q/rgba16-1924.bmp", nullptr},
    {"q/rgba16-4444.bmp", nullptr},
    {"q/rgba16-5551.bmp", nullptr},
    {"q/rgba32-1.bmp", nullptr},
    {"q/rgba32-1010102.bmp", nullptr},
    {"q/rgba32-2.bmp", nullptr},
    {"q/rgba32-61754.bmp", nullptr},
    {"q/rgba32-81284.bmp", nullptr},
    {"q/rgba32abf.bmp", nullptr},
    {"q/rgba32h56.bmp", nullptr},
    {"q/rgba64.bmp", "bit count 64 is not supported"},
    {"b/badbitcount.bmp", "bit count 30000 is not supported"},
    // Fields that no pixel depends on are not checked: the file size, the
    // pixel data size of an uncompressed file, the pixel density.
    {"b/badbitssize.bmp", nullptr},
    {"b/baddens1.bmp", nullptr},
    {"b/baddens2.bmp", nullptr},
    {"b/badfilesize.bmp", nullptr},
    {"b/badheadersize.bmp", "bad header size 66"},
    {"b/badpalettesize.bmp", "a palette of 305402420 colours does not fit before the pixel data"},
    {"b/badplanes.bmp", "bad planes count 30000 (must be 1)"},
    {"b/badrle.bmp", "RLE run of 32 pixels at column 113 runs past the end of row 63"},
    {"b/badrle4.bmp", "RLE run of 32 pixels at column 107 runs past the end of row 63"},
    {"b/badrle4bis.bmp", "RLE delta moves outside the image"},
    {"b/badrle4ter.bmp", "RLE delta moves outside the image"},
    {"b/badrlebis.bmp", "RLE delta moves outside the image"},
    {"b/badrleter.bmp", "RLE delta moves outside the image"},
    {"b/badwidth.bmp", "bad width -127"},
    {"b/pal8badindex.bmp", "palette index 103 is out of range (palette size 101)"},
    {"b/reallybig.bmp", "image is 3000000 x 2000000 pixels, more than the 16777216 allowed"},
    // An empty blue mask reads as blue 0, as the suite's picture shows.
    {"b/rgb16-880.bmp", nullptr},
    {"b/rletopdown.bmp", "RLE compressed pixels cannot be stored top row first"},
    {"b/shortfile.bmp", "truncated pixel data (the file has 273 of the 1086 bytes needed)"},
    // An OS/2 bitmap array, not a bitmap: it goes to Qt, which refuses it.
    {"x/ba-bm.bmp", "not an image Hueloom can read ("},
};

class SuiteOutcomes : public BmpSuite, public testing::WithParamInterface<OutcomeCase> { };

TEST_P(SuiteOutcomes, AreTheOnesDecided)
{
    const OutcomeCase& row = GetParam();
    const std::string path = SuiteFile(row.file);
    const ImageFileOutcome decoded = DecodeImageFile(path);
    // For a file that is read, success is all that is asked here. This is the only check with a
    // decided result for rows such as q/rgb24prof2.bmp, which have no reference row.
    if (!row.refusal) {
        EXPECT_TRUE(decoded) << decoded.Message();
        return;
    }
    EXPECT_FALSE(decoded);
    // A refusal starts with the path as it was passed in, then a colon and a space, then the
    // reason: for q/rgba64.bmp the text after the path is ": bit count 64 is not supported".
    const std::string expected = path + ": " + row.refusal;
    // Only the beginning is compared, which lets x/ba-bm.bmp stop at the open parenthesis and
    // leave the rest free. A message shorter than expected is no problem for substr; it simply
    // compares unequal, and gtest prints both texts.
    EXPECT_EQ(decoded.Message().substr(0, expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(AllButGood, SuiteOutcomes, testing::ValuesIn(kOutcomes),
                         [](const testing::TestParamInfo<OutcomeCase>& row) { return NameOf(row.param.file); });

// Tells whether a suite file has a decided outcome. kOtherReadFiles is not searched, so a file
// with a reference outside g/ needs its row in kOutcomes too.
bool Listed(const std::string& file)
{
    // Generic because the two tables have different row types that share just the member file.
    // Comparing a std::string with it compares the text, not the pointers.
    const auto named = [&file](const auto& row) { return file == row.file; };
    return std::any_of(std::begin(kGoodFiles), std::end(kGoodFiles), named) ||
           std::any_of(std::begin(kOutcomes), std::end(kOutcomes), named);
}

// Two results agree when both were read with equal width and pixels, or both were refused with the
// same message. One read and one refused is a difference.
bool SameOutcome(const ImageFileOutcome& first, const ImageFileOutcome& second)
{
    // The width is needed beside the pixels: 2 x 3 and 3 x 2 images of one colour hold the same
    // six values.
    if (first && second)
        return first.Value()->Width() == second.Value()->Width() && first.Value()->Pixels() == second.Value()->Pixels();
    return !first && !second && first.Message() == second.Message();
}

TEST_F(BmpSuite, EveryFileIsDecidedAndDecodesTheSameTwice)
{
    for (const char* folder : {"g", "q", "b", "x"}) {
        // SetUp looks only for g. If one of the other folders is missing the iterator throws, and
        // the test fails instead of passing over it.
        for (const fs::directory_entry& entry : fs::directory_iterator(SuiteDir() / folder)) {
            // Joined by hand with a forward slash, since the tables spell names that way, whatever
            // separator the platform's paths use.
            const std::string file = std::string(folder) + "/" + entry.path().filename().string();
            SCOPED_TRACE(file);
            // Not fatal, so one run names all the files that still need a row.
            EXPECT_TRUE(Listed(file)) << "a file with no decided outcome";
            const ImageFileOutcome first = DecodeImageFile(entry.path().string());
            // Decoding again shows results that depend on leftover state or on memory never set,
            // such as pixels an RLE file leaves out.
            const ImageFileOutcome second = DecodeImageFile(entry.path().string());
            EXPECT_TRUE(SameOutcome(first, second));
            if (!first) {
                // The 2 stands for the colon and space after the path. With a path of 40
                // characters the message needs at least 43, so at least one character of reason.
                EXPECT_GT(first.Message().size(), entry.path().string().size() + 2) << "a refusal must give its reason";
            }
        }
    }
}

} // namespace
