/*
 * Checks how the import, generate and export commands turn pictures into table bytes and back, by
 * running the program in a temporary folder that already holds a palette. Exports start from
 * tables built byte by byte; imports and generated tables start from striped pictures whose
 * colours are known, so a column tells which colour to expect. Failures and refused pictures are
 * tables of rows, and for these an output file from earlier must keep its bytes. The last test
 * covers the warnings about colours the palette lacks.
 */
#include "cli_images.h"
#include "expect_text.h"
#include "support/bitmap_file.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

// hueloom-cli import, generate and export for the BigFade and sky tables.
// The ImageCommandsWithDecodedImage and WithDecodedImage/ImageRejection tests
// read 24-bit BMP inputs written by the project's own writer.

// The system's reason when a file is renamed over the current folder.
#ifdef _WIN32
#define kRenameOverTheFolderItself "Is a directory"
#else
// A macro and not a constant, so that it joins the string literals beside it in the
// ExportOverADirectory row. Linux answers a rename onto "." with this reason.
#define kRenameOverTheFolderItself "Device or resource busy"
#endif

namespace {

void WritePalette(const std::string& path, const CPalette& palette)
{
    const auto bytes = PaletteFileBytes(palette);
    WriteAll(path, {bytes.begin(), bytes.end()});
}

// Counts line breaks, so a last line without one is left out: "a\nb" counts as 1.
std::size_t Lines(const std::string& text)
{
    return std::size_t(std::count(text.begin(), text.end(), '\n'));
}

// Each test starts in a folder of its own with nothing but pal.dat in it. The folder member is
// declared last but exists before the constructor's body writes to it.
class ImageCommands : public testing::Test {
protected:
    ImageCommands() { WritePalette(folder.File("pal.dat"), CountingPalette()); }

    std::string Path(const std::string& name) const { return folder.File(name); }

    TempDir folder;
};

TEST_F(ImageCommands, ExportBigFadeDrawsTheTableThroughThePalette)
{
    std::vector<std::uint8_t> table(256 * 1152);
    // The value rises every seven bytes and wraps at 256. As 7 does not divide the row length of
    // 256, neighbouring rows differ, and a picture with shifted rows would not match.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::uint8_t(i / 7);
    WriteAll(Path("bigf.dat"), table);

    const CliRun run =
        RunCli({"export", "bigfade", "--palette", "pal.dat", "--table", "bigf.dat", "-o", "bigf.bmp"}, folder.path());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Exported BigFade bitmap\n");
    EXPECT_EQ(run.err, "");
    const std::vector<std::uint8_t> file = ReadAll(Path("bigf.bmp"));
    // A row takes 256 * 3 = 768 bytes, already a multiple of four, so no padding enters the size.
    ASSERT_EQ(file.size(), 54u + 256 * 3 * 1152);
    // The last table byte belongs to column 255 of row 1151. Its index 294911 divided by 7 is
    // 42130, which leaves 146 in a byte, so the pixel must have the colour of entry 146.
    EXPECT_EQ(BitmapPixel(file, 256, 1152, 255, 1151), CountingPalette().entries[table.back()]);
}

TEST_F(ImageCommands, ExportSkyWarnsOfUnnamedBytesAndDrawsThemAsEntry255)
{
    // A sky byte b names palette entry 112 + b. 0 and 15 are the ends of the sky's 16 colours, 143
    // reaches the last entry (112 + 143 = 255), and 144 is the first byte past it.
    std::vector<std::uint8_t> table(512 * 512, 0);
    table[1] = 15;
    table[2] = 143;
    table[3] = 144;
    table[4] = 255;
    WriteAll(Path("sky.dat"), table);

    const CliRun run =
        RunCli({"export", "sky", "--palette", "pal.dat", "--table", "sky.dat", "-o", "sky.bmp"}, folder.path());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Only 144 and 255 are counted. The warning goes to standard output and does not change the
    // status.
    EXPECT_EQ(run.out, "Warning: sky.dat: 2 sky bytes above 143 name no palette entry; they are drawn as entry 255.\n"
                       "Exported Sky bitmap\n");
    const std::vector<std::uint8_t> file = ReadAll(Path("sky.bmp"));
    // The entries for bytes 0, 15, 143, 144 and 255: the first three come from adding 112, the
    // last two from the fallback to 255.
    const int entries[] = {112, 127, 255, 255, 255};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(BitmapPixel(file, 512, 512, x, 0), CountingPalette().entries[entries[x]]) << "x " << x;
}

// One failing call. out is compared in full, while err may be just the start of the line. The
// unnamed namespace keeps this type apart from types of the same name in other test sources.
struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
};

// Also the source of the test names, so names here have no spaces or punctuation.
void PrintTo(const FailureCase& row, std::ostream* out)
{
    *out << row.name;
}

class ImageCommandFailure : public ImageCommands, public testing::WithParamInterface<FailureCase> { };

TEST_P(ImageCommandFailure, ExitsWithItsStatusAndLines)
{
    const FailureCase& row = GetParam();
    // 262144 bytes, the right size for a sky table but short of the 294912 of a BigFade table,
    // which explains the size warning in the ExportOverADirectory row. The value 1 is below 144,
    // so the sky exports give no warning about their bytes.
    WriteAll(Path("sky.dat"), std::vector<std::uint8_t>(512 * 512, 1));
    WriteAll(Path("not-an-image.bmp"), {'h', 'e', 'l', 'l', 'o'});
    // Stands for the result of an earlier run. Rows that write to out.dat must leave it alone, and
    // rows that write to new.dat must not create it.
    WriteAll(Path("out.dat"), {1, 2, 3});

    const CliRun run = RunCli(row.args, folder.path());

    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_EQ(run.out, row.out);
    ExpectTextOrItsStart(run.err, row.err);
    // Needed beside the check above, which may compare only the start: the reason that follows has
    // to stay on the same single line.
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_EQ(ReadAll(Path("out.dat")), (std::vector<std::uint8_t>{1, 2, 3})) << "an earlier output is kept";
    EXPECT_FALSE(std::filesystem::exists(Path("new.dat")));
}

// An err without a final line break is the start of the line: the rest is
// the system's or the decoder's reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageCommandFailure,
    testing::Values(
        FailureCase{"ExportOfAMissingTable",
                    {"export", "sky", "--palette", "pal.dat", "--table", "none.dat", "-o", "new.dat"},
                    1,
                    "Could not open none.dat: No such file or directory\n",
                    "hueloom-cli: cannot read the table none.dat: No such file or directory\n"},
        FailureCase{"ExportIntoAMissingFolder",
                    {"export", "sky", "--palette", "pal.dat", "--table", "sky.dat", "-o", "none/new.bmp"},
                    1,
                    "EasyBMP Error: Cannot open file none/new.bmp for output.\n",
                    "hueloom-cli: could not write none/new.bmp: No such file or directory\n"},
        FailureCase{"ExportOverADirectory",
                    {"export", "bigfade", "--palette", "pal.dat", "--table", "sky.dat", "-o", "."},
                    1,
                    "Warning: sky.dat is 262144 bytes long, expected 294912.\n"
                    "EasyBMP Error: Cannot open file . for output.\n",
                    "hueloom-cli: could not write .: " kRenameOverTheFolderItself "\n"},
        FailureCase{"ExportWithAMissingPalette",
                    {"export", "bigfade", "--palette", "none.dat", "--table", "sky.dat", "-o", "new.bmp"},
                    1,
                    "Failed to load the color palette, ensure the following file exists:\n    none.dat\n",
                    "hueloom-cli: cannot read the palette none.dat: No such file or directory\n"},
        FailureCase{"ImportOfAnUndecodableFile",
                    {"import", "bigfade", "--image", "not-an-image.bmp", "--palette", "pal.dat", "-o", "new.dat"},
                    1,
                    "",
                    "hueloom-cli: not-an-image.bmp: "},
        FailureCase{"ImportOfAMissingFile", {"import", "sky", "--image", "none.bmp"}, 1, "", "hueloom-cli: none.bmp: "},
        FailureCase{"GenerateFromAnUndecodableFile",
                    {"generate", "sky", "--palette", "pal.dat", "--image", "not-an-image.bmp", "--add-colours", "-o",
                     "out.dat"},
                    1,
                    "",
                    "hueloom-cli: not-an-image.bmp: "},
        FailureCase{"GenerateWithoutAnImage",
                    {"generate", "bigfade", "--palette", "pal.dat", "-o", "out.dat"},
                    2,
                    "",
                    "hueloom-cli: missing option --image; see hueloom-cli generate bigfade --help\n"},
        FailureCase{"ImportWithAPaletteButNoOutput",
                    {"import", "bigfade", "--image", "not-an-image.bmp", "--palette", "pal.dat"},
                    2,
                    "",
                    "hueloom-cli: --palette and -o go together; see hueloom-cli import bigfade --help\n"},
        FailureCase{"ExportWithAnUnknownOption",
                    {"export", "sky", "--palette", "pal.dat", "--table", "sky.dat", "-o", "new.bmp", "--add-colours"},
                    2,
                    "",
                    "hueloom-cli: unknown option or argument '--add-colours'; see hueloom-cli export sky --help\n"}),
    testing::PrintToStringParamName());

// Adds nothing to the fixture; it gives the tests that read real pictures a suite name of their
// own, by which they can be selected.
class ImageCommandsWithDecodedImage : public ImageCommands { };

TEST_F(ImageCommandsWithDecodedImage, ImportBigFadeWritesThePaletteWithTheColoursAdded)
{
    std::vector<RGB> colours = DistinctColours(112);
    // Placed in the middle on purpose: the import moves the darkest colour to entry 0, which would
    // not show if it were met first.
    colours[5] = RGB{1, 2, 3}; // the darkest, met sixth
    WriteStripedBitmap(Path("bigf.bmp"), 256, 1152, colours);

    const CliRun run =
        RunCli({"import", "bigfade", "--image", "bigf.bmp", "--palette", "pal.dat", "-o", "new.dat"}, folder.path());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Accepted: 112 colors\n");
    EXPECT_EQ(run.err, "");
    // Starts from the palette in pal.dat, because entries 112 to 255 must come through the import
    // unchanged.
    CPalette expected = CountingPalette();
    expected.entries[0] = colours[5];
    // The five colours met before the darkest one move up by one: colour 0 goes to entry 1 and
    // colour 4 to entry 5.
    for (int i = 0; i < 5; ++i)
        expected.entries[i + 1] = colours[i];
    // From the seventh colour on, the place is the order in which the colours were met, since the
    // gap at 5 has been filled.
    for (int i = 6; i < 112; ++i)
        expected.entries[i] = colours[i];
    const auto bytes = PaletteFileBytes(expected);
    EXPECT_EQ(ReadAll(Path("new.dat")), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

TEST_F(ImageCommandsWithDecodedImage, ImportSkyPrintsItsWarning)
{
    WriteStripedBitmap(Path("sky.bmp"), 512, 512, DistinctColours(14));

    // With neither --palette nor -o the command only judges the picture and writes no file; giving
    // one without the other is an error.
    const CliRun run = RunCli({"import", "sky", "--image", "sky.bmp"}, folder.path());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    // 14 colours leave 16 - 14 = 2 places. The notice follows the acceptance and is not an error,
    // so standard error stays empty.
    EXPECT_EQ(run.out, "Accepted: 14 colors\n"
                       "This sky bitmap doesn't use a full 16 color palette!\n"
                       "There are 2 more colors available. Filling remaining colors.\n"
                       "This is not a fatal error and you may continue.\n");
}

// A picture to be refused, described by its size and number of colours. err leaves out the
// program's name and the line break, which the test adds.
struct RejectionCase {
    const char* name;
    std::string command; // "import" or "generate"
    std::string table;   // "bigfade" or "sky"
    int width;
    int height;
    int colours;
    bool addColours;
    std::string err;
    // Only the first half of the file: a picture of the wrong size is
    // refused from its header before its pixels are read.
    bool truncated = false;
};

void PrintTo(const RejectionCase& row, std::ostream* out)
{
    *out << row.name;
}

class ImageRejection : public ImageCommandsWithDecodedImage, public testing::WithParamInterface<RejectionCase> { };

TEST_P(ImageRejection, ExitsWithTheImportMessageAndWritesNothing)
{
    const RejectionCase& row = GetParam();
    WriteStripedBitmap(Path("in.bmp"), row.width, row.height, DistinctColours(row.colours));
    // Half of the file still includes the whole header but not all the pixels. Were the pixels
    // read first, the message would be about missing data and not about the size.
    if (row.truncated) {
        std::vector<std::uint8_t> bytes = ReadAll(Path("in.bmp"));
        bytes.resize(bytes.size() / 2);
        WriteAll(Path("in.bmp"), bytes);
    }
    WriteAll(Path("out.dat"), {1, 2, 3});
    // import and generate take the same options here, so one list serves both; only --add-colours
    // is kept for the rows that ask for it.
    std::vector<std::string> args{row.command, row.table, "--image", "in.bmp", "--palette", "pal.dat", "-o", "out.dat"};
    if (row.addColours)
        args.push_back("--add-colours");

    const CliRun run = RunCli(args, folder.path());

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "hueloom-cli: " + row.err + "\n");
    // The output named on the command line must still be the earlier one, byte for byte.
    EXPECT_EQ(ReadAll(Path("out.dat")), (std::vector<std::uint8_t>{1, 2, 3}));
}

// BigFade needs exactly 112 colours, so both 111 and 113 are refused, while a sky picture fails
// only above 16. Most wrong sizes are off by one in a single direction; one has width and height
// swapped. The truncated rows use the size that the other table takes. Messages about the size
// begin with the file's name, those about the number of colours end with it.
INSTANTIATE_TEST_SUITE_P(
    WithDecodedImage, ImageRejection,
    testing::Values(RejectionCase{"ImportBigFade113", "import", "bigfade", 256, 1152, 113, false,
                                  "Bitmap contains too many colors! Max. amount of colors is 112! Found: 113 (in.bmp)"},
                    RejectionCase{"ImportBigFade111", "import", "bigfade", 256, 1152, 111, false,
                                  "Invalid bitmap! Expected 112 colors! (in.bmp)"},
                    RejectionCase{"ImportSky17", "import", "sky", 512, 512, 17, false,
                                  "Bitmap contains too many colors! Max. amount of colors is 16! (in.bmp)"},
                    RejectionCase{"GenerateBigFade113WithColours", "generate", "bigfade", 256, 1152, 113, true,
                                  "Bitmap contains too many colors! Max. amount of colors is 112! Found: 113 (in.bmp)"},
                    RejectionCase{"ImportBigFadeWrongSizeNamesTheFile", "import", "bigfade", 256, 1151, 112, false,
                                  "in.bmp: Invalid bitmap! Width and height have to be 256x1152!"},
                    RejectionCase{"ImportSkyWrongSizeNamesTheFile", "import", "sky", 511, 512, 16, false,
                                  "in.bmp: Invalid bitmap! Width and height have to be 512x512!"},
                    RejectionCase{"GenerateBigFadeWrongSizeNamesTheFile", "generate", "bigfade", 1152, 256, 112, false,
                                  "in.bmp: Invalid bitmap! Width and height have to be 256x1152!"},
                    RejectionCase{"GenerateSkyWrongSizeNamesTheFile", "generate", "sky", 512, 511, 16, true,
                                  "in.bmp: Invalid bitmap! Width and height have to be 512x512!"},
                    RejectionCase{"ImportBigFadeTruncatedWrongSizeIsRefusedForItsSize", "import", "bigfade", 512, 512,
                                  16, false, "in.bmp: Invalid bitmap! Width and height have to be 256x1152!", true},
                    RejectionCase{"GenerateSkyTruncatedWrongSizeIsRefusedForItsSize", "generate", "sky", 256, 1152, 112,
                                  true, "in.bmp: Invalid bitmap! Width and height have to be 512x512!", true}),
    testing::PrintToStringParamName());

TEST_F(ImageCommandsWithDecodedImage, GenerateBigFadeFindsTheColoursOnlyWhenAdded)
{
    WriteStripedBitmap(Path("bigf.bmp"), 256, 1152, DistinctColours(112));

    // The first run leaves the palette without the picture's colours, the second adds them;
    // everything else is the same, so the option alone accounts for the difference.
    const CliRun plain = RunCli(
        {"generate", "bigfade", "--palette", "pal.dat", "--image", "bigf.bmp", "-o", "plain.dat"}, folder.path());
    const CliRun added = RunCli(
        {"generate", "bigfade", "--palette", "pal.dat", "--image", "bigf.bmp", "--add-colours", "-o", "added.dat"},
        folder.path());

    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.out, "Generated BigFade\n");
    // A colour that the palette lacks gets byte 255, and as none of the 112 is there, the whole
    // table is 255.
    EXPECT_EQ(ReadAll(Path("plain.dat")), std::vector<std::uint8_t>(256 * 1152, 255));
    EXPECT_EQ(added.exitCode, 0) << added.err;
    EXPECT_EQ(added.out, "Generated BigFade\n");
    const std::vector<std::uint8_t> bytes = ReadAll(Path("added.dat"));
    ASSERT_EQ(bytes.size(), 256u * 1152);
    // Stripes repeat every 112 columns: column 111 has byte 111, column 112 starts again at 0, and
    // column 255 has 255 - 224 = 31. The last row is checked, so an error in the row offsets would
    // show.
    for (int x = 0; x < 256; ++x)
        ASSERT_EQ(bytes[256 * 1151 + x], x % 112) << "column " << x;
}

TEST_F(ImageCommandsWithDecodedImage, GenerateSkyFromAnImageWithTooManyColoursLooksItUpInThePalette)
{
    // 20 colours are more than an import takes, but without --add-colours nothing is imported, so
    // the limit does not stop the command.
    WriteStripedBitmap(Path("sky.bmp"), 512, 512, DistinctColours(20));

    const CliRun run =
        RunCli({"generate", "sky", "--palette", "pal.dat", "--image", "sky.bmp", "-o", "sky.dat"}, folder.path());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Generated Sky\n");
    // None of the colours is in the palette, so each pixel falls back to entry 255, which a sky
    // table stores as 255 - 112 = 143.
    EXPECT_EQ(ReadAll(Path("sky.dat")), std::vector<std::uint8_t>(512 * 512, 143));
}

TEST_F(ImageCommandsWithDecodedImage, GenerateSkyWithColoursFillsFromEntry113WhenTwoAreMissing)
{
    // Leaves two of the 16 sky entries without a colour from the picture.
    WriteStripedBitmap(Path("sky.bmp"), 512, 512, DistinctColours(14));

    const CliRun run =
        RunCli({"generate", "sky", "--palette", "pal.dat", "--image", "sky.bmp", "--add-colours", "-o", "sky.dat"},
               folder.path());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Generated Sky\n");
    const std::vector<std::uint8_t> bytes = ReadAll(Path("sky.dat"));
    ASSERT_EQ(bytes.size(), 512u * 512);
    // The 14 colours sit in entries 113 to 126, one place above the start of the sky's range, so
    // column 0 has byte 1, column 13 byte 14 and column 14 byte 1 again. Entries 112 and 127 are
    // the two this picture does not name.
    for (int x = 0; x < 512; ++x)
        ASSERT_EQ(bytes[x], 1 + x % 14) << "column " << x;
}

} // namespace

TEST_F(ImageCommandsWithDecodedImage, GenerateWarnsOfColoursMissingFromThePaletteAndStillSucceeds)
{
    // Three pictures for four rows: one that can be added to the palette, one with too many
    // colours for that, and one small enough.
    WriteStripedBitmap(Path("bigf.bmp"), 256, 1152, DistinctColours(112));
    WriteStripedBitmap(Path("sky20.bmp"), 512, 512, DistinctColours(20));
    WriteStripedBitmap(Path("sky14.bmp"), 512, 512, DistinctColours(14));
    // The advice depends on whether adding can help. The 112 colours fit, so the user is sent to
    // Add to Palette; the 20 sky colours cannot be added, so the text asks for another picture. An
    // empty err means that no warning may appear at all.
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* err;
    } rows[] = {
        {"BigFadeWithoutItsColours",
         {"generate", "bigfade", "--palette", "pal.dat", "--image", "bigf.bmp", "-o", "out.dat"},
         "hueloom-cli: warning: 112 of the 112 colours of the BigFade bitmap are not in the palette: press Add to "
         "Palette first.\n"},
        {"BigFadeWithItsColours",
         {"generate", "bigfade", "--palette", "pal.dat", "--image", "bigf.bmp", "--add-colours", "-o", "out.dat"},
         ""},
        {"SkyRefusedForItsColourCount",
         {"generate", "sky", "--palette", "pal.dat", "--image", "sky20.bmp", "-o", "out.dat"},
         "hueloom-cli: warning: 20 of the 20 colours of the sky bitmap are not in the palette: the sky bitmap was "
         "refused for its colour count (it needs at most 16), so Add to Palette cannot add them; load a bitmap it "
         "takes.\n"},
        {"SkyWithItsColours",
         {"generate", "sky", "--palette", "pal.dat", "--image", "sky14.bmp", "--add-colours", "-o", "out.dat"},
         ""},
    };
    // All rows write the same out.dat, one over the other. That does no harm, as only the status
    // and standard error are compared.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, row.err);
    }
}
