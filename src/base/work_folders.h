#pragma once

// The two work folders under the current directory: game files for the Alpha
// tab come from the first, everything Hueloom generates goes to the second.
inline constexpr const char* kInputFolder = "input-files";
inline constexpr const char* kOutputFolder = "output-files";

// Makes sure input-files and output-files exist under the current directory.
// A folder that cannot be made gets one log line with the reason; start-up
// goes on without it.
void CreateWorkFolders();
