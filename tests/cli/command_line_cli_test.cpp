#include "help_listing.h"
#include "palette/palette.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

// How hueloom-cli takes its words: what is a usage error, what asks for
// help, and the forms it accepts.

namespace {

namespace fs = std::filesystem;

class CommandLineCli : public testing::Test {
protected:
    CommandLineCli()
    {
        CPalette palette;
        for (int i = 0; i < 256; ++i)
            palette.entries[i] = RGB{std::uint8_t(i), std::uint8_t(i / 2), std::uint8_t(255 - i)};
        EXPECT_TRUE(WritePaletteFile(palette, dir_.File("pal.dat")));
    }

    TempDir dir_;
};

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* err;
};

TEST_F(CommandLineCli, UsageErrorsExitWithStatus2AndOneLineBeforeAnythingIsWritten)
{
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
    };
    for (const UsageCase& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, dir_.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("hueloom-cli: ") + row.err + "\n");
        EXPECT_FALSE(fs::exists(dir_.path() / "x.dat"));
        EXPECT_FALSE(fs::exists(dir_.path() / "y.dat"));
        EXPECT_FALSE(fs::exists(dir_.path() / "x.bmp"));
    }
}

TEST_F(CommandLineCli, TakesAValueAfterAnEqualsSign)
{
    const CliRun run = RunCli({"generate", "ghost", "--palette=pal.dat", "--opacity=40", "-o", "g.dat"}, dir_.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Generated Ghost\n");
}

struct HelpCase {
    const char* name;
    std::vector<std::string> args;
    const char* start; // the help's first lines
};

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
        EXPECT_EQ(run.out.rfind(row.start, 0), 0u) << run.out;
        EXPECT_FALSE(fs::exists(dir_.path() / "x.dat"));
    }
}

TEST_F(CommandLineCli, GroupHelpListsOnlyItsOwnCommands)
{
    const CliRun run = RunCli({"import", "--help"}, dir_.path());
    EXPECT_NE(run.out.find("\n  import bigfade --image IMG [--palette PAL -o NEWPAL]\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n  import sky --image IMG [--palette PAL -o NEWPAL]\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("generate"), std::string::npos) << run.out;
}

TEST_F(CommandLineCli, EveryListedCommandHasItsOwnHelpWithTheSameUsageLine)
{
    const CliRun help = RunCli({"--help"}, dir_.path());
    ASSERT_EQ(help.exitCode, 0);
    const std::vector<std::string> usages = ListedUsageLines(help.out);
    EXPECT_EQ(usages.size(), ExpectedCommandCount(usages)) << help.out;
    for (const std::string& usage : usages) {
        SCOPED_TRACE(usage);
        std::vector<std::string> args = CommandWords(usage);
        args.push_back("--help");
        const CliRun run = RunCli(args, dir_.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Usage: hueloom-cli " + usage);
    }
}

} // namespace
