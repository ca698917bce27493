#pragma once

#include <string>

// The one layer that hides what differs between Windows and other systems:
// the console window, its text colours and the current directory.

enum class ConsoleColour { Default, BrightGreen, BrightWhite };

// Gives the process a console of its own where the system has such a thing
// (Windows); elsewhere the log stays on the terminal the program started in.
void OpenConsole();

// Sets the colour of the text written to standard output afterwards. On a
// terminal this writes an ANSI escape; when standard output is a file or a
// pipe it writes nothing, so the log stays plain text.
void SetConsoleColour(ConsoleColour colour);

// The process's current directory with one path separator appended.
std::string GetCurrentDir();

// The platform's path separator as text ("\\" on Windows, "/" elsewhere).
const char* PathSeparator();

// Makes a write past the file-size limit fail with an error instead of
// killing the process, so that the atomic writer can report it.
void IgnoreFileSizeLimitSignal();
