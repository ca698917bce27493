#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The one layer that hides what differs between Windows and other systems:
// the console window, its text colours, the command line, the current
// directory, the narrow form of paths and opening files by it.

enum class ConsoleColour { Default, BrightGreen, BrightWhite };

// Gives the process a console of its own where the system has such a thing
// (Windows); elsewhere the log stays on the terminal the program started in.
// That console shows the UTF-8 text the program prints.
void OpenConsole();

// Makes a Windows console the program was started in show the UTF-8 text the
// program prints, names beyond the code page included, until it ends (then
// the console's earlier code page is back). Files and pipes get the UTF-8
// bytes as they are; elsewhere the terminal takes them as they are too.
void PrintUtf8OnTheConsole();

// The program's arguments, without its own name, as narrow text (see
// NarrowPath). On Windows they are read as the UTF-16 command line, since
// main's argv is in the code page and holds look-alikes ("O" for "Ω") of
// whatever it cannot spell; elsewhere they are argv as it is.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Sets the colour of the text written to standard output afterwards: on a
// Windows console through its text attribute (10 bright green, 15 bright
// white), on a terminal by an ANSI escape. When standard output is a file or
// a pipe nothing is written, so the log stays plain text. Default is the
// colour the console had before the first change; it is restored at exit.
void SetConsoleColour(ConsoleColour colour);

// The process's current directory, as long as it is, with one path separator
// appended. On Windows it carries the drive ("C:\games\mod\"); it is narrow
// text as NarrowPath gives it.
std::string GetCurrentDir();

// The platform's path separator as text ("\\" on Windows, "/" elsewhere).
const char* PathSeparator();

// The two ways between std::filesystem paths and the narrow text this
// program keeps names in (its arguments, the names it builds and prints).
// On Windows that text is UTF-8, so that it spells every name: a lone
// surrogate, which a Windows name may hold, is kept as its own three bytes,
// so a name always comes back as the same name; bytes that are no UTF-8
// become U+FFFD. The code page is never used: it turns what it cannot spell
// into look-alikes ("Ōsaka" into "Osaka"), which name other files. A
// path made from a std::string directly reads it byte for byte there, and
// fopen reads the code page: neither may see this text, only these two
// functions and OpenForReading. Elsewhere both are the plain conversions.
std::string NarrowPath(const std::filesystem::path& path);
std::filesystem::path PathFromNarrow(const std::string& text);

// Opens a file for reading in binary by its narrow text, or null with errno
// set. On Windows the name reaches the system as UTF-16.
std::FILE* OpenForReading(const std::string& path);

// The length of an open file, also past 2 GB where long has 32 bits
// (Windows); the file is left at its start. Nothing when it cannot seek.
std::optional<std::uint64_t> LengthOfFile(std::FILE* file);

// Moves an open file to a byte offset, also past 2 GB; false when it cannot.
bool SeekInFile(std::FILE* file, std::uint64_t offset);

// Whether a file name ends in extension (".dat") as the platform's own file
// matching sees it: without regard to case on Windows, exactly elsewhere.
bool HasExtension(const std::string& name, const std::string& extension);

// Whether a path names one of the devices Windows keeps in every folder
// (NUL, CON, PRN, AUX, COM1 to COM9, LPT1 to LPT9, with any extension, in
// any case); never elsewhere, where devices are files of their own type.
bool IsDeviceName(const std::string& path);

// The folder for temporary files: the one the environment names (TMPDIR;
// TMP or TEMP on Windows) when it is an existing folder given by an absolute
// path, else the system's own (/tmp; Temp in the Windows folder). Never the
// current folder, which an empty or relative setting would give.
std::filesystem::path TemporaryFolder();

// Makes a write past the file-size limit fail with an error instead of
// killing the process, so that the atomic writer can report it. Windows has
// no such limit or signal: there it does nothing.
void IgnoreFileSizeLimitSignal();

// Whether standard error is a terminal (or a console), where a long run may
// show its progress; false for a file or a pipe.
bool StandardErrorIsTerminal();

// Whether Windows's apps setting asks for dark windows; nothing where it has
// not been set, and on other systems.
std::optional<bool> AppsUseDarkTheme();
