#include "base/platform.h"
#include "base/temporary_files.h"
#include "cli/command.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    RemoveTemporaryFilesOnInterrupt();
    CommandLine commands;
    AddTableCommands(commands);
    AddPaletteCommands(commands);
    AddImageCommands(commands);
    AddDecodeCommand(commands);
    AddEverythingCommand(commands);
#ifdef HUELOOM_WITH_ANALYSIS
    AddAnalysisCommands(commands);
#endif
    return commands.Run(std::vector<std::string>(argv + 1, argv + argc));
}
