#include "base/platform.h"
#include "base/version.h"
#include "cli/command.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

CommandList AllCommands()
{
    CommandList commands;
    AddPaletteCommands(commands);
    AddTableCommands(commands);
    AddImageCommands(commands);
    AddDecodeCommand(commands);
    return commands;
}

void PrintUsage(const CommandList& commands)
{
    std::printf("Usage: hueloom-cli COMMAND [OPTIONS]\n"
                "       hueloom-cli COMMAND --help | --help | --version\n\nCommands:\n");
    for (const Command& command : commands)
        std::printf("  %s %s\n      %s\n", command.name.c_str(), command.synopsis.c_str(), command.summary.c_str());
}

// The command named by the first one or two words, longest match first.
const Command* FindCommand(const CommandList& commands, const std::vector<std::string>& words, std::size_t& used)
{
    for (std::size_t count = 2; count >= 1; --count) {
        if (words.size() < count)
            continue;
        std::string name = words[0];
        if (count == 2)
            name += " " + words[1];
        for (const Command& command : commands) {
            if (command.name == name) {
                used = count;
                return &command;
            }
        }
    }
    return nullptr;
}

int Fail(int status, const std::string& message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "hueloom-cli: %s\n", message.c_str());
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    const std::vector<std::string> words(argv + 1, argv + argc);
    const CommandList commands = AllCommands();
    if (words.empty())
        return Fail(kExitUsage, "no command given; see hueloom-cli --help");
    if (words[0] == "--help")
        return PrintUsage(commands), 0;
    if (words[0] == "--version") {
        std::printf("Hueloom %s @ %s\n", kHueloomVersion, BuildStamp());
        return 0;
    }

    std::size_t used = 0;
    const Command* command = FindCommand(commands, words, used);
    if (!command)
        return Fail(kExitUsage, "unknown command '" + words[0] + "'; see hueloom-cli --help");
    const std::vector<std::string> rest(words.begin() + used, words.end());
    if (rest.size() == 1 && rest[0] == "--help") {
        std::printf("Usage: hueloom-cli %s %s\n  %s\n", command->name.c_str(), command->synopsis.c_str(),
                    command->summary.c_str());
        return 0;
    }
    try {
        const Arguments args(rest, command->valueOptions, command->flagOptions);
        CheckRequiredOptions(*command, args);
        command->run(args);
    } catch (const UsageError& error) {
        return Fail(kExitUsage, std::string(error.what()) + "; see hueloom-cli " + command->name + " --help");
    } catch (const std::exception& error) {
        return Fail(kExitFailed, error.what());
    }
    return 0;
}
