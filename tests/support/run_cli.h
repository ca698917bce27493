#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct CliRun {
    int exitCode = -1;
    std::string out; // standard output
    std::string err; // standard error
};

// Runs a program with args in folder and collects what it printed. On
// Windows the program is started with CreateProcessW; a binary given as a
// path with "/" works too.
CliRun RunCliBinary(const std::string& binary, const std::vector<std::string>& args,
                    const std::filesystem::path& folder);

// The real hueloom-cli, for test programs that define HUELOOM_CLI_PATH.
#ifdef HUELOOM_CLI_PATH
inline CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& folder)
{
    return RunCliBinary(HUELOOM_CLI_PATH, args, folder);
}
#endif

// Whether that hueloom-cli was built with Qt, which reads the formats other
// than BMP.
#ifdef HUELOOM_CLI_READS_OTHER_FORMATS
inline constexpr bool kCliReadsOtherFormats = HUELOOM_CLI_READS_OTHER_FORMATS;
#endif
