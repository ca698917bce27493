/*
 * Creates the two work folders under the current directory, logging a failure and carrying on when
 * one cannot be made.
 */
#include "base/work_folders.h"

#include "base/log.h"
#include "base/platform.h"

#include <filesystem>
#include <system_error>

namespace {

void CreateWorkFolder(const char* name)
{
    const std::string text = GetCurrentDir() + name;
    const std::filesystem::path folder = PathFromNarrow(text);
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return;
    if (std::filesystem::exists(folder, error)) {
        LogFailure("Could not create the folder %s: a file of that name is in the way\n", text.c_str());
        return;
    }
    // False without an error means the folder exists after all, made since the checks above, so
    // only a set error is logged.
    if (!std::filesystem::create_directory(folder, error) && error)
        LogFailure("Could not create the folder %s: %s\n", text.c_str(), error.message().c_str());
}

} // namespace

void CreateWorkFolders()
{
    CreateWorkFolder(kInputFolder);
    CreateWorkFolder(kOutputFolder);
}
