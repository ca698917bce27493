#include "base/platform.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// The attributes standard output's console had before the first change.
WORD g_defaultAttributes = 7;

WORD ConsoleAttribute(ConsoleColour colour)
{
    switch (colour) {
    case ConsoleColour::BrightGreen:
        return 10;
    case ConsoleColour::BrightWhite:
        return 15;
    case ConsoleColour::Default:
        break;
    }
    return g_defaultAttributes;
}

// False when standard output is no console (a file, a pipe, nothing).
bool ApplyColour(ConsoleColour colour, bool firstChange)
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out, &info))
        return false;
    if (firstChange)
        g_defaultAttributes = info.wAttributes;
    // Text the C runtime still holds must come out in the colour it was
    // written in.
    std::fflush(stdout);
    SetConsoleTextAttribute(out, ConsoleAttribute(colour));
    return true;
}
#else
const char* AnsiEscape(ConsoleColour colour)
{
    switch (colour) {
    case ConsoleColour::BrightGreen:
        return "\033[92m";
    case ConsoleColour::BrightWhite:
        return "\033[97m";
    case ConsoleColour::Default:
        break;
    }
    return "\033[0m";
}

bool ApplyColour(ConsoleColour colour, bool)
{
    if (!isatty(fileno(stdout)))
        return false;
    std::fputs(AnsiEscape(colour), stdout);
    std::fflush(stdout);
    return true;
}
#endif

void RestoreDefaultColour()
{
    ApplyColour(ConsoleColour::Default, false);
}

#ifdef _WIN32
std::string NarrowFromWide(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::wstring WideFromNarrow(const std::string& narrow)
{
    if (narrow.empty())
        return {};
    const int size = MultiByteToWideChar(CP_ACP, 0, narrow.data(), int(narrow.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, narrow.data(), int(narrow.size()), wide.data(), size);
    return wide;
}

// Asks again with the size the system names until the whole path fits, so
// there is no length limit; "." if the system cannot tell.
std::wstring CurrentDirectoryW()
{
    std::wstring directory(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(DWORD(directory.size()), directory.data());
        if (length == 0)
            return L".";
        if (length < directory.size()) {
            directory.resize(length);
            return directory;
        }
        directory.resize(length); // too small: length is the size needed
    }
}
#endif

} // namespace

void OpenConsole()
{
#ifdef _WIN32
    // Failures are not reported: without a console the program still runs.
    if (AllocConsole()) {
        FILE* stream = nullptr;
        freopen_s(&stream, "CONOUT$", "w", stdout);
        freopen_s(&stream, "CONIN$", "r", stdin);
        freopen_s(&stream, "CONOUT$", "w", stderr);
    }
#endif
}

void SetConsoleColour(ConsoleColour colour)
{
    static bool changed = false;
    if (ApplyColour(colour, !changed) && !changed) {
        changed = true;
        std::atexit(RestoreDefaultColour);
    }
}

std::string GetCurrentDir()
{
#ifdef _WIN32
    std::string text = NarrowFromWide(CurrentDirectoryW());
#else
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    std::string text = error ? std::string(".") : directory.string();
#endif
    if (text.back() != std::filesystem::path::preferred_separator)
        text += PathSeparator();
    return text;
}

const char* PathSeparator()
{
#ifdef _WIN32
    return "\\";
#else
    return "/";
#endif
}

std::string NarrowPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return NarrowFromWide(path.wstring());
#else
    return path.string();
#endif
}

std::filesystem::path PathFromNarrow(const std::string& text)
{
#ifdef _WIN32
    return WideFromNarrow(text);
#else
    return text;
#endif
}

bool HasExtension(const std::string& name, const std::string& extension)
{
    if (name.size() < extension.size())
        return false;
    const auto end = name.end() - std::ptrdiff_t(extension.size());
#ifdef _WIN32
    return std::equal(end, name.end(), extension.begin(), extension.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
#else
    return std::equal(end, name.end(), extension.begin(), extension.end());
#endif
}

void IgnoreFileSizeLimitSignal()
{
#ifndef _WIN32
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
