/*
 * Tests the palette commands of the program by running them in a temporary directory and checking
 * exit codes, printed text and written bytes. The export is compared with what CPalette::Export
 * writes for the same file, and the generated palette with bytes worked out in the test. A table
 * of bad calls covers failures while reading or writing, which exit with 1, and usage errors,
 * which exit with 2.
 */
#include "palette/palette.h"

#include "base/log.h"
#include "base/version.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Entry 100, for example, becomes (100, 50, 155). Red equals the index, so no two entries are
// alike and a shifted or swapped entry changes the bytes.
void WriteSamplePalette(const std::string& path)
{
    CPalette palette;
    for (int i = 0; i < 256; ++i)
        palette.entries[i] = RGB{std::uint8_t(i), std::uint8_t(i / 2), std::uint8_t(255 - i)};
    ASSERT_TRUE(WritePaletteFile(palette, path));
}

TEST(PaletteCli, ExportPaletteWritesTheSameBytesAsThePaletteExport)
{
    TempDir dir;
    WriteSamplePalette(dir.File("pal.dat"));
    const CliRun run = RunCli({"export", "palette", "--palette", "pal.dat", "-o", "picture.bmp"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Exported palette to picture.bmp\n");
    EXPECT_EQ(run.err, "");

    CPalette palette;
    ScopedLogCapture log;
    ASSERT_TRUE(palette.Load(dir.File("pal.dat")));
    // Export takes no path, and the comparison looks for pal.bmp in dir, so the working directory
    // has to be switched before the call.
    ScopedCurrentDir cwd(dir.path());
    ASSERT_TRUE(palette.Export());
    EXPECT_EQ(ReadAll(dir.File("picture.bmp")), ReadAll(dir.File("pal.bmp")));
}

TEST(PaletteCli, GeneratePaletteRewritesTheFileWithZeroFourthBytes)
{
    TempDir dir;
    // The fill is not zero, so a fourth byte that was left alone would show. Bytes 3, 7 and so on
    // up to 1023 must be cleared and the other 768 kept.
    std::vector<std::uint8_t> input(1024, 0xEE);
    WriteAll(dir.File("in.dat"), input);
    const CliRun run = RunCli({"generate", "palette", "--palette", "in.dat", "-o", "out.dat"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Generated Palette.\n");
    std::vector<std::uint8_t> expected(1024, 0xEE);
    for (int i = 0; i < 256; ++i)
        expected[4 * i + 3] = 0;
    EXPECT_EQ(ReadAll(dir.File("out.dat")), expected);
}

struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* errStart;
};

TEST(PaletteCli, FailuresAndUsageErrors)
{
    // Where none.dat is named and an option is missing too, exit code 2 instead of 1 shows that
    // the options are checked before the palette is opened.
    const FailureCase cases[] = {
        {"missing palette file",
         {"export", "palette", "--palette", "none.dat", "-o", "x.bmp"},
         1,
         "hueloom-cli: cannot read the palette none.dat"},
        {"unwritable output",
         {"generate", "palette", "--palette", "pal.dat", "-o", "no/such/x.dat"},
         1,
         "hueloom-cli: could not write no/such/x.dat"},
        {"missing option", {"generate", "palette", "--palette", "pal.dat"}, 2, "hueloom-cli: missing option -o"},
        {"unknown option",
         {"export", "palette", "--palette", "pal.dat", "-o", "x.bmp", "--fast"},
         2,
         "hueloom-cli: unknown option or argument '--fast'"},
        {"option without value", {"export", "palette", "--palette"}, 2, "hueloom-cli: option --palette needs a value"},
        {"unknown command", {"frobnicate"}, 2, "hueloom-cli: unknown command 'frobnicate'"},
        {"no command", {}, 2, "hueloom-cli: no command given"},
        {"missing option is found before any file is read",
         {"generate", "palette", "--palette", "none.dat"},
         2,
         "hueloom-cli: missing option -o"},
        {"optional options are not required",
         {"generate", "ghost", "--palette", "pal.dat"},
         2,
         "hueloom-cli: missing option -o"},
        {"every required option is checked",
         {"export", "fade", "--palette", "none.dat", "-o", "x.bmp"},
         2,
         "hueloom-cli: missing option --table"},
    };
    TempDir dir;
    // Rows that name pal.dat need it to exist, so that they fail for the reason they give;
    // none.dat is never written.
    WriteSamplePalette(dir.File("pal.dat"));
    for (const FailureCase& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, dir.path());
        EXPECT_EQ(run.exitCode, row.exitCode);
        // Compares just the start of the message, so the text after it may change freely.
        EXPECT_EQ(run.err.rfind(row.errStart, 0), 0u) << run.err;
    }
    // Checked once after the loop, as no row may leave this file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.bmp")));
}

TEST(PaletteCli, VersionAndHelp)
{
    TempDir dir;
    const CliRun version = RunCli({"--version"}, dir.path());
    EXPECT_EQ(version.exitCode, 0);
    std::string expected = "Hueloom ";
    expected.append(kHueloomVersion).append(" @ ").append(BuildStamp()).append("\n");
    EXPECT_EQ(version.out, expected);

    const CliRun help = RunCli({"--help"}, dir.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("export palette --palette PAL -o OUT.bmp"), std::string::npos) << help.out;

    const CliRun commandHelp = RunCli({"generate", "palette", "--help"}, dir.path());
    EXPECT_EQ(commandHelp.exitCode, 0);
    // Position 0 requires the usage line to come first in the command's help.
    EXPECT_EQ(commandHelp.out.rfind("Usage: hueloom-cli generate palette --palette PAL -o OUT\n", 0), 0u);
}

} // namespace
