#pragma once

inline constexpr const char* kInputFolder = "input-files";
inline constexpr const char* kOutputFolder = "output-files";

// The banner in the default colour, the green second line, then bright white
// for everything after.
void PrintBanner();

// Makes sure input-files and output-files exist under the current directory.
// A folder that cannot be made gets one log line with the reason; start-up
// goes on without it.
void CreateWorkFolders();
