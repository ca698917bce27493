#include "base/platform.h"
#include "cli/command.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    CommandLine commands;
    AddTableCommands(commands);
    AddPaletteCommands(commands);
    AddImageCommands(commands);
    AddDecodeCommand(commands);
    AddEverythingCommand(commands);
    return commands.Run(std::vector<std::string>(argv + 1, argv + argc));
}
