#include "base/platform.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>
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
bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += char(code);
        return;
    }
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    text += char(kLead[continuations] | (code >> (6 * continuations)));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6)
        text += char(0x80 | ((code >> shift) & 0x3F));
}

// UTF-8 of each code point; a surrogate without its partner gets the three
// bytes of its own value, so that the name comes back unchanged.
std::string Utf8FromWide(const std::wstring& wide)
{
    std::string text;
    text.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t code = wide[i];
        if (IsHighSurrogate(code) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (char32_t(wide[i + 1]) - 0xDC00);
            ++i;
        }
        AppendUtf8(text, code);
    }
    return text;
}

// How many bytes the sequence led by byte takes; 0 for no lead byte.
std::size_t Utf8Length(unsigned char byte)
{
    if (byte < 0x80)
        return 1;
    if (byte >= 0xC2 && byte <= 0xDF)
        return 2;
    if (byte >= 0xE0 && byte <= 0xEF)
        return 3;
    if (byte >= 0xF0 && byte <= 0xF4)
        return 4;
    return 0;
}

// The code point of the length bytes at text[at], or nothing when they are
// not one well-formed sequence.
std::optional<char32_t> DecodeUtf8(const std::string& text, std::size_t at, std::size_t length)
{
    if (length == 0 || length > text.size() - at)
        return std::nullopt;
    static constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(text[at]) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (byte & 0x3F);
    }
    if (code < kLowest[length] || code > 0x10FFFF)
        return std::nullopt;
    return code;
}

std::wstring WideFromUtf8(const std::string& text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8Length(static_cast<unsigned char>(text[at]));
        const std::optional<char32_t> decoded = DecodeUtf8(text, at, length);
        // A sequence that is no code point stands for its first byte only.
        at += decoded ? length : 1;
        const char32_t code = decoded.value_or(0xFFFD);
        if (code >= 0x10000) {
            wide += wchar_t(0xD800 + ((code - 0x10000) >> 10));
            wide += wchar_t(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else
            wide += wchar_t(code);
    }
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
        SetConsoleOutputCP(CP_UTF8);
    }
#endif
}

#ifdef _WIN32
// The code page the console shows output in before PrintUtf8OnTheConsole.
UINT g_earlierOutputCodePage = 0;

void RestoreOutputCodePage()
{
    SetConsoleOutputCP(g_earlierOutputCodePage);
}
#endif

void PrintUtf8OnTheConsole()
{
#ifdef _WIN32
    // The console is shared with the shell the program was started from,
    // which gets its own code page back at the end.
    const UINT earlier = GetConsoleOutputCP();
    if (earlier == 0 || earlier == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8))
        return;
    g_earlierOutputCodePage = earlier;
    std::atexit(RestoreOutputCodePage);
#endif
}

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
#else
    if (argc < 1)
        return {};
    return std::vector<std::string>(argv + 1, argv + argc);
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
    std::string text = Utf8FromWide(CurrentDirectoryW());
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
    return Utf8FromWide(path.native());
#else
    return path.string();
#endif
}

std::filesystem::path PathFromNarrow(const std::string& text)
{
#ifdef _WIN32
    return WideFromUtf8(text);
#else
    return text;
#endif
}

std::FILE* OpenForReading(const std::string& path)
{
#ifdef _WIN32
    // Through a descriptor, so that programs this one starts do not inherit
    // the file.
    const int fd = _wopen(PathFromNarrow(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0)
        return nullptr;
    std::FILE* file = _fdopen(fd, "rb");
    if (!file)
        _close(fd);
    return file;
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

std::optional<std::uint64_t> LengthOfFile(std::FILE* file)
{
#ifdef _WIN32
    const bool atEnd = _fseeki64(file, 0, SEEK_END) == 0;
    const long long length = atEnd ? _ftelli64(file) : -1;
#else
    const bool atEnd = fseeko(file, 0, SEEK_END) == 0;
    const off_t length = atEnd ? ftello(file) : -1;
#endif
    if (length < 0 || !SeekInFile(file, 0))
        return std::nullopt;
    return static_cast<std::uint64_t>(length);
}

bool SeekInFile(std::FILE* file, std::uint64_t offset)
{
    if (offset > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        return false;
#ifdef _WIN32
    return _fseeki64(file, static_cast<long long>(offset), SEEK_SET) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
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

bool IsDeviceName(const std::string& path)
{
#ifdef _WIN32
    std::string name = NarrowPath(PathFromNarrow(path).filename());
    name = name.substr(0, name.find('.'));
    while (!name.empty() && (name.back() == ' ' || name.back() == ':'))
        name.pop_back();
    for (char& c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" || name == "CONIN$" || name == "CONOUT$")
        return true;
    return name.size() == 4 && (name.starts_with("COM") || name.starts_with("LPT")) && name[3] >= '1' && name[3] <= '9';
#else
    (void)path;
    return false;
#endif
}

namespace {

bool IsUsableFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    return folder.is_absolute() && std::filesystem::is_directory(folder, error);
}

} // namespace

std::filesystem::path TemporaryFolder()
{
#ifdef _WIN32
    std::error_code error;
    const std::filesystem::path named = std::filesystem::temp_directory_path(error);
    if (!error && IsUsableFolder(named))
        return named;
    std::wstring windows(MAX_PATH, L'\0');
    windows.resize(GetWindowsDirectoryW(windows.data(), UINT(windows.size())));
    return std::filesystem::path(windows) / L"Temp";
#else
    const char* named = std::getenv("TMPDIR");
    if (named && IsUsableFolder(named))
        return named;
    return "/tmp";
#endif
}

void IgnoreFileSizeLimitSignal()
{
#ifndef _WIN32
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool StandardErrorIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

std::optional<bool> AppsUseDarkTheme()
{
#ifdef _WIN32
    DWORD light = 1;
    DWORD size = sizeof(light);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return light == 0;
#else
    return std::nullopt;
#endif
}
