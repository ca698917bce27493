/*
 * Checks that palette files are read, recognised, refused and written as each codec promises.
 * Tests put bytes into a temporary directory, call ReadPaletteFile and compare the codec it
 * picked, the entries, the notes or the error line; others start from WritePaletteAs and read the
 * result back. The palette handed to ReadPaletteFile is the current one, which matters when a game
 * palette is too short. Log output is captured where a silent or a logged result is part of the
 * check.
 */
#include "palette/palette_format.h"

#include "base/log.h"
#include "palette/palette_codecs.h"
#include "support/pipe_of.h"
#include "support/refusal_text.h"
#include "support/sample_palettes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Every kind of entry a writer could lose: duplicates, black and white
// between other colours, components above 63.
PaletteEntries Numbered()
{
    PaletteEntries entries = RandomPalette().entries;
    entries[10] = entries[200] = RGB{12, 34, 56};
    entries[0] = RGB{};
    entries[255] = RGB{255, 255, 255};
    return entries;
}

// Copies by the length of the string, not up to a zero byte, so binary headers with zeros survive
// if the caller builds the std::string with an explicit length.
std::vector<std::uint8_t> Text(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// With forced left null the reader works out the kind itself; a codec passed here overrides that.
// The current palette is black, so leftovers from it cannot be told from black filling; tests that
// care about this call ReadPaletteFile themselves.
PaletteFileRead ReadFile(const TempDir& dir, const std::string& name, const std::vector<std::uint8_t>& bytes,
                         const PaletteCodec* forced = nullptr)
{
    WriteAll(dir.File(name), bytes);
    return ReadPaletteFile(dir.File(name), CorePaletteCodecs(), PaletteEntries{}, forced);
}

TEST(PaletteFormats, EveryExactKindGivesBackAll256EntriesInOrderAndIsKnownFromItsContent)
{
    for (const PaletteCodec* codec : CorePaletteCodecs()) {
        // The two 6-bit kinds cannot return Numbered() unchanged, as its components go above 63
        // and have to be rounded; they have their own test.
        if (codec == &kVgaPaletteCodec || codec == &kVga4PaletteCodec)
            continue;
        SCOPED_TRACE(std::string(codec->name));
        TempDir dir;
        const std::string file = dir.File("palette" + std::string(codec->extension));
        ScopedLogCapture log;
        const PaletteFileWrite written = WritePaletteAs(Numbered(), *codec, file);
        ASSERT_TRUE(written.result);
        EXPECT_EQ(written.note, "");
        const PaletteFileRead read = ReadPaletteFile(file, CorePaletteCodecs(), PaletteEntries{});
        ASSERT_TRUE(read) << read.error;
        // Codecs are compared by address, so the reader must hand back the very object from the
        // list and not a copy.
        EXPECT_EQ(read.codec, codec);
        EXPECT_EQ(read.entries, Numbered());
        EXPECT_TRUE(read.notes.empty());
        EXPECT_EQ(log.Text(), "");
    }
}

TEST(PaletteFormats, SixBitPalettesRoundTripTheirLevelsAndSayWhatTheyRound)
{
    // The two codecs differ in how they stretch a level to a byte: 63 becomes 255 in one and 63 *
    // 4 = 252 in the other, while 1 becomes 4 in both.
    struct Row {
        const PaletteCodec* codec;
        std::uint8_t levelOf63;
        std::uint8_t levelOf1;
    };
    for (const Row& row : {Row{&kVgaPaletteCodec, 255, 4}, Row{&kVga4PaletteCodec, 252, 4}}) {
        SCOPED_TRACE(std::string(row.codec->name));
        TempDir dir;
        std::vector<std::uint8_t> levels(kPaletteBytes);
        for (std::size_t i = 0; i < levels.size(); ++i)
            levels[i] = std::uint8_t(i % 64);
        // The codec has to be forced: 768 low bytes in a .raw file are otherwise taken for the
        // 8-bit kind.
        const PaletteFileRead read = ReadFile(dir, "levels.raw", levels, row.codec);
        ASSERT_TRUE(read) << read.error;
        // Entry 21 starts at byte 21 * 3 = 63, so its channels hold the levels 63, 0 and 1: the
        // highest, the wrap to zero and the lowest step.
        EXPECT_EQ(read.entries[21], (RGB{row.levelOf63, 0, row.levelOf1}));
        ScopedLogCapture log;
        const PaletteFileWrite again = WritePaletteAs(read.entries, *row.codec, dir.File("again.raw"));
        ASSERT_TRUE(again.result);
        EXPECT_EQ(again.note, "");
        // Levels stretched on reading must come back as the same bytes on writing. That is why no
        // rounding note is expected just above.
        EXPECT_EQ(ReadAll(dir.File("again.raw")), levels);

        // Numbered() has colours that fall between levels. The number of rounded entries depends
        // on the codec, so the note is searched for the text around it.
        const PaletteFileWrite rounded = WritePaletteAs(Numbered(), *row.codec, dir.File("rounded.raw"));
        EXPECT_NE(rounded.note.find("6-bit VGA keeps 64 levels a channel: "), std::string::npos) << rounded.note;
        EXPECT_NE(rounded.note.find(" of the 256 entries were written rounded"), std::string::npos);
    }
}

// Builds a RIFF palette whose colour count can disagree with the entries that really follow. The
// RIFF size covers "PAL ", the chunk header, the version with the count, and the entries: for 2
// entries 4 + 8 + 4 + 8 = 24, in a file of 32 bytes. The data chunk's own size is then 4 + 8 = 12.
std::vector<std::uint8_t> Riff(std::uint16_t count, std::size_t entries)
{
    std::vector<std::uint8_t> bytes = Text("RIFF");
    const std::uint32_t size = 4 + 8 + 4 + 4 * std::uint32_t(entries);
    // Sizes are little-endian, and only their two low bytes are written, which is enough up to
    // 65535 and so for any palette of 256 entries.
    bytes.insert(bytes.end(), {std::uint8_t(size), std::uint8_t(size >> 8), 0, 0});
    const std::vector<std::uint8_t> rest = Text("PAL data");
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    const std::uint32_t data = 4 + 4 * std::uint32_t(entries);
    // After the chunk size come the version bytes 0 and 3, then the count, low byte first.
    bytes.insert(bytes.end(), {std::uint8_t(data), std::uint8_t(data >> 8), 0, 0, 0, 3, std::uint8_t(count),
                               std::uint8_t(count >> 8)});
    bytes.resize(bytes.size() + 4 * entries, 7);
    return bytes;
}

// bytes with the RIFF size at byte 4 set to size.
std::vector<std::uint8_t> WithRiffSize(std::vector<std::uint8_t> bytes, std::uint32_t size)
{
    // Lowest byte first, as RIFF stores its numbers.
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = std::uint8_t(size >> (8 * i));
    return bytes;
}

// file gives the name the bytes are saved under, and kind the name of the codec that must be
// picked.
struct KindCase {
    const char* name;
    std::string file;
    std::vector<std::uint8_t> bytes;
    std::string_view kind;
};

TEST(PaletteFormats, TheKindIsKnownFromTheContentAndTheNameOnlyWhereItCannotTell)
{
    // 63 is the highest 6-bit level and 64 the first value past it, so these two blocks of equal
    // length sit on either side of the line between the kinds.
    std::vector<std::uint8_t> dark(768, 63);
    std::vector<std::uint8_t> bright(768, 64);
    std::vector<std::uint8_t> act772(772, 1);
    // The count is stored high byte first: 1 and 0 make 256.
    act772[769] = 0; // 256 colours
    // Several rows pair content with a misleading extension to show which of the two wins. Riff(2,
    // 2) has a proper size of 24, so 20 is that size without the 4 bytes of "PAL ". The last row
    // needs the explicit length 12, as its literal contains zero bytes that would end the string
    // early.
    const KindCase cases[] = {
        {"a GIMP palette named .txt", "p.txt", Text("GIMP Palette\n1 2 3\n"), "gpl"},
        {"JASC-PAL named .gpl", "p.gpl", Text("JASC-PAL\r\n0100\r\n1\r\n1 2 3\r\n"), "jasc"},
        {"hex lines named .pal", "p.pal", Text("#ff0000\n00ff00\n"), "hex"},
        {"AARRGGBB lines", "p.hex", Text("; comment\nFFFF0000\n"), "paintnet"},
        {"768 bytes named .act", "p.act", bright, "act"},
        {"768 bytes above 63 named .pal", "p.pal", bright, "raw"},
        {"768 bytes of 6-bit levels", "p.pal", dark, "vga"},
        {"768 dark bytes named .raw, as the 8-bit kind is written", "p.raw", dark, "raw"},
        {"772 bytes", "p.bin", act772, "act772"},
        {"1024 bytes with zero fourth bytes", "p.bin", std::vector<std::uint8_t>(1024, 0), "dat"},
        {"RIFF whose size leaves out \"PAL \"", "p.pal", WithRiffSize(Riff(2, 2), 20), "riff"},
        {"RIFF whose size is zero", "p.pal", WithRiffSize(Riff(2, 2), 0), "riff"},
        {"GIMP with a byte order mark, CR LF and names", "p.gpl",
         Text("\xEF\xBB\xBFGIMP Palette\r\nName: a b\r\nColumns: 4\r\n#\r\n\t001 2 3\tdark red\r\n\r\n"), "gpl"},
        {"RIFF palette named .dat is still the game's by its name", "p.dat", Text(std::string("RIFF\4\0\0\0PAL ", 12)),
         "dat"},
    };
    for (const KindCase& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        // Captured without being checked: the last row is 12 bytes read as a game palette, and
        // such a palette of the wrong length is logged.
        ScopedLogCapture log;
        const PaletteFileRead read = ReadFile(dir, row.file, row.bytes);
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.codec->name, row.kind);
    }
}

struct RefusalCase {
    const char* name;
    std::string file;
    std::vector<std::uint8_t> bytes;
    std::string error; // after "<file>: "
};

std::string ManyLines(const std::string& head, int count, const std::string& line)
{
    std::string text = head;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

TEST(PaletteFormats, MalformedFilesAreRefusedWithOneLineNamingTheFileAndTheFault)
{
    std::vector<std::uint8_t> act772(772, 0);
    // Read high byte first, 1 and 1 make 257, one more than a palette holds.
    act772[768] = 1; // 257 colours
    act772[769] = 1;
    // One byte too high in the middle of the block, so the error has to name its exact position.
    // It is used after the loop, with a forced codec.
    std::vector<std::uint8_t> vgaTooBright(768, 0);
    vgaTooBright[100] = 64;
    const RefusalCase cases[] = {
        {"GIMP colour out of range", "p.gpl", Text("GIMP Palette\nName: x\n#\n1 2 3\n1 2 300\n"),
         "line 5: expected three numbers from 0 to 255"},
        {"GIMP colour with two numbers", "p.gpl", Text("GIMP Palette\n1 2\n"),
         "line 2: expected three numbers from 0 to 255"},
        {"GIMP negative number", "p.gpl", Text("GIMP Palette\n1 -2 3\n"),
         "line 2: expected three numbers from 0 to 255"},
        {"GIMP without colours", "p.gpl", Text("GIMP Palette\nName: empty\n"), "holds no colours"},
        {"JASC wrong version", "p.pal", Text("JASC-PAL\n0200\n1\n1 2 3\n"), "line 2: expected the version 0100"},
        {"JASC bad count", "p.pal", Text("JASC-PAL\n0100\nmany\n"), "line 3: expected the number of colours"},
        {"JASC ends early", "p.pal", Text("JASC-PAL\n0100\n3\n1 2 3\n4 5 6\n"),
         "line 6: the file ends after 2 of the 3 colours line 3 gives"},
        {"JASC more than counted", "p.pal", Text("JASC-PAL\n0100\n1\n1 2 3\n4 5 6\n"),
         "line 5: more colours than the 1 line 3 gives"},
        {"JASC four numbers", "p.pal", Text("JASC-PAL\n0100\n1\n1 2 3 4\n"),
         "line 4: expected three numbers from 0 to 255"},
        {"JASC more than 256", "p.pal", Text(ManyLines("JASC-PAL\n0100\n257\n", 257, "1 2 3\n")),
         "holds 257 colours; a palette has 256 at most"},
        {"hex with a bad digit", "p.hex", Text("ff0000\n00ffzz\n"), "line 2: expected RRGGBB, six hexadecimal digits"},
        {"hex more than 256", "p.hex", Text(ManyLines("", 300, "#010203\n")),
         "holds 300 colours; a palette has 256 at most"},
        {"Paint.NET short line", "p.txt", Text(";x\nFF112233\nFF1122\n"),
         "line 3: expected AARRGGBB, eight hexadecimal digits"},
        {"RIFF without data chunk", "p.pal", Text(std::string("RIFF\4\0\0\0PAL ", 12)),
         "the RIFF palette has no data chunk"},
        {"RIFF count past its chunk", "p.pal", Riff(5, 2), "the data chunk holds fewer than the 5 colours it counts"},
        {"RIFF chunk past the end", "p.pal",
         [] {
             // Cutting 4 bytes leaves 28, while the chunk at byte 12 still claims to end at 12 + 8
             // + 12 = 32.
             std::vector<std::uint8_t> bytes = Riff(2, 2);
             bytes.resize(bytes.size() - 4);
             return bytes;
         }(),
         "the chunk at byte 12 runs past the end of the file"},
        {"act772 count above 256", "p.act", act772, "the colour count at byte 768 is 257, not 1 to 256"},
        {"text that is no palette", "notes.txt", Text("hello\n"), "not a palette of any kind Hueloom reads (6 bytes)"},
        {"binary of another size", "p.bin", std::vector<std::uint8_t>(500, 1),
         "not a palette of any kind Hueloom reads (500 bytes)"},
        {"empty file", "p.gpl", {}, "not a palette of any kind Hueloom reads (0 bytes)"},
    };
    for (const RefusalCase& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const PaletteFileRead read = ReadFile(dir, row.file, row.bytes);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.error, dir.File(row.file) + ": " + row.error);
    }
    TempDir dir;
    // Unforced, a block with a 64 in it would be read as 8-bit colours and not be refused, so the
    // codec is given.
    const PaletteFileRead forced = ReadFile(dir, "p.raw", vgaTooBright, &kVga4PaletteCodec);
    EXPECT_EQ(forced.error, dir.File("p.raw") + ": byte 100 is 64: a 6-bit VGA palette holds 0 to 63");
    const PaletteFileRead missing = ReadPaletteFile(dir.File("none.gpl"), CorePaletteCodecs(), PaletteEntries{});
    // rfind with position 0 tests that the text starts with the path. What follows may be the
    // system's own wording, so it is not compared.
    EXPECT_EQ(missing.error.rfind(dir.File("none.gpl") + ": ", 0), 0u) << missing.error;
}

// The current palette is filled with 9,9,9 so that black in the unused entries proves they were
// not taken from it. The lines also mix padding, a colour name, a blank line and CR LF.
TEST(PaletteFormats, FewerThan256ColoursFillUpWithBlackAndSaySo)
{
    TempDir dir;
    PaletteEntries current;
    current.fill(RGB{9, 9, 9});
    WriteAll(dir.File("few.gpl"), Text("GIMP Palette\r\nColumns: 4\r\n  10  20  30\tred\r\n\r\n40 50 60\r\n"));
    const PaletteFileRead read = ReadPaletteFile(dir.File("few.gpl"), CorePaletteCodecs(), current);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.entries[0], (RGB{10, 20, 30}));
    EXPECT_EQ(read.entries[1], (RGB{40, 50, 60}));
    EXPECT_EQ(read.entries[2], RGB{});
    EXPECT_EQ(read.entries[255], RGB{});
    EXPECT_EQ(read.notes,
              std::vector<std::string>{dir.File("few.gpl") + " holds 2 colours: entries 2 to 255 are black"});
}

// A game palette takes 4 bytes an entry, so 8 bytes fill entries 0 and 1 and the rest keep the
// current 9,9,9. This is the opposite of the text kinds, which fill up with black, and the
// shortfall goes to the log and is not an error.
TEST(PaletteFormats, AGamePaletteOfTheWrongSizeLoadsOverTheCurrentOneAsLoadPaletteDoes)
{
    TempDir dir;
    PaletteEntries current;
    current.fill(RGB{9, 9, 9});
    WriteAll(dir.File("short.dat"), std::vector<std::uint8_t>(8, 200));
    ScopedLogCapture log;
    const PaletteFileRead read = ReadPaletteFile(dir.File("short.dat"), CorePaletteCodecs(), current);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.entries[1], (RGB{200, 200, 200}));
    EXPECT_EQ(read.entries[2], (RGB{9, 9, 9}));
    EXPECT_NE(log.Text().find("is 8 bytes long, expected 1024"), std::string::npos) << log.Text();
}

TEST(PaletteFormats, ColourLinesAreTheClipboardsFormBothWays)
{
    const std::vector<RGB> colours{{0xa0, 0xb0, 0xc0}, {0, 0, 0}, {255, 1, 2}};
    EXPECT_EQ(ColourLines(colours), "#a0b0c0\n#000000\n#ff0102\n");
    // Reading is looser than writing: capitals, a missing #, CR LF, blank lines and a last line
    // without its newline are accepted, though ColourLines writes none of these.
    const Outcome<PaletteParse> parse = ParseColourLines("#A0B0C0\r\n000000\n\n#ff0102");
    ASSERT_TRUE(parse) << parse.Message();
    EXPECT_EQ(parse.Value().colours, colours);
    // The good first line does not save the text: one bad line refuses the whole of it.
    EXPECT_EQ(RefusalText(ParseColourLines("#a0b0c0\nred\n")), "line 2: expected RRGGBB, six hexadecimal digits");
}

} // namespace

#ifndef _WIN32
// Bytes taken from a pipe cannot be read a second time, so finding the kind and parsing the
// colours must work from the same read. A reader that opened the path again or went back to the
// start would fail here.
TEST(PaletteFormats, APipeIsReadOnceWhateverItsSize)
{
    const PaletteEntries numbered = Numbered();
    std::string gimp = "GIMP Palette\n";
    for (const RGB& colour : numbered)
        gimp += std::to_string(colour.r) + " " + std::to_string(colour.g) + " " + std::to_string(colour.b) + "\n";
    // Past the first read of a file.
    gimp += ManyLines("", 2000, "# a comment long enough to take the text past sixty-four kilobytes\n");
    TempDir dir;
    ScopedLogCapture log;
    // The file serves to produce the bytes of a game palette, which are then fed through a pipe,
    // so the kind has to come from the content.
    ASSERT_TRUE(WritePaletteAs(numbered, GamePaletteCodec(), dir.File("pal.bin")).result);
    struct Row {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string_view kind;
    };
    for (const Row& row : {Row{"a GIMP palette of 150 KB", Text(gimp), "gpl"},
                           Row{"a game palette known by its content", ReadAll(dir.File("pal.bin")), "dat"}}) {
        SCOPED_TRACE(row.name);
        const PipeOf pipe(row.bytes);
        const PaletteFileRead read = ReadPaletteFile(pipe.Path(), CorePaletteCodecs(), PaletteEntries{});
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.codec->name, row.kind);
        EXPECT_EQ(read.entries, numbered);
    }
    EXPECT_EQ(log.Text(), "");
    // One byte over the limit: 64 << 20 is 67,108,864. The error must come from the size, ahead of
    // any complaint about the content.
    const PipeOf endless(std::vector<std::uint8_t>((64 << 20) + 1, '\n'));
    EXPECT_EQ(ReadPaletteFile(endless.Path(), CorePaletteCodecs(), PaletteEntries{}).error,
              endless.Path() + ": it holds more than the 64 MB Hueloom takes from a pipe");
}
#endif
