/*
 * Tests the palette convert, show and edit commands across file formats, from the arguments to the
 * printed text and the files written. Conversion is checked by a round trip back to the starting
 * bytes, show against text and JSON spelled out in the test, and edit against the library's own
 * ParseEdit and ApplyEdit. The last test runs a table of refused calls and compares the whole of
 * standard error, so a changed message has to be changed here as well.
 */
#include "palette/palette_codecs.h"
#include "palette/palette_edits.h"

#include "base/log.h"
#include "support/run_cli.h"
#include "support/sample_palettes.h"
#include "support/temp_dir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Gives the characters as bytes with no terminating zero, so a file written from them holds
// exactly the text.
std::vector<std::uint8_t> Text(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void WriteRamps(const TempDir& dir)
{
    ASSERT_TRUE(WritePaletteFile(RampsPalette(), dir.File("pal.dat")));
}

// The palette goes from dat to gpl, on to riff and back to dat. Since the last file must equal the
// first byte for byte, neither step between may lose or reorder a colour. The second call gives
// its kind with --format, the others by the extension of the output name.
TEST(PaletteFormatsCli, ConvertWritesTheKindTheNameOrFormatGivesAndReadsAnyKind)
{
    TempDir dir;
    WriteRamps(dir);
    const CliRun gpl = RunCli({"palette", "convert", "pal.dat", "-o", "ramps.gpl"}, dir.path());
    ASSERT_EQ(gpl.exitCode, 0) << gpl.err;
    EXPECT_EQ(gpl.out, "Wrote ramps.gpl: GIMP palette\n");
    EXPECT_EQ(gpl.err, "");
    const CliRun riff = RunCli({"palette", "convert", "ramps.gpl", "-o", "ramps.pal", "--format", "riff"}, dir.path());
    ASSERT_EQ(riff.exitCode, 0) << riff.err;
    EXPECT_EQ(riff.out, "Wrote ramps.pal: Microsoft RIFF palette\n");
    const CliRun back = RunCli({"palette", "convert", "ramps.pal", "-o", "again.dat"}, dir.path());
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(ReadAll(dir.File("again.dat")), ReadAll(dir.File("pal.dat")));
}

TEST(PaletteFormatsCli, ShowPrintsEveryEntryAndAnyNoteAsTextOrJson)
{
    TempDir dir;
    WriteAll(dir.File("two.gpl"), Text("GIMP Palette\n160 176 192\n1 2 3\n"));
    const CliRun text = RunCli({"palette", "show", "two.gpl"}, dir.path());
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The note about the missing entries comes before the kind and the table, and the entries the
    // file does not fill are still listed, as black.
    std::string expected = "two.gpl holds 2 colours: entries 2 to 255 are black\n"
                           "two.gpl: GIMP palette\n"
                           "index   R   G   B  hex\n"
                           "    0 160 176 192  #a0b0c0\n"
                           "    1   1   2   3  #010203\n";
    // The padding sets the index right-aligned in five columns: four spaces before 2, three before
    // 10 and two before 100.
    for (int i = 2; i < 256; ++i)
        expected += std::string(i < 10    ? "    "
                                : i < 100 ? "   "
                                          : "  ") +
                    std::to_string(i) + "   0   0   0  #000000\n";
    EXPECT_EQ(text.out, expected);

    // In JSON the same note moves into the notes array, so the output parses as a single document.
    const CliRun json = RunCli({"palette", "show", "two.gpl", "--json"}, dir.path());
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json shown = nlohmann::json::parse(json.out);
    EXPECT_EQ(shown["kind"], "gpl");
    EXPECT_EQ(shown["notes"][0], "two.gpl holds 2 colours: entries 2 to 255 are black");
    ASSERT_EQ(shown["entries"].size(), 256u);
    EXPECT_EQ(shown["entries"][0], nlohmann::json::parse(R"({"index":0,"r":160,"g":176,"b":192,"hex":"#a0b0c0"})"));

    // A game palette's warning of its length is a note too, so that the JSON stands alone.
    WriteAll(dir.File("short.dat"), std::vector<std::uint8_t>(8, 200));
    // Eight bytes make two entries of four bytes, so entry 1 is the last one the file fills; its
    // bytes of 200 are c8 in hex.
    const CliRun game = RunCli({"palette", "show", "short.dat", "--json"}, dir.path());
    ASSERT_EQ(game.exitCode, 0) << game.err;
    const nlohmann::json gameShown = nlohmann::json::parse(game.out);
    EXPECT_EQ(gameShown["notes"], nlohmann::json::parse(R"(["Warning: short.dat is 8 bytes long, expected 1024."])"));
    EXPECT_EQ(gameShown["entries"][1]["hex"], "#c8c8c8");
}

// Entry 37 is both set and inverted, which makes the order matter: inverting first would leave it
// at #a0b0c0. The expected palette is built by replaying the options one after another.
TEST(PaletteFormatsCli, EditMakesTheEditsInOrderWithTheWindowsCode)
{
    TempDir dir;
    WriteRamps(dir);
    WriteAll(dir.File("colours.txt"), Text("#010203\n#040506\n"));
    const CliRun run = RunCli({"palette", "edit", "--palette", "pal.dat", "--set", "37=#a0b0c0", "--gradient", "16-31",
                               "--swap", "0-7,8-15", "--paste", "100=colours.txt", "--invert", "37", "-o", "out.hex"},
                              dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Made 5 edits: Set 37, Gradient 16-31, Swap 0-7 with 8-15, Paste 100-101, Invert 37\n"
                       "Wrote out.hex: hex colours, one RRGGBB a line\n");
    PaletteEntries expected = RampsPalette().entries;
    for (const auto& [option, value] : std::vector<std::pair<const char*, const char*>>{
             {"set", "37=#a0b0c0"}, {"gradient", "16-31"}, {"swap", "0-7,8-15"}, {"invert", "37"}}) {
        // The paste is made by hand, just before the invert that follows it on the command line,
        // because its value names a file. The two colours are those of colours.txt, and they land
        // in entries 100 and 101.
        if (std::string_view(option) == "invert") {
            expected[100] = RGB{1, 2, 3};
            expected[101] = RGB{4, 5, 6};
        }
        expected = ApplyEdit(expected, std::get<PaletteEdit>(ParseEdit(option, value)), nullptr);
    }
    EXPECT_EQ(ReadAll(dir.File("out.hex")), kHexPaletteCodec.write(expected).bytes);
    // Checks the result apart from the library's own edit code: 255 - 160 is 95, or 0x5f, and
    // likewise 176 gives 0x4f and 192 gives 0x3f.
    EXPECT_EQ(expected[37], (RGB{0x5f, 0x4f, 0x3f}));

    // With --space lab the summary names the space after the range, and a single edit is counted
    // in the singular.
    const CliRun lab =
        RunCli({"palette", "edit", "--palette", "pal.dat", "--gradient", "16-31", "--space", "lab", "-o", "lab.gpl"},
               dir.path());
    ASSERT_EQ(lab.exitCode, 0) << lab.err;
    EXPECT_EQ(lab.out, "Made 1 edit: Gradient 16-31 in Lab\nWrote lab.gpl: GIMP palette\n");
}

// The message is a std::string because some rows join it from parts. The unnamed namespace keeps
// this type apart from the FailureCase in the other palette tests.
struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string err;
};

TEST(PaletteFormatsCli, RefusalsNameTheFileOrTheValueInOneLine)
{
    // Ends the messages of the edit rows that exit with 2. The edit row that exits with 1 concerns
    // the contents of a file and carries no pointer to the help.
    const std::string editHelp = "; see hueloom-cli palette edit --help\n";
    // Several rows sit just past a limit: 8-16 holds 9 entries against the 8 of 0-7, and two
    // colours pasted from entry 255 would need an entry 256.
    const FailureCase cases[] = {
        {"malformed palette",
         {"palette", "show", "bad.gpl"},
         1,
         "hueloom-cli: bad.gpl: line 2: expected three numbers from 0 to 255\n"},
        {"too many colours",
         {"palette", "convert", "many.hex", "-o", "x.gpl"},
         1,
         "hueloom-cli: many.hex: holds 257 colours; a palette has 256 at most\n"},
        {"unknown kind",
         {"palette", "convert", "pal.dat", "-o", "x.gpl", "--format", "psd"},
         2,
         "hueloom-cli: --format takes one of dat, png, gif, bmp, gpl, jasc, riff, act, act772, vga, raw, paintnet, "
         "hex, vga4, not 'psd'; see hueloom-cli palette convert --help\n"},
        {"no kind for the name",
         {"palette", "convert", "pal.dat", "-o", "x.doc"},
         2,
         "hueloom-cli: x.doc has no extension a palette is written with; give --format (dat, png, gif, bmp, gpl, "
         "jasc, riff, act, act772, vga, raw, paintnet, hex, vga4); see hueloom-cli palette convert --help\n"},
        {"unequal swap",
         {"palette", "edit", "--palette", "pal.dat", "--swap", "0-7,8-16", "-o", "x.gpl"},
         2,
         "hueloom-cli: --swap 0-7,8-16: a swap takes two ranges of one length, not 8 and 9 entries" + editHelp},
        {"range past 255",
         {"palette", "edit", "--palette", "pal.dat", "--reverse", "200-300", "-o", "x.gpl"},
         2,
         "hueloom-cli: --reverse: expected an entry or a range of entries from 0 to 255 such as 16-31, not "
         "'200-300'" +
             editHelp},
        {"unknown space",
         {"palette", "edit", "--palette", "pal.dat", "--space", "hsv", "-o", "x.gpl"},
         2,
         "hueloom-cli: --space takes rgb or lab, not 'hsv'" + editHelp},
        {"paste that does not fit",
         {"palette", "edit", "--palette", "pal.dat", "--paste", "255=two.txt", "-o", "x.gpl"},
         2,
         "hueloom-cli: --paste 255=two.txt: 2 colours do not fit from entry 255, which leaves room for 1" + editHelp},
        {"paste of a file past the first read, which would paste part of it",
         {"palette", "edit", "--palette", "pal.dat", "--paste", "0=long.txt", "-o", "x.gpl"},
         1,
         "hueloom-cli: long.txt: 70017 bytes is far too large for a list of colours\n"},
    };
    TempDir dir;
    WriteRamps(dir);
    WriteAll(dir.File("bad.gpl"), Text("GIMP Palette\n1 2 256\n"));
    WriteAll(dir.File("two.txt"), Text("#000000\n#ffffff\n"));
    // The size in the expected message follows from this text: 8 bytes for the first line, 70000
    // spaces and 9 bytes for the rest make 70017. The second colour lies beyond the spaces, so a
    // partial read would miss it.
    WriteAll(dir.File("long.txt"), Text("#000000\n" + std::string(70000, ' ') + "\n#ffffff\n"));
    std::string many;
    // One colour more than the 256 a palette holds.
    for (int i = 0; i < 257; ++i)
        many += "123456\n";
    WriteAll(dir.File("many.hex"), Text(many));
    for (const FailureCase& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, dir.path());
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.err, row.err);
        // A refused call must leave standard output empty, so nothing is reported as done.
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.gpl")));
}

} // namespace
