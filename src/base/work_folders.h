#pragma once

#include <string>

// The two work folders: game files for the Alpha tab come from the first,
// everything Hueloom generates goes to the second. With a project open they
// lie beside its file, so that the window writes where `hueloom-cli build`
// does; with none, under the current directory.
inline constexpr const char* kInputFolder = "input-files";
inline constexpr const char* kOutputFolder = "output-files";

// From now on the work folders are those beside projectFile; an empty name
// puts them back under the current directory.
void PlaceWorkFoldersBeside(const std::string& projectFile);

// The folder that holds both work folders, with a separator at the end.
std::string WorkFoldersParent();

// A work folder (kInputFolder or kOutputFolder) where it lies now, with a
// separator at the end.
std::string WorkFolderPath(const char* name);

// How a line the user reads names a work folder: by its name alone under the
// current directory ("output-files"), beside a project by the project's
// folder as it was named ("job/output-files").
std::string WorkFolderShown(const char* name);

// Makes sure input-files and output-files exist where they lie now. A folder
// that cannot be made gets one log line with the reason; the program goes on
// without it.
void CreateWorkFolders();
