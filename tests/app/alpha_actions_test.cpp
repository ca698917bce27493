/*
 * Exercises the file actions around alpha tables: listing a folder, pairing pal0- and al0- names,
 * generating tables from palettes, exporting tables as bitmaps, and loading and saving colour
 * presets. An action takes a bare file name, derives its partner's name from the suffix, reads
 * from the input folder and writes to the output folder, and the tests check the result, the files
 * and the exact log text. The log is captured before the call whose text is checked. The preset
 * tests write to the global alpha_table_colours, so they hold a ScopedAlphaColours while they do
 * so.
 */
#include "app/alpha_actions.h"

#include "base/file_read.h"
#include "base/log.h"
#include "base/platform.h"
#include "support/refusal_text.h"
#include "support/temp_dir.h"
#include "tables/scoped_alpha_colours.h"
#include "tables/table_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Directory iteration has no specified order, so lists of more than one name are sorted before
// they are compared.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AlphaListing, SplitsTheDatFilesByCaseSensitivePrefix)
{
    TempDir dir;
    // Each name carries its own letter, so no two collide on a file system that ignores case. The
    // prefix has to be matched at the start of the name: "pal0-a.dat" also contains "al0-a.dat",
    // yet it must not appear among the alphas.
    for (const char* name : {"pal0-a.dat", "pal0-b-c.dat", "al0-a.dat", "PAL0-d.dat", "Al0-e.dat", "pal0-f.txt",
                             "pal.dat", "al0-g.dat.bmp"})
        WriteAll(dir.File(name), {1});
    // A folder whose name fits the pattern must not be listed, as only files can be loaded.
    fs::create_directory(dir.path() / "pal0-folder.dat");
    const AlphaInputFiles files = ListAlphaInputFiles(dir.path().string());
    EXPECT_EQ(files.error, "");
    EXPECT_EQ(Sorted(files.palettes), (std::vector<std::string>{"pal0-a.dat", "pal0-b-c.dat"}));
    EXPECT_EQ(files.alphas, (std::vector<std::string>{"al0-a.dat"}));
}

// As Windows' own "*.dat" matching, the listing there takes the extension in
// any case; elsewhere only ".dat". The prefixes stay case-sensitive.
TEST(AlphaListing, MatchesTheDatExtensionAsThePlatformDoes)
{
#ifdef _WIN32
    const std::vector<std::string> palettes{"pal0-a.DAT", "pal0-b.Dat", "pal0-c.dat"};
    const std::vector<std::string> alphas{"al0-d.dAt"};
#else
    const std::vector<std::string> palettes{"pal0-c.dat"};
    const std::vector<std::string> alphas{};
#endif
    TempDir dir;
    // PAL0-e.DAT is left out on both platforms because of its prefix, and pal0-f.DATA because its
    // extension is longer than .dat.
    for (const char* name : {"pal0-a.DAT", "pal0-b.Dat", "pal0-c.dat", "al0-d.dAt", "PAL0-e.DAT", "pal0-f.DATA"})
        WriteAll(dir.File(name), {1});
    const AlphaInputFiles files = ListAlphaInputFiles(dir.path().string());
    EXPECT_EQ(Sorted(files.palettes), palettes);
    EXPECT_EQ(files.alphas, alphas);
}

// Each listed name, put after the folder, opens the file it names, also when
// the folder and the name hold letters beyond ASCII.
TEST(AlphaListing, ListedNamesOpenTheirFiles)
{
    TempDir dir;
    const fs::path folder = dir.path() / kNameBeyondAscii;
    const fs::path file = folder / fs::path(u8"pal0-\u00e9t\u00e9.dat");
    HUELOOM_SKIP_UNLESS_NARROW_TEXT_CAN_NAME(file);
    fs::create_directory(folder);
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the folder is listed.
    std::ofstream(file) << "palette";
    const AlphaInputFiles files = ListAlphaInputFiles(NarrowPath(folder));
    EXPECT_EQ(files.error, "");
    ASSERT_EQ(files.palettes, std::vector<std::string>{NarrowPath(file.filename())});
    std::uint8_t byte = 0;
    // Reading one byte proves that the name opens the file. The listing returns bare names and the
    // folder has no trailing separator, so one is put between them.
    EXPECT_TRUE(ReadFilePrefix(NarrowPath(folder) + PathSeparator() + files.palettes[0], {&byte, 1}).result);
}

TEST(AlphaListing, AMissingFolderGivesItsReason)
{
    TempDir dir;
    const AlphaInputFiles files = ListAlphaInputFiles(dir.File("none"));
    EXPECT_NE(files.error, "");
    EXPECT_TRUE(files.palettes.empty());
}

// A name that can be paired yields its suffix and logs nothing; a refused one yields nullopt and a
// single log line.
struct PairingCase {
    const char* name;
    std::optional<std::string> suffix;
    std::string logged;
};

TEST(AlphaPairing, SuffixFromTheFirstDashAndNothingThatLeavesTheFolder)
{
    // Starts with the closing quote of the name, so that the rows below can append it to an
    // unfinished "Skipping ..." text.
    const std::string separator = "\": the name must not hold a path separator\n";
    // The suffix runs from the first dash, so "pal0-b-c.dat" gives "-b-c.dat" and not "-c.dat".
    // Both kinds of slash are refused on each platform, before or after the dash, while dots
    // without a slash are accepted.
    const PairingCase cases[] = {
        {"pal0-a.dat", "-a.dat", ""},
        {"pal0-b-c.dat", "-b-c.dat", ""},
        {"pal0-", "-", ""},
        // Dots are part of the name: al0-..dat lies beside pal0-..dat.
        {"pal0-..dat", "-..dat", ""},
        {"pal0-..", "-..", ""},
        {"pal0-...x..dat", "-...x..dat", ""},
        {"pal0a.dat", std::nullopt, "Skipping \"pal0a.dat\": the name has no \"-\" to pair it by\n"},
        {"", std::nullopt, "Skipping \"\": the name has no \"-\" to pair it by\n"},
        {"..", std::nullopt, "Skipping \"..\": the name has no \"-\" to pair it by\n"},
        {"pal0-../x.dat", std::nullopt, "Skipping \"pal0-../x.dat" + separator},
        {"pal0-a/b.dat", std::nullopt, "Skipping \"pal0-a/b.dat" + separator},
        {"pal0-a\\b.dat", std::nullopt, "Skipping \"pal0-a\\b.dat" + separator},
        {"pal0-..\\x.dat", std::nullopt, "Skipping \"pal0-..\\x.dat" + separator},
        {"sub/pal0-a.dat", std::nullopt, "Skipping \"sub/pal0-a.dat" + separator},
    };
    for (const PairingCase& row : cases) {
        SCOPED_TRACE(row.name);
        ScopedLogCapture log;
        EXPECT_EQ(PairingSuffix(row.name), row.suffix);
        EXPECT_EQ(log.Text(), row.logged);
    }
}

// Red equals the index, so all entries of a palette differ and a pixel's colour tells which entry
// drew it. Green shifts by 40 per n, which tells the palettes apart; for n up to 3, as used here,
// it reaches at most 205 and does not wrap.
CPalette PaletteNumber(int n)
{
    CPalette palette;
    for (int i = 0; i < 256; ++i)
        palette.entries[i] = RGB{std::uint8_t(i), std::uint8_t(n * 40 + i / 3), std::uint8_t(255 - i)};
    return palette;
}

// An input and an output folder in a fresh folder.
class AlphaActions : public testing::Test {
protected:
    AlphaActions()
    {
        fs::create_directory(dir_.path() / "in");
        fs::create_directory(dir_.path() / "out");
        // The folders are held without a trailing separator, which is why In and Out insert one.
        folders_ = {dir_.File("in"), dir_.File("out")};
    }

    std::string In(const std::string& name) const { return dir_.File("in") + PathSeparator() + name; }
    std::string Out(const std::string& name) const { return dir_.File("out") + PathSeparator() + name; }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void AddPalette(const std::string& name, int n) { ASSERT_TRUE(WritePaletteFile(PaletteNumber(n), In(name))); }

    // Returns all names in the output folder, so a file that should not have been written makes a
    // comparison fail too.
    std::vector<std::string> OutputFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path() / "out"))
            names.push_back(entry.path().filename().string());
        return Sorted(names);
    }

    // The expected table is built in a separate CAlpha, so it does not depend on what alpha_ holds
    // from earlier calls.
    static std::vector<std::uint8_t> AlphaOf(const CPalette& palette)
    {
        CAlpha alpha;
        alpha.UpdateTable(palette);
        return {alpha.table.begin(), alpha.table.end()};
    }

    TempDir dir_;
    AlphaFolders folders_;
    // Passed to each action of a test and keeps the table it last held, which some tests use to
    // tell the order of work.
    CAlpha alpha_;
};

TEST_F(AlphaActions, GenerateWritesThePairedNameFromThePaletteFile)
{
    const std::pair<const char*, const char*> cases[] = {
        {"pal0-x-1.dat", "al0-x-1.dat"},
        {"pal0-..dat", "al0-..dat"},
#ifndef _WIN32
        // Windows drops the dots that end a name.
        {"pal0-..", "al0-.."},
#endif
    };
    for (const auto& [palette, alpha] : cases) {
        SCOPED_TRACE(palette);
        // The output folder is emptied for each case, so the listing below shows the files of this
        // case alone.
        fs::remove_all(dir_.path() / "out");
        fs::create_directory(dir_.path() / "out");
        AddPalette(palette, 1);
        ScopedLogCapture log;
        // With true a bitmap is written beside the table; the tests that pass false for several
        // files find only the .dat.
        EXPECT_TRUE(GenerateAlphaFromPaletteFile(alpha_, palette, true, folders_));
        EXPECT_EQ(log.Text(), "Alpha::Generate done\n");
        EXPECT_EQ(OutputFiles(), (std::vector<std::string>{alpha, alpha + std::string(".bmp")}));
        EXPECT_EQ(ReadAll(Out(alpha)), AlphaOf(PaletteNumber(1)));
    }
    // "pal0-..", where it is made, is not expected here because it does not end in ".dat".
    EXPECT_EQ(Sorted(ListAlphaInputFiles(dir_.File("in")).palettes),
              (std::vector<std::string>{"pal0-..dat", "pal0-x-1.dat"}))
        << "the palettes stay where they were";
}

TEST_F(AlphaActions, GenerateStopsWhenThePaletteCannotBeLoadedOrTheNameIsUnsafe)
{
    // The folder and both palettes really exist, so the last two cases are refused for their names
    // and not because a file is missing.
    fs::create_directory(dir_.path() / "in" / "pal0-d");
    AddPalette("pal0-d/x.dat", 1);
    AddPalette("palette.dat", 1);
    const std::pair<const char*, std::string> cases[] = {
        {"pal0-missing.dat",
         "Failed to load the color palette, ensure the following file exists:\n    " + In("pal0-missing.dat") + "\n"},
        {"palette.dat", "Skipping \"palette.dat\": the name has no \"-\" to pair it by\n"},
        {"pal0-d/x.dat", "Skipping \"pal0-d/x.dat\": the name must not hold a path separator\n"},
    };
    for (const auto& [name, logged] : cases) {
        SCOPED_TRACE(name);
        ScopedLogCapture log;
        EXPECT_FALSE(GenerateAlphaFromPaletteFile(alpha_, name, true, folders_));
        EXPECT_EQ(log.Text(), logged);
    }
    EXPECT_TRUE(OutputFiles().empty());
}

TEST_F(AlphaActions, ExportDrawsTheAlphaFileThroughItsMatchingPalette)
{
    AddPalette("pal0-7.dat", 2);
    std::vector<std::uint8_t> table(kAlphaBytes);
    // The byte at index i is i * 13 modulo 256. Index 256 * 9 + 5 = 2309 gives 65, so the pixel
    // checked below must have the colour of entry 65 of palette 2: red 65, green 101, blue 190.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::uint8_t(i * 13);
    WriteAll(In("al0-7.dat"), table);
    ScopedLogCapture log;
    EXPECT_TRUE(ExportAlphaFile(alpha_, "al0-7.dat", folders_));
    EXPECT_EQ(log.Text(), "Alpha::Export done\n");
    EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"al0-7.dat.bmp"}));
    const BmpView bitmap(Out("al0-7.dat.bmp"));
    EXPECT_EQ(bitmap.Pixel(5, 9), PaletteNumber(2).entries[table[256 * 9 + 5]]);
    EXPECT_EQ(alpha_.table[100], table[100]) << "the table was loaded into the alpha object";
}

TEST_F(AlphaActions, ExportStopsAtTheFirstFileThatCannotBeRead)
{
    // Each of the two names lacks a different half of its pair: "p" has only the palette and "q"
    // only the alpha table.
    AddPalette("pal0-p.dat", 1);
    WriteAll(In("al0-q.dat"), std::vector<std::uint8_t>(kAlphaBytes, 3));
    const struct {
        const char* name;
        std::string logged;
        std::string failure; // the outcome's line
    } cases[] = {
        {"al0-q.dat",
         "Failed to load the color palette, ensure the following file exists:\n    " + In("pal0-q.dat") + "\n",
         "cannot read the palette " + In("pal0-q.dat") + ": No such file or directory"},
        {"al0-p.dat", "Failed to load the alpha table, ensure the following file exists:\n    al0-p.dat\n",
         "cannot read the alpha table " + In("al0-p.dat") + ": No such file or directory"},
        {"al0", "Skipping \"al0\": the name has no \"-\" to pair it by\n",
         "skipped \"al0\": the name has no \"-\" to pair it by"},
        {"al0-/p.dat", "Skipping \"al0-/p.dat\": the name must not hold a path separator\n",
         "skipped \"al0-/p.dat\": the name must not hold a path separator"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ScopedLogCapture log;
        // The returned failure gives the full path and the system's reason. The log line for a
        // missing alpha table has only the bare name, so the two texts are checked separately.
        EXPECT_EQ(RefusalText(ExportAlphaFile(alpha_, row.name, folders_)), row.failure);
        EXPECT_EQ(log.Text(), row.logged);
    }
    EXPECT_TRUE(OutputFiles().empty());
}

TEST_F(AlphaActions, GenerateAllRunsLastFirstAndGoesOnAfterAFailure)
{
    // Only the middle of the three palettes exists, so a failure comes both before and after the
    // one success.
    AddPalette("pal0-b.dat", 2);
    const std::vector<std::string> names = {"pal0-a.dat", "pal0-b.dat", "pal0-c.dat"};
    ScopedLogCapture log;
    EXPECT_EQ(RefusalText(GenerateAlphaAll(alpha_, names, false, folders_)),
              "could not make 2 of 3 alpha tables; the first: cannot read the palette " + In("pal0-c.dat") +
                  ": No such file or directory")
        << "the first to fail, last first";
    const std::string failed = "Failed to load the color palette, ensure the following file exists:\n    ";
    // The log shows the order c, b, a: the failure of c does not stop b from being made, and a is
    // still tried after it.
    EXPECT_EQ(log.Text(), failed + In("pal0-c.dat") + "\nAlpha::Generate done\n" + failed + In("pal0-a.dat") + "\n");
    EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"al0-b.dat"}));
    EXPECT_EQ(ReadAll(Out("al0-b.dat")), AlphaOf(PaletteNumber(2)));
}

TEST_F(AlphaActions, AllWithEveryItemDoneSucceedsAndAnEmptyListDoesNothing)
{
    AddPalette("pal0-1.dat", 1);
    AddPalette("pal0-2.dat", 2);
    ScopedLogCapture log;
    EXPECT_TRUE(GenerateAlphaAll(alpha_, {"pal0-1.dat", "pal0-2.dat"}, false, folders_));
    EXPECT_EQ(ReadAll(Out("al0-1.dat")), AlphaOf(PaletteNumber(1)));
    // alpha_ keeps the table of the item done last. Matching the first palette's table therefore
    // shows that the list ran from its end.
    CAlpha first;
    first.UpdateTable(PaletteNumber(1));
    EXPECT_EQ(alpha_.table, first.table) << "the first item is done last";

    log.Clear();
    // An empty list counts as success and leaves the log empty, without even a "done" line.
    EXPECT_TRUE(GenerateAlphaAll(alpha_, {}, false, folders_));
    EXPECT_TRUE(ExportAlphaAll(alpha_, {}, folders_));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(AlphaActions, ExportAllRunsLastFirst)
{
    AddPalette("pal0-1.dat", 1);
    AddPalette("pal0-2.dat", 2);
    // Each table is filled with its own number, so the single byte checked at the end tells which
    // file was loaded last.
    WriteAll(In("al0-1.dat"), std::vector<std::uint8_t>(kAlphaBytes, 1));
    WriteAll(In("al0-2.dat"), std::vector<std::uint8_t>(kAlphaBytes, 2));
    ScopedLogCapture log;
    EXPECT_TRUE(ExportAlphaAll(alpha_, {"al0-1.dat", "al0-2.dat"}, folders_));
    EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"al0-1.dat.bmp", "al0-2.dat.bmp"}));
    EXPECT_EQ(alpha_.table[0], 1) << "the first item is done last";
}

TEST_F(AlphaActions, WindowFoldersAreTheWorkFoldersOfTheCurrentDirectory)
{
    fs::create_directory(dir_.path() / "input-files");
    fs::create_directory(dir_.path() / "output-files");
    // Relative paths depend on the current directory, so it is switched only after the two work
    // folders have been made inside the temporary one.
    ScopedCurrentDir cwd(dir_.path());
    ASSERT_TRUE(WritePaletteFile(PaletteNumber(3), "input-files/pal0-w.dat"));
    ScopedLogCapture log;
    // No folders are passed, so the defaults apply, and the files read and written show that these
    // are input-files and output-files under the current directory.
    EXPECT_TRUE(GenerateAlphaFromPaletteFile(alpha_, "pal0-w.dat", false));
    EXPECT_EQ(ReadAll("output-files/al0-w.dat"), AlphaOf(PaletteNumber(3)));
    const AlphaFolders window = WindowAlphaFolders();
    EXPECT_EQ(window.input, GetCurrentDir() + "input-files");
    EXPECT_EQ(window.output, GetCurrentDir() + "output-files");
}

// replaced counts the leading colour bytes the preset should overwrite; warned says whether its
// size should be remarked on in the log.
struct PresetCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::size_t replaced;
    bool warned;
};

TEST(AlphaPreset, ReplacesTheBytesItHoldsAndNamesWrongSizes)
{
    // 51 bytes are 17 colours of three bytes. The values fall from 255 to 205, so each byte
    // differs from its neighbours and a shifted copy would be noticed.
    std::vector<std::uint8_t> full(51);
    for (std::size_t i = 0; i < full.size(); ++i)
        full[i] = std::uint8_t(255 - i);
    std::vector<std::uint8_t> longer = full;
    longer.push_back(9);
    const PresetCase cases[] = {
        {"a 3-byte preset changes colour 1 only", {1, 2, 3}, 3, true},
        {"a 0-byte preset changes nothing", {}, 0, true},
        {"all 51 bytes, colour 17 too", full, 51, false},
        {"bytes after the 51st are ignored", longer, 51, true},
    };
    TempDir dir;
    for (const PresetCase& row : cases) {
        SCOPED_TRACE(row.name);
        ScopedAlphaColours restore;
        // A copy of the global colours taken before the load; the bytes past the preset's end are
        // compared with it.
        const auto before = alpha_table_colours;
        WriteAll(dir.File("p.rgb"), row.bytes);
        ScopedLogCapture log;
        // A preset of the wrong size still loads and returns true, with a warning in the log. Only
        // the missing file below gives false.
        ASSERT_TRUE(LoadAlphaPreset(dir.File("p.rgb")));
        for (std::size_t i = 0; i < kAlphaColourBytes; ++i)
            EXPECT_EQ(alpha_table_colours[i], i < row.replaced ? row.bytes[i] : before[i]) << "byte " << i;
        EXPECT_EQ(log.Text().empty(), !row.warned) << log.Text();
    }
    ScopedAlphaColours restore;
    // A preset that cannot be opened must leave the colours as they were.
    const auto before = alpha_table_colours;
    EXPECT_FALSE(LoadAlphaPreset(dir.File("none.rgb")));
    EXPECT_EQ(alpha_table_colours, before);
}

TEST(AlphaPreset, SavesAllFiftyOneBytes)
{
    ScopedAlphaColours restore;
    // The values run from 200 to 250, so they fit a byte and are all different, and a missing or
    // misplaced byte would show in the file.
    for (std::size_t i = 0; i < kAlphaColourBytes; ++i)
        alpha_table_colours[i] = std::uint8_t(200 + i);
    TempDir dir;
    ScopedLogCapture log;
    ASSERT_TRUE(SaveAlphaPreset(dir.File("p.rgb")));
    EXPECT_EQ(ReadAll(dir.File("p.rgb")),
              std::vector<std::uint8_t>(alpha_table_colours.begin(), alpha_table_colours.end()));
    EXPECT_EQ(log.Text(), "");
}

TEST(AlphaPreset, APresetThatCannotBeWrittenOrOpenedIsNamedInTheLog)
{
    ScopedAlphaColours restore;
    TempDir dir;
    // A directory under the preset's name gives a path that exists but can be neither read nor
    // written as a file.
    fs::create_directory(dir.path() / "folder.rgb");
    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } rows[] = {
        {"a missing folder", dir.File("none/p.rgb"), "No such file or directory"},
        {"a directory", dir.File("folder.rgb"), "Is a directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto before = alpha_table_colours;
        ScopedLogCapture log;
        EXPECT_FALSE(SaveAlphaPreset(row.path));
        // rfind with start 0 finds the text only at the very beginning, so this checks the prefix
        // and leaves the system's reason open.
        EXPECT_EQ(log.Text().rfind("Could not write " + row.path + ": ", 0), 0u) << log.Text();
        // The message from saving has to go first, because the next check compares the whole log.
        log.Clear();
        EXPECT_FALSE(LoadAlphaPresetOrLog(row.path));
        EXPECT_EQ(log.Text(), "Could not open " + row.path + ": " + row.reason + "\n");
        EXPECT_EQ(alpha_table_colours, before);
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder.rgb")) << "a folder is never replaced";
    ScopedLogCapture log;
    // Unlike LoadAlphaPresetOrLog above, the plain load reports the failure by its return value
    // alone.
    EXPECT_FALSE(LoadAlphaPreset(dir.File("none.rgb")));
    EXPECT_EQ(log.Text(), "") << "the command line reports it itself";
}

TEST(AlphaPreset, LoadOrLogReadsAPresetAsLoadDoes)
{
    ScopedAlphaColours restore;
    TempDir dir;
    // Two bytes are enough to show both effects: the leading colour bytes are replaced, and the
    // warning gives the actual length beside the expected 51.
    WriteAll(dir.File("p.rgb"), {7, 8});
    ScopedLogCapture log;
    EXPECT_TRUE(LoadAlphaPresetOrLog(dir.File("p.rgb")));
    EXPECT_EQ(alpha_table_colours[0], 7);
    EXPECT_EQ(alpha_table_colours[1], 8);
    EXPECT_EQ(log.Text(), "Warning: " + dir.File("p.rgb") + " is 2 bytes long, expected 51.\n");
}

} // namespace
