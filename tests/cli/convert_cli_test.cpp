/*
 * Runs the convert and remap commands on small pictures in a temporary folder and checks exit
 * codes, exact messages and the bytes written. The base fixture writes a palette, an opaque bitmap
 * and one with alpha; the remap fixture builds on it with a partly changed palette and an indexed
 * picture made by convert itself. Expected indices are not stored anywhere: the tests rebuild the
 * same source picture from its fixed seed and search for the nearest entry themselves, or follow
 * the translation table the command wrote. Exit code 1 goes with pictures that fail, 2 with a
 * wrong call.
 */
#include "base/platform.h"
#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_file_builder.h"
#include "bmp/bmp_reader.h"
#include "bmp/bmp_writer.h"
#include "palette/picture_conversion.h"
#include "support/run_cli.h"
#include "support/sample_palettes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#if HUELOOM_CLI_READS_OTHER_FORMATS
#include <QImage>
#endif

#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;

// The command names its outputs with the system's own separator.
std::string Sep()
{
    return PathSeparator();
}

// The width is deliberately kept off a multiple of four: an 8-bit bitmap row of 23 pixels takes 24
// bytes, so a mix-up of width and row length shows.
constexpr int kWidth = 23;
constexpr int kHeight = 9;

// Smooth and noisy colours, some of them the palette's own, some pixels
// transparent when asked for.
Image Picture(const CPalette& palette, bool withTransparentPixels)
{
    Image image(kWidth, kHeight);
    // The fixed seed makes each call with the same palette return the same picture, which lets a
    // test rebuild the source of a file written earlier by the fixture.
    std::mt19937 random(11);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // One draw per pixel, whatever the flag says, so the opaque and the transparent
            // picture have the same colours and differ in alpha only.
            const auto v = static_cast<std::uint32_t>(random());
            // Both products fit a byte: red ends at 22 * 11 = 242, and green at 8 * 28 + 31 = 255.
            // A larger picture would wrap around.
            RGB c{std::uint8_t(x * 11), std::uint8_t(y * 28 + (v & 31)), std::uint8_t(v >> 8)};
            if (v % 7 == 0)
                c = palette.entries[(v >> 16) & 0xFF];
            // The values lie clearly on either side of the command's limit of 128: 20 counts as
            // transparent, 255 as opaque.
            const std::uint8_t alpha = withTransparentPixels && v % 5 == 0 ? 20 : 255;
            image.SetPixel(x, y, MakeArgb(alpha, c.r, c.g, c.b));
        }
    return image;
}

// A 32-bit BMP with alpha, which the 24-bit writer cannot make.
void WriteWithAlpha(const Image& image, const std::string& path)
{
    BmpLayout layout;
    layout.headerSize = 124;
    layout.bits = 32;
    layout.width = image.Width();
    // A negative height marks the rows of a BMP as stored top to bottom, so the pixels can be
    // appended in the image's own order.
    layout.height = -image.Height();
    // Compression 3 means that the channels are found through the masks below, and the last mask
    // is what gives the file its alpha.
    layout.compression = 3;
    layout.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    // Lowest byte first, as the masks expect of a little-endian value: 0x14102030 is stored as 30
    // 20 10 14. Four bytes per pixel also means that no row needs padding.
    for (const std::uint32_t pixel : image.Pixels())
        for (int shift = 0; shift < 32; shift += 8)
            layout.pixels.push_back(std::uint8_t(pixel >> shift));
    WriteAll(path, BuildBmp(layout));
}

// A decoding error is reported with the path, and an empty picture is returned, because a fatal
// assertion cannot be used in a function that returns a value.
IndexedPicture ReadIndexed(const std::string& path)
{
    const Bytes file = ReadAll(path);
    MemoryByteSource source(file);
    IndexedPictureOutcome decoded = DecodeBmpIndices(source);
    EXPECT_TRUE(decoded) << path << ": " << decoded.Message();
    return decoded ? *decoded.Value() : IndexedPicture{};
}

std::vector<RGB> TableOf(const CPalette& palette)
{
    return {palette.entries.begin(), palette.entries.end()};
}

// GoogleTest builds a new fixture for each test, so outputs never carry over from one test to the
// next. The members are ready before the constructor body runs, which is why it can already write
// the palette into the folder.
class ConvertCliTest : public testing::Test {
protected:
    ConvertCliTest()
    {
        EXPECT_TRUE(WritePaletteFile(palette, dir.File("pal.dat")));
        EXPECT_TRUE(WriteImageAsBmp(Picture(palette, false), dir.File("art.bmp")));
        WriteWithAlpha(Picture(palette, true), dir.File("sprite.bmp"));
    }

    // Runs inside the fixture's folder, so arguments are relative names and the expected messages
    // can quote them unchanged.
    CliRun Run(const std::vector<std::string>& args) const { return RunCli(args, dir.path()); }

    const CPalette palette = RandomPalette();
    TempDir dir;
};

TEST_F(ConvertCliTest, EveryPixelIsThePlainScansNearestAmongTheEntriesLeftIn)
{
    const CliRun run = Run({"convert", "--palette", "pal.dat", "art.bmp", "sprite.bmp", "--out", "out", "--exclude",
                            "224-239,255", "--transparent", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Converted art.bmp to out" + Sep() + "art.bmp\nConverted sprite.bmp to out" + Sep() + "sprite.bmp\n");
    // Entry 0 is left out along with the excluded ones, although the call names it only under
    // --transparent: an opaque pixel must not land on the entry that stands for transparency. That
    // leaves 256 - 18 = 238 candidates.
    EntrySet allowed = ~EntriesOfRanges("0,224-239,255").value();
    for (const auto& [name, source] :
         {std::pair{"art", Picture(palette, false)}, std::pair{"sprite", Picture(palette, true)}}) {
        SCOPED_TRACE(name);
        const IndexedPicture written = ReadIndexed(dir.File("out/" + std::string(name) + ".bmp"));
        EXPECT_EQ(written.width, kWidth);
        EXPECT_EQ(written.height, kHeight);
        // Excluding entries limits the match, not the colour table, so all of them must still be
        // in the file at their old positions.
        EXPECT_EQ(written.colours, TableOf(palette)) << "the whole palette in order";
        for (std::size_t at = 0; at < source.Pixels().size(); ++at) {
            const std::uint32_t pixel = source.Pixels()[at];
            // An alpha of 20 gives entry 0 without any search; an alpha of 255 goes to the nearest
            // allowed entry. The opaque picture takes the second way throughout.
            const std::uint8_t expected =
                (pixel >> 24) < 128 ? 0 : NearestPaletteIndex(palette.entries, RgbOf(pixel), allowed);
            ASSERT_EQ(written.indices[at], expected) << "pixel " << at;
        }
    }
}

TEST_F(ConvertCliTest, EveryFormatAndDitherGivesTheSameBytesOnEveryRun)
{
    const struct {
        const char* name;
        std::vector<std::string> options;
        const char* output;
    } rows[] = {
        {"BMP, Floyd-Steinberg", {"--dither", "floyd-steinberg", "-o", "a.bmp"}, "a.bmp"},
        {"raw, Bayer 8 at half", {"--dither", "bayer8", "--strength", "0.5", "-o", "a.raw"}, "a.raw"},
        {"BMP named raw", {"--dither", "bayer4", "--format", "bmp", "-o", "b.raw"}, "b.raw"},
        {"lab", {"--match", "lab", "-o", "lab.bmp"}, "lab.bmp"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = {"convert", "--palette", "pal.dat", "art.bmp"};
        args.insert(args.end(), row.options.begin(), row.options.end());
        const CliRun first = Run(args);
        if (first.err.find("no CIEDE2000") != std::string::npos)
            continue; // a build without Little CMS
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const Bytes bytes = ReadAll(dir.File(row.output));
        // The second run writes over the first output, so the bytes were read beforehand to
        // compare.
        EXPECT_EQ(Run(args).exitCode, 0);
        EXPECT_EQ(ReadAll(dir.File(row.output)), bytes);
        // The third row has a .raw name but asks for BMP, and it is recognised by having --format
        // as its third option. A new row needs at least three options, and --format in that place
        // if it overrides the extension.
        const bool raw = fs::path(row.output).extension() == ".raw" && row.options[2] != "--format";
        // A raw file is just the indices, 23 * 9 = 207 bytes. A bitmap has 54 bytes of headers,
        // 256 * 4 = 1024 of palette and nine rows padded to 24 bytes, 1294 in all.
        EXPECT_EQ(bytes.size(), raw ? std::size_t(kWidth * kHeight) : 54 + 1024 + 24 * std::size_t(kHeight));
    }
}

// The call itself is well formed and the trouble lies in the picture's pixels, so the exit code is
// 1 and not the 2 of a usage error.
TEST_F(ConvertCliTest, APictureWithTransparentPixelsNeedsAnEntryForThem)
{
    const CliRun run = Run({"convert", "--palette", "pal.dat", "sprite.bmp", "-o", "sprite8.bmp"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "hueloom-cli: sprite.bmp: it has transparent pixels (alpha below 128); give --transparent INDEX to say "
              "which entry they become\nhueloom-cli: could not convert 1 of 1 pictures\n");
    EXPECT_FALSE(fs::exists(dir.path() / "sprite8.bmp"));
}

TEST_F(ConvertCliTest, AFailedPictureIsNamedAndTheRestAreConverted)
{
    WriteAll(dir.File("broken.bmp"), {'B', 'M', 1, 2});
    // The good picture stands between the two bad ones, so the command has to go on after a
    // failure as well as before one.
    const CliRun run = Run({"convert", "--palette", "pal.dat", "missing.png", "art.bmp", "broken.bmp", "--out", "out"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Converted art.bmp to out" + Sep() + "art.bmp\n");
    EXPECT_NE(run.err.find("hueloom-cli: missing.png: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("hueloom-cli: broken.bmp: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("could not convert 2 of 3 pictures\n"), std::string::npos) << run.err;
    EXPECT_EQ(ReadAll(dir.File("broken.bmp")), (Bytes{'B', 'M', 1, 2}));

    // A folder where an output goes fails only when the files are put in
    // place, and only the pictures in place get their line.
    fs::create_directories(dir.path() / "blocked" / "art.bmp");
    const CliRun blocked = Run({"convert", "--palette", "pal.dat", "art.bmp", "--out", "blocked"});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_EQ(blocked.out, "");
    // Only the start of the message is compared, since the reason after the colon comes from the
    // system.
    EXPECT_EQ(blocked.err.rfind("hueloom-cli: could not write blocked" + Sep() + "art.bmp: ", 0), 0u) << blocked.err;
}

TEST_F(ConvertCliTest, AnOutputThatIsAnInputOrWrittenTwiceIsRefused)
{
    fs::create_directory(dir.path() / "other");
    EXPECT_TRUE(WriteImageAsBmp(Picture(palette, false), dir.File("other/art.bmp")));
    const Bytes before = ReadAll(dir.File("art.bmp"));
    // Both outputs resolve to other/art.bmp: for the first picture that is the second input, for
    // the second it is the picture itself. Neither may be written.
    const CliRun run = Run({"convert", "--palette", "pal.dat", "art.bmp", "other/art.bmp", "--out", "other"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "hueloom-cli: art.bmp: its output other" + Sep() +
                           "art.bmp is one of the pictures given; choose another output\n"
                           "hueloom-cli: other" +
                           Sep() + "art.bmp: its output other" + Sep() +
                           "art.bmp is one of the pictures given; choose another "
                           "output\nhueloom-cli: could not convert 2 of 2 pictures\n");
    EXPECT_EQ(ReadAll(dir.File("art.bmp")), before);

    // Here the shared output new/art.bmp is no input, so the first picture gets it and only the
    // second is refused. The exit code is still 1.
    const CliRun twice = Run({"convert", "--palette", "pal.dat", "art.bmp", "other/art.bmp", "--out", "new"});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_EQ(twice.out, "Converted art.bmp to new" + Sep() + "art.bmp\n");
    EXPECT_EQ(twice.err, "hueloom-cli: other" + Sep() + "art.bmp: its output new" + Sep() +
                             "art.bmp is written for another picture already\n"
                             "hueloom-cli: could not convert 1 of 2 pictures\n");
}

TEST_F(ConvertCliTest, WrongCallsAreUsageErrorsBeforeAnythingIsRead)
{
    // Each row is appended to a call with a valid palette. In "-o for two" the same name given
    // twice still counts as two pictures. In "nothing left" the exclusion spares only entry 255,
    // which --transparent then takes.
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* error;
    } rows[] = {
        {"no output", {"art.bmp"}, "give -o OUT for one picture or --out DIR for any number"},
        {"both outputs", {"art.bmp", "-o", "a.bmp", "--out", "d"}, "give -o OUT or --out DIR, not both"},
        {"-o for two", {"art.bmp", "art.bmp", "-o", "a.bmp"}, "-o names one output; give --out DIR for 2 pictures"},
        {"unknown dither",
         {"art.bmp", "-o", "a.bmp", "--dither", "atkinson"},
         "--dither takes none, floyd-steinberg, bayer4 or bayer8, not 'atkinson'"},
        {"unknown match", {"art.bmp", "-o", "a.bmp", "--match", "hsv"}, "--match takes rgb or lab, not 'hsv'"},
        {"unknown format", {"art.bmp", "-o", "a.bmp", "--format", "gif"}, "--format takes bmp, png or raw, not 'gif'"},
        {"bad ranges",
         {"art.bmp", "-o", "a.bmp", "--exclude", "9-3"},
         "--exclude takes entries and ranges such as 224-239,255, not '9-3'"},
        {"nothing left",
         {"art.bmp", "-o", "a.bmp", "--exclude", "0-254", "--transparent", "255"},
         "every entry is kept out of the match; nothing is left to put the pictures into"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = {"convert", "--palette", "pal.dat"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const CliRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "hueloom-cli: " + std::string(row.error) + "; see hueloom-cli convert --help\n");
        EXPECT_FALSE(fs::exists(dir.path() / "a.bmp"));
    }
    EXPECT_EQ(Run({"convert", "--palette", "pal.dat", "art.bmp", "-o", "a.bmp", "--strength", "1.5"}).exitCode, 2);
}

// The base constructor runs first, so pal.dat and art.bmp exist by the time this one calls the
// command. Every remap test therefore also relies on convert working.
class RemapCliTest : public ConvertCliTest {
protected:
    RemapCliTest()
    {
        // Only entries 0, 3, 6 and so on are replaced; the others keep their colour, which gives
        // the tests both indices that move and indices that must stay.
        for (int i = 0; i < kPaletteEntries; i += 3)
            changed.entries[i] = RampsPalette().entries[i];
        EXPECT_TRUE(WritePaletteFile(changed, dir.File("new.dat")));
        EXPECT_EQ(Run({"convert", "--palette", "pal.dat", "art.bmp", "-o", "art8.bmp"}).exitCode, 0);
    }

    CPalette changed = palette;
};

TEST_F(RemapCliTest, EachIndexMovesToTheNearestNewEntryUnlessItsColourStayed)
{
    const CliRun run = Run({"remap", "--from", "pal.dat", "--to", "new.dat", "art8.bmp", "--out", "moved", "--exclude",
                            "250-255", "--table-out", "map.dat"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Wrote the translation table map.dat\nRemapped art8.bmp to moved" + Sep() + "art8.bmp\n");
    const Bytes table = ReadAll(dir.File("map.dat"));
    ASSERT_EQ(table.size(), 256u);
    const EntrySet allowed = ~EntriesOfRanges("250-255").value();
    for (int i = 0; i < kPaletteEntries; ++i) {
        // An excluded entry is no target for others and also keeps its own index. Entry 252 got a
        // new colour, being a multiple of 3, yet must map to 252; entry 249 did too, and is
        // matched among 0 to 249.
        const bool keeps = palette.entries[i] == changed.entries[i] || i >= 250;
        EXPECT_EQ(table[i], keeps ? i : NearestPaletteIndex(changed.entries, palette.entries[i], allowed))
            << "entry " << i;
    }
    const IndexedPicture before = ReadIndexed(dir.File("art8.bmp"));
    const IndexedPicture after = ReadIndexed(dir.File("moved/art8.bmp"));
    EXPECT_EQ(after.colours, TableOf(changed));
    ASSERT_EQ(after.indices.size(), before.indices.size());
    // The pixels must follow the table exactly, which ties the written picture to the map saved in
    // the same run.
    for (std::size_t at = 0; at < before.indices.size(); ++at)
        ASSERT_EQ(after.indices[at], table[before.indices[at]]) << "pixel " << at;
}

TEST_F(RemapCliTest, IndicesAreReadAsStoredAndTheTableIsWrittenAlone)
{
    // Entries 0 and 1 of the same colour: a picture decoded to colours and
    // matched again would lose its 1s.
    CPalette twins = palette;
    twins.entries[1] = twins.entries[0];
    EXPECT_TRUE(WritePaletteFile(twins, dir.File("twins.dat")));
    BmpLayout layout;
    layout.width = 2;
    layout.height = 1;
    layout.bits = 8;
    // Packs each colour as 0x00RRGGBB, so red 1, green 2, blue 3 becomes 0x010203.
    for (const RGB& c : twins.entries)
        layout.palette.push_back(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
    // The two pixels are 0 and 1; the two zeros after them pad the row to four bytes and must not
    // turn up among the indices read back.
    layout.pixels = {0, 1, 0, 0};
    WriteAll(dir.File("twins.bmp"), BuildBmp(layout));
    ASSERT_EQ(Run({"remap", "--from", "twins.dat", "--to", "twins.dat", "twins.bmp", "--out", "same"}).exitCode, 0);
    EXPECT_EQ(ReadIndexed(dir.File("same/twins.bmp")).indices, (std::vector<std::uint8_t>{0, 1}));

    // With --table-out and no pictures, --out is not needed. Equal palettes leave each colour
    // where it was, so the table must map every index to itself.
    const CliRun tableOnly = Run({"remap", "--from", "pal.dat", "--to", "pal.dat", "--table-out", "same.dat"});
    ASSERT_EQ(tableOnly.exitCode, 0) << tableOnly.err;
    const Bytes identity = ReadAll(dir.File("same.dat"));
    for (int i = 0; i < kPaletteEntries; ++i)
        EXPECT_EQ(identity[i], i);
}

TEST_F(RemapCliTest, APictureOfDirectColoursIsRefusedAndTheOthersAreRemapped)
{
    // art.bmp is the fixture's 24-bit picture and has no indices to translate. It comes first, so
    // art8.bmp shows that the run continues past it.
    const CliRun run = Run({"remap", "--from", "pal.dat", "--to", "new.dat", "art.bmp", "art8.bmp", "--out", "m"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Remapped art8.bmp to m" + Sep() + "art8.bmp\n");
    EXPECT_EQ(run.err,
              "hueloom-cli: art.bmp: it is not an indexed picture (24 bits per pixel)\nhueloom-cli: could not remap 1 "
              "of 2 pictures\n");
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* error;
    } rows[] = {
        {"nothing to do", {}, "give the pictures to remap, or --table-out MAP.dat for the table alone"},
        {"no folder", {"art8.bmp"}, "give --out DIR for the remapped pictures"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = {"remap", "--from", "pal.dat", "--to", "new.dat"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const CliRun usage = Run(args);
        EXPECT_EQ(usage.exitCode, 2);
        EXPECT_EQ(usage.err, "hueloom-cli: " + std::string(row.error) + "; see hueloom-cli remap --help\n");
    }
}

#if HUELOOM_CLI_READS_OTHER_FORMATS
TEST_F(RemapCliTest, PngPicturesStayPngAndKeepTheWholePalette)
{
    // The format follows from the .png name alone. Source and options match those that made
    // art8.bmp in the fixture, so both files must hold the same indices.
    ASSERT_EQ(Run({"convert", "--palette", "pal.dat", "art.bmp", "-o", "art8.png"}).exitCode, 0);
    const CliRun run = Run({"remap", "--from", "pal.dat", "--to", "new.dat", "art8.png", "--out", "moved"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage before(QString::fromStdString(dir.File("art8.png")));
    const QImage after(QString::fromStdString(dir.File("moved/art8.png")));
    ASSERT_EQ(after.format(), QImage::Format_Indexed8);
    ASSERT_EQ(after.colorCount(), 256);
    for (int i = 0; i < kPaletteEntries; ++i)
        EXPECT_EQ(after.color(i), qRgb(changed.entries[i].r, changed.entries[i].g, changed.entries[i].b));
    // Compares the PNG from before the remap with its BMP twin. The BMP indices lie row after row
    // without padding, so pixel (2, 1) is at 1 * 23 + 2 = 25.
    const IndexedPicture converted = ReadIndexed(dir.File("art8.bmp"));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(before.pixelIndex(x, y), converted.indices[std::size_t(y * kWidth + x)]) << x << "," << y;
}
#endif

} // namespace
