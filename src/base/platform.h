#pragma once

#include <filesystem>
#include <string>

// The one layer that hides what differs between Windows and other systems:
// the console window, its text colours, the current directory and the
// narrow form of paths.

enum class ConsoleColour { Default, BrightGreen, BrightWhite };

// Gives the process a console of its own where the system has such a thing
// (Windows); elsewhere the log stays on the terminal the program started in.
void OpenConsole();

// Sets the colour of the text written to standard output afterwards: on a
// Windows console through its text attribute (10 bright green, 15 bright
// white), on a terminal by an ANSI escape. When standard output is a file or
// a pipe nothing is written, so the log stays plain text. Default is the
// colour the console had before the first change; it is restored at exit.
void SetConsoleColour(ConsoleColour colour);

// The process's current directory, as long as it is, with one path separator
// appended. On Windows it carries the drive ("C:\games\mod\") and is narrowed
// to the system's code page, the form the C runtime opens files by.
std::string GetCurrentDir();

// The platform's path separator as text ("\\" on Windows, "/" elsewhere).
const char* PathSeparator();

// The two ways between std::filesystem paths and the narrow text the C
// runtime opens files by (fopen, and the names this program builds). On
// Windows that text is in the system's code page, while std::filesystem's
// own conversions are not: string() gives UTF-8 and a path made from narrow
// text reads it byte for byte, so either names another file as soon as a
// name holds a letter beyond ASCII. Elsewhere both are the plain conversions.
std::string NarrowPath(const std::filesystem::path& path);
std::filesystem::path PathFromNarrow(const std::string& text);

// Whether a file name ends in extension (".dat") as the platform's own file
// matching sees it: without regard to case on Windows, exactly elsewhere.
bool HasExtension(const std::string& name, const std::string& extension);

// Makes a write past the file-size limit fail with an error instead of
// killing the process, so that the atomic writer can report it. Windows has
// no such limit or signal: there it does nothing.
void IgnoreFileSizeLimitSignal();
