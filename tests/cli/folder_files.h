#pragma once

#include "support/temp_dir.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The files of a folder by name, with their bytes, for comparing what two
// commands wrote.
using FolderFiles = std::map<std::string, std::vector<std::uint8_t>>;

// Every file of folder (folders in it are left out).
inline FolderFiles FilesIn(const std::filesystem::path& folder)
{
    FolderFiles files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadAll(entry.path().string());
    return files;
}
