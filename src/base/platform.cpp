#include "base/platform.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
WORD ConsoleAttribute(ConsoleColour colour)
{
    switch (colour) {
    case ConsoleColour::BrightGreen: return 10;
    case ConsoleColour::BrightWhite: return 15;
    case ConsoleColour::Default: break;
    }
    return 7;
}
#else
const char* AnsiEscape(ConsoleColour colour)
{
    switch (colour) {
    case ConsoleColour::BrightGreen: return "\033[92m";
    case ConsoleColour::BrightWhite: return "\033[97m";
    case ConsoleColour::Default: break;
    }
    return "\033[0m";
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
#ifdef _WIN32
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), ConsoleAttribute(colour));
#else
    if (isatty(fileno(stdout))) {
        std::fputs(AnsiEscape(colour), stdout);
        std::fflush(stdout);
    }
#endif
}

std::string GetCurrentDir()
{
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    std::string text = error ? std::string(".") : directory.string();
    if (text.empty() || text.back() != std::filesystem::path::preferred_separator)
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

void IgnoreFileSizeLimitSignal()
{
#ifndef _WIN32
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
