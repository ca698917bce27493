#include "base/work_folders.h"

#include "base/log.h"
#include "base/platform.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The open project's folder as the user named it; empty without a project.
std::string& ProjectFolder()
{
    static std::string folder;
    return folder;
}

void CreateWorkFolder(const char* name)
{
    const std::string text = WorkFoldersParent() + name;
    const fs::path folder = PathFromNarrow(text);
    std::error_code error;
    if (fs::is_directory(folder, error))
        return;
    if (fs::exists(folder, error)) {
        LogFailure("Could not create the folder %s: a file of that name is in the way\n", text.c_str());
        return;
    }
    if (!fs::create_directory(folder, error) && error)
        LogFailure("Could not create the folder %s: %s\n", text.c_str(), error.message().c_str());
}

} // namespace

void PlaceWorkFoldersBeside(const std::string& projectFile)
{
    // In the system's own form, as the current directory's folders are.
    ProjectFolder() =
        projectFile.empty() ? std::string() : NarrowPath(PathFromNarrow(projectFile).parent_path().make_preferred());
}

std::string WorkFoldersParent()
{
    // A project named without a folder lies in the current directory.
    const std::string& project = ProjectFolder();
    if (project.empty())
        return GetCurrentDir();
    return project.back() == PathSeparator()[0] || project.back() == '/' ? project : project + PathSeparator();
}

std::string WorkFolderPath(const char* name)
{
    return WorkFoldersParent() + name + PathSeparator();
}

std::string WorkFolderShown(const char* name)
{
    const std::string& project = ProjectFolder();
    return project.empty() ? std::string(name) : NarrowPath(PathFromNarrow(project) / name);
}

void CreateWorkFolders()
{
    CreateWorkFolder(kInputFolder);
    CreateWorkFolder(kOutputFolder);
}
