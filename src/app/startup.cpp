#include "app/startup.h"

#include "app/log.h"
#include "app/platform.h"
#include "app/version.h"

#include <filesystem>
#include <system_error>

namespace {

void CreateWorkFolder(const char* name)
{
    const std::filesystem::path folder = GetCurrentDir() + name;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return;
    if (std::filesystem::exists(folder, error)) {
        LogPrintf("Could not create the folder %s: a file of that name is in the way\n", folder.string().c_str());
        return;
    }
    if (!std::filesystem::create_directory(folder, error) && error)
        LogPrintf("Could not create the folder %s: %s\n", folder.string().c_str(), error.message().c_str());
}

} // namespace

void PrintBanner()
{
    LogPrintf("Hueloom - %s @ %s.\n", kHueloomVersion, BuildStamp());
    SetConsoleColour(ConsoleColour::BrightGreen);
    LogPrintf("Hey, check out these teeth!\n");
    SetConsoleColour(ConsoleColour::BrightWhite);
}

void CreateWorkFolders()
{
    CreateWorkFolder(kInputFolder);
    CreateWorkFolder(kOutputFolder);
}
