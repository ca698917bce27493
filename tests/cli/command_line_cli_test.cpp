/*
 * Runs hueloom-cli on good and bad argument lists and compares its exit status, both output
 * streams and the files left behind. The fixture writes a palette, pal.dat, into a temporary
 * folder and hands that folder to RunCli, so bare file names in the arguments mean files in it.
 * Some tests walk fixed tables of calls; others read the usage lines that --help prints and build
 * their calls from them, so a newly listed command is covered without a new row. Status 2 marks a
 * wrong command line, 1 a failed write, and 0 success or help.
 */
#include "help_listing.h"
#include "palette/palette.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

// How hueloom-cli takes its words: what is a usage error, what asks for
// help, and the forms it accepts.

namespace {

namespace fs = std::filesystem;

// Googletest builds a new fixture object for each test, so a test starts with pal.dat and no files
// from another test. The rows of a table inside one test do share the folder.
class CommandLineCli : public testing::Test {
protected:
    CommandLineCli()
    {
        CPalette palette;
        // Entry 200, for example, becomes (200, 100, 55). The casts spell out the narrowing from
        // int, which a braced list would otherwise reject.
        for (int i = 0; i < 256; ++i)
            palette.entries[i] = RGB{std::uint8_t(i), std::uint8_t(i / 2), std::uint8_t(255 - i)};
        // ASSERT_TRUE cannot stand in a constructor because it returns from the function. A
        // failure here is recorded and the test body still runs.
        EXPECT_TRUE(WritePaletteFile(palette, dir_.File("pal.dat")));
    }

    TempDir dir_;
};

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    // The expected message without the program name in front and the line break at the end; the
    // loop adds both.
    const char* err;
};

// The whole of standard error is compared, which proves both the wording and that nothing else was
// printed. Standard output has to stay empty as well.
TEST_F(CommandLineCli, UsageErrorsExitWithStatus2AndOneLineBeforeAnythingIsWritten)
{
    // Rows that name an output use x.dat, y.dat or x.bmp, because those are the names the loop
    // looks for afterwards. A row with another output name would need its own check there, or a
    // file written by mistake would go unnoticed.
    const UsageCase cases[] = {
        {"empty output path",
         {"generate", "fade", "--palette", "pal.dat", "-o", ""},
         "-o takes a path, not an empty text; see hueloom-cli generate fade --help"},
        {"empty input path",
         {"export", "palette", "--palette", "", "-o", "x.bmp"},
         "--palette takes a path, not an empty text; see hueloom-cli export palette --help"},
        {"--version with a word", {"--version", "extra"}, "unknown command 'extra'; see hueloom-cli --help"},
        {"--version with a command",
         {"--version", "generate", "fade", "--palette", "pal.dat", "-o", "x.dat"},
         "--version takes nothing else; see hueloom-cli --help"},
        {"--help with a word", {"--help", "foo"}, "unknown command 'foo'; see hueloom-cli --help"},
        {"a command's --help with a word",
         {"generate", "fade", "--help", "foo"},
         "unknown option or argument 'foo'; see hueloom-cli generate fade --help"},
        {"repeated option",
         {"generate", "fade", "--palette", "pal.dat", "-o", "x.dat", "-o", "y.dat"},
         "option -o is given more than once; see hueloom-cli generate fade --help"},
        {"repeated option in both forms",
         {"generate", "fade", "--palette=pal.dat", "--palette", "pal.dat", "-o", "x.dat"},
         "option --palette is given more than once; see hueloom-cli generate fade --help"},
        {"repeated flag",
         {"generate", "alpha", "--palette", "pal.dat", "--bitmap", "--bitmap", "-o", "x.dat"},
         "option --bitmap is given more than once; see hueloom-cli generate alpha --help"},
        {"flag with a value",
         {"generate", "alpha", "--palette", "pal.dat", "--bitmap=no", "-o", "x.dat"},
         "--bitmap takes no value; see hueloom-cli generate alpha --help"},
        {"unknown command of a group",
         {"generate", "foo", "--palette", "pal.dat", "-o", "x.dat"},
         "unknown command 'generate foo'; see hueloom-cli generate --help"},
        {"group without a command", {"export"}, "export needs a command; see hueloom-cli export --help"},
        {"a second command",
         {"generate", "fade", "ghost", "--palette", "pal.dat", "-o", "x.dat"},
         "unknown option or argument 'ghost'; see hueloom-cli generate fade --help"},
        {"a word before the command",
         {"now", "generate", "fade", "--palette", "pal.dat", "-o", "x.dat"},
         "unknown command 'now'; see hueloom-cli --help"},
        {"value missing at the end",
         {"generate", "fade", "--palette", "pal.dat", "-o"},
         "option -o needs a value; see hueloom-cli generate fade --help"},
        {"output without the palette it goes with",
         {"import", "sky", "--image", "sky.bmp", "-o", "x.dat"},
         "-o and --palette go together; see hueloom-cli import sky --help"},
        {"opacity in another base",
         {"generate", "ghost", "--palette", "pal.dat", "--opacity", "0x10", "-o", "x.dat"},
         "--opacity takes a whole number from 0 to 100, not '0x10'; see hueloom-cli generate ghost --help"},
        // An empty "=" value is empty: the next word stays a word of its own.
        {"empty value after '=' before a file",
         {"generate", "fade", "--palette=", "pal.dat", "-o", "x.dat"},
         "--palette needs a file, not an empty text after '='; see hueloom-cli generate fade --help"},
        {"empty value after '=' before a number",
         {"generate", "ghost", "--palette", "pal.dat", "--opacity=", "50", "-o", "x.dat"},
         "--opacity needs a whole number from 0 to 100, not an empty text after '='; see hueloom-cli generate ghost "
         "--help"},
        {"empty value after '=' before a folder",
         {"alpha-all", "--out=", "x.dat"},
         "--out needs a folder, not an empty text after '='; see hueloom-cli alpha-all --help"},
        {"empty value after '=' at the end",
         {"generate", "fade", "--palette", "pal.dat", "-o="},
         "-o needs a file, not an empty text after '='; see hueloom-cli generate fade --help"},
        {"an option where a value belongs",
         {"generate", "fade", "--palette", "-o", "-o", "x.dat"},
         "--palette needs a file, not the option -o; see hueloom-cli generate fade --help"},
        {"an option with a value where a value belongs",
         {"generate", "fade", "--palette", "--palette=pal.dat", "-o", "x.dat"},
         "--palette needs a file, not the option --palette; see hueloom-cli generate fade --help"},
        {"--help where a value belongs",
         {"generate", "fade", "--palette", "pal.dat", "-o", "--help"},
         "-o needs a file, not the option --help; see hueloom-cli generate fade --help"},
        {"flag given true",
         {"generate", "alpha", "--palette", "pal.dat", "--bitmap=true", "-o", "x.dat"},
         "--bitmap takes no value; see hueloom-cli generate alpha --help"},
        {"flag given an empty value",
         {"generate", "alpha", "--palette", "pal.dat", "--bitmap=", "-o", "x.dat"},
         "--bitmap takes no value; see hueloom-cli generate alpha --help"},
        {"--help given a value", {"--help=x"}, "--help takes no value; see hueloom-cli --help"},
        {"a group's --help given a value",
         {"generate", "--help=x"},
         "--help takes no value; see hueloom-cli generate --help"},
        {"--version given a value", {"--version=1"}, "--version takes no value; see hueloom-cli --help"},
        // Control characters are shown, not obeyed, so the error is one line.
        {"a word with an escape sequence",
         {"generate", "fade", "\x1b[2J", "--palette", "pal.dat", "-o", "x.dat"},
         "unknown option or argument '\\x1b[2J'; see hueloom-cli generate fade --help"},
    };
    for (const UsageCase& row : cases) {
        // The checks in the loop do not stop the test, so several rows can fail in one run; the
        // trace tells which row a failure belongs to.
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, dir_.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("hueloom-cli: ") + row.err + "\n");
        // The folder is not emptied between rows, so a file written by one row makes the later
        // rows fail here too. The first failing row is the one to look at.
        EXPECT_FALSE(fs::exists(dir_.path() / "x.dat"));
        EXPECT_FALSE(fs::exists(dir_.path() / "y.dat"));
        EXPECT_FALSE(fs::exists(dir_.path() / "x.bmp"));
    }
}

struct ValueFormCase {
    const char* name;
    std::vector<std::string> args;
    // Name of the file the call has to create, relative to the test's folder.
    const char* written;
};

// The counterpart of the usage errors: values that look odd but are valid. A next word is refused
// as a value when it is an option of the command, such as --help, but --x is taken as a file name
// because generate ghost has no such option.
TEST_F(CommandLineCli, TakesAValueAfterAnEqualsSignOrAsTheNextWord)
{
    // Two rows read a palette from a file that is really called "-o", so it has to exist before
    // the loop starts.
    fs::copy_file(dir_.path() / "pal.dat", dir_.path() / "-o");
    // The first '=' ends the option's name and the rest is the value as it stands: "-o==g.dat"
    // writes a file called "=g.dat". After '=', or with "./" in front, even the name of a real
    // option passes as a path.
    const ValueFormCase cases[] = {
        {"every value after '='", {"generate", "ghost", "--palette=pal.dat", "--opacity=40", "-o=g.dat"}, "g.dat"},
        {"a value that begins with '=' after '='",
         {"generate", "ghost", "--palette", "pal.dat", "-o==g.dat"},
         "=g.dat"},
        {"a file named like an option, after '='", {"generate", "ghost", "--palette=-o", "-o", "h.dat"}, "h.dat"},
        {"a file named like an option, as a path", {"generate", "ghost", "--palette", "./-o", "-o", "i.dat"}, "i.dat"},
        {"a value that is no option of the command", {"generate", "ghost", "--palette", "pal.dat", "-o", "--x"}, "--x"},
    };
    for (const ValueFormCase& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, dir_.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "Generated Ghost\n");
        // Each row writes a different name, so a file left by an earlier row cannot satisfy this
        // check.
        EXPECT_TRUE(fs::exists(dir_.path() / row.written));
    }
}

// The options of a usage line ("--palette PAL [--opacity N] -o OUT"), each
// with its placeholder, empty for a flag.
std::vector<std::pair<std::string, std::string>> UsageOptions(const std::string& usage)
{
    std::vector<std::string> words;
    std::istringstream split(usage);
    for (std::string word; split >> word;) {
        // Brackets mark optional parts and touch the words: "[--opacity" and "N]" become
        // "--opacity" and "N". Without this step an optional option would not begin with '-' and
        // would be passed over below.
        word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c == '[' || c == ']'; }), word.end());
        words.push_back(word);
    }
    std::vector<std::pair<std::string, std::string>> options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Passes over the command's own words and the placeholders, which have no leading dash.
        if (words[i][0] != '-')
            continue;
        // An option takes a value when a word without a dash follows it. In "[--reduce] [--dither
        // LEVEL]", --reduce is a flag and --dither takes LEVEL. The index test comes first because
        // a flag can be the last word. This relies on usage lines that put no plain word after a
        // flag.
        const bool takesValue = i + 1 < words.size() && words[i + 1][0] != '-';
        options.emplace_back(words[i], takesValue ? words[i + 1] : "");
    }
    return options;
}

// One wrong call and the two ends of its error line. The text between them, such as "a file" or "a
// whole number from 0 to 100", differs between options and is left unchecked. For a flag, errStart
// holds the complete line and errEnd is empty.
struct MisgivenValueRow {
    std::vector<std::string> args;
    std::string errStart;
    std::string errEnd;
};

// Every option of every command, each way CLI11 would take a value it must
// not: an empty "=" value, another option where the value belongs, a flag
// (--help too) given a value.
std::vector<MisgivenValueRow> MisgivenValueRows(const std::string& usage)
{
    const std::vector<std::string> command = CommandWords(usage);
    // Grows into the end of the error line, for example "; see hueloom-cli generate fade --help"
    // and a line break.
    std::string hint = "; see hueloom-cli";
    for (const std::string& word : command)
        hint += " " + word;
    hint += " --help\n";
    // Puts the command in front of the given words. The parameter is a copy, so it can be changed
    // and returned.
    const auto with = [&command](std::vector<std::string> words) {
        words.insert(words.begin(), command.begin(), command.end());
        return words;
    };
    std::vector<std::pair<std::string, std::string>> options = UsageOptions(usage);
    // The usage lines do not have to list --help, so it is added by hand as a flag. It also
    // guarantees a second entry, which the choice of another option below needs when a command has
    // a single option of its own.
    options.emplace_back("--help", "");
    std::vector<MisgivenValueRow> rows;
    for (const auto& [option, placeholder] : options) {
        const std::string start = "hueloom-cli: " + option;
        if (placeholder.empty()) {
            // For --bitmap this calls "generate alpha --bitmap=true". Required options are left
            // out on purpose of none of the rows: the misused value has to be reported ahead of
            // them.
            rows.push_back({with({option + "=true"}), start + " takes no value" + hint, ""});
            continue;
        }
        // The word x.dat follows the empty value to show that it is not pulled in as the value
        // instead.
        rows.push_back({with({option + "=", "x.dat"}), start + " needs ", ", not an empty text after '='" + hint});
        // Takes the first option, or the last when the first is the one being tested, so an option
        // is not paired with itself. With --palette, -o and --help, the row for --palette uses
        // --help and the row for -o uses --palette.
        const std::string other = options.front().first == option ? options.back().first : options.front().first;
        rows.push_back({with({option, other, "x.dat"}), start + " needs ", ", not the option " + other + hint});
    }
    return rows;
}

// Builds its calls from the program's own help text, so the rows follow the commands and options
// that this build lists.
TEST_F(CommandLineCli, NoCommandTakesAnEmptyValueAnOptionAsAValueOrAValueForAFlag)
{
    const CliRun help = RunCli({"--help"}, dir_.path());
    // Without the help text there would be no usage lines, and the loops would pass without
    // checking a call.
    ASSERT_EQ(help.exitCode, 0);
    for (const std::string& usage : ListedUsageLines(help.out)) {
        for (const MisgivenValueRow& row : MisgivenValueRows(usage)) {
            // The call is written out in full for the trace, because these rows have no names.
            std::string call;
            for (const std::string& word : row.args)
                call += " " + word;
            SCOPED_TRACE("hueloom-cli" + call);
            const CliRun run = RunCli(row.args, dir_.path());
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, "");
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the error begins with errStart.
            EXPECT_EQ(run.err.rfind(row.errStart, 0), 0u) << run.err;
            EXPECT_GE(run.err.size(), row.errEnd.size());
            // Compares the tail of the error. The smaller of the two lengths keeps the start
            // position from wrapping below zero when the error is shorter than errEnd; the whole
            // error is compared then. With an empty errEnd the tail is empty too and matches.
            EXPECT_EQ(run.err.substr(run.err.size() - std::min(run.err.size(), row.errEnd.size())), row.errEnd);
            EXPECT_FALSE(fs::exists(dir_.path() / "x.dat"));
        }
    }
}

struct EscapedPathCase {
    const char* name;
    std::string out; // the path given to -o, in a folder that does not exist
    // The same path as the error line has to print it.
    std::string shown;
};

// These are well-formed calls that fail at writing, so the status is 1, not 2.
TEST_F(CommandLineCli, AControlCharacterInANameIsShownEscapedSoTheErrorStaysOneLine)
{
    // A line break is shown as \n, the other control characters byte by byte in hex, so the two
    // bytes of the C1 character give two escapes. A hex escape in a C++ literal runs on through
    // following hex digits, so the text after one has to begin with another character, as "where"
    // and "[" do.
    const EscapedPathCase cases[] = {
        {"a line break", "no\nwhere/x.dat", "no\\nwhere/x.dat"},
        {"a carriage return and a tab", "no\r\twhere/x.dat", "no\\x0d\\x09where/x.dat"},
        {"an escape sequence", "no\x1b[2Jwhere/x.dat", "no\\x1b[2Jwhere/x.dat"},
        {"delete", "no\x7fwhere/x.dat", "no\\x7fwhere/x.dat"},
        {"a C1 next line in UTF-8", "no\xc2\x85where/x.dat", "no\\xc2\\x85where/x.dat"},
        {"letters beyond ASCII stay as they are", "n\xc3\xb6where/x.dat", "n\xc3\xb6where/x.dat"},
    };
    for (const EscapedPathCase& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli({"generate", "fade", "--palette", "pal.dat", "-o", row.out}, dir_.path());
        EXPECT_EQ(run.exitCode, 1);
        // The reason is the system's (Windows calls such a name invalid);
        // the name is shown escaped and the line is one line.
        const std::string start = "hueloom-cli: could not write " + row.shown + ": ";
        // Taking a part of the error that is longer than the error itself is allowed, so a short
        // message fails the comparison instead of throwing.
        EXPECT_EQ(run.err.substr(0, start.size()), start) << run.err;
        // A single line break in the whole output shows that the one inside the path was not
        // printed raw.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

struct HelpCase {
    const char* name;
    std::vector<std::string> args;
    const char* start; // the help's first lines
};

// Help wins over running the command, even when the call is otherwise complete, and over the check
// for missing options, as the row for everything shows.
TEST_F(CommandLineCli, HelpIsPrintedWhereverItIsAskedForAndRunsNothing)
{
    const HelpCase cases[] = {
        {"after the options",
         {"generate", "fade", "--palette", "pal.dat", "-o", "x.dat", "--help"},
         "Usage: hueloom-cli generate fade --palette PAL -o OUT\n"},
        {"before the command",
         {"--help", "generate", "fade"},
         "Usage: hueloom-cli generate fade --palette PAL -o OUT\n"},
        {"of a group",
         {"generate", "--help"},
         "Usage: hueloom-cli generate COMMAND [OPTIONS]\n       hueloom-cli generate COMMAND --help\n"},
        {"without a required option",
         {"everything", "--help"},
         "Usage: hueloom-cli everything --palette PAL --index I "},
    };
    for (const HelpCase& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, dir_.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // Only the beginning is compared, so a row may stop partway through a line, as the last
        // one does before the optional parts.
        EXPECT_EQ(run.out.rfind(row.start, 0), 0u) << run.out;
        EXPECT_FALSE(fs::exists(dir_.path() / "x.dat"));
    }
}

TEST_F(CommandLineCli, GroupHelpListsOnlyItsOwnCommands)
{
    const CliRun run = RunCli({"import", "--help"}, dir_.path());
    // Where the reduction is built, its options end the line.
    const std::string reduction = R"(( \[--reduce\] \[--dither LEVEL\])?)";
    // The pattern begins and ends with a line break, so the listed line has to match as a whole.
    // The optional group lets it match builds with and without the reduction.
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\n  import bigfade --image IMG \[--palette PAL -o NEWPAL\])" + reduction + "\n")))
        << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\n  import sky --image IMG \[--palette PAL -o NEWPAL\])" + reduction + "\n")))
        << run.out;
    EXPECT_EQ(run.out.find("generate"), std::string::npos) << run.out;
}

TEST_F(CommandLineCli, EveryListedCommandHasItsOwnHelpWithTheSameUsageLine)
{
    const CliRun help = RunCli({"--help"}, dir_.path());
    ASSERT_EQ(help.exitCode, 0);
    const std::vector<std::string> usages = ListedUsageLines(help.out);
    // Guards the loop below, which by itself would also pass with too few usage lines.
    EXPECT_EQ(usages.size(), ExpectedCommandCount(usages)) << help.out;
    for (const std::string& usage : usages) {
        SCOPED_TRACE(usage);
        // From "generate fade --palette PAL -o OUT" the call becomes "generate fade --help".
        std::vector<std::string> args = CommandWords(usage);
        args.push_back("--help");
        const CliRun run = RunCli(args, dir_.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The first line of the command's help has to repeat the listed line word for word,
        // optional parts included.
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Usage: hueloom-cli " + usage);
    }
}

} // namespace
