/*
 * Prepares the process, registers the commands on one CommandLine and runs it with the arguments,
 * returning its exit status.
 */
#include "base/platform.h"
#include "base/temporary_files.h"
#include "cli/command.h"

int main(int argc, char** argv)
{
    // These process-wide settings come first, so they are in force before any command writes a
    // file or prints.
    IgnoreFileSizeLimitSignal();
    PrintUtf8OnTheConsole();
    RemoveTemporaryFilesOnInterrupt();
    CommandLine commands;
    AddTableCommands(commands);
    AddPaletteCommands(commands);
    AddImageCommands(commands);
    AddDecodeCommand(commands);
#ifdef HUELOOM_WITH_REDUCTION
    AddReduceCommand(commands);
#endif
    AddEverythingCommand(commands);
    AddBuildCommand(commands);
    AddLookCommand(commands);
    AddConvertCommands(commands);
#ifdef HUELOOM_WITH_ANALYSIS
    AddAnalysisCommands(commands);
#endif
    return commands.Run(CommandLineArguments(argc, argv));
}
