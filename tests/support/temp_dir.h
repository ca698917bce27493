#pragma once

#include "base/platform.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
inline constexpr bool kOnWindows = true;
#else
inline constexpr bool kOnWindows = false;
#endif

// A fresh folder per test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A name given with "/" in the system's own form, as the program names it.
    std::string File(const std::string& name) const { return (path_ / name).make_preferred().string(); }

private:
    std::filesystem::path path_;
};

// A relative name written with "/" in the system's own form, as the program
// builds names (with "\\" on Windows).
inline std::string NativeSeparators(std::string name)
{
    for (char& c : name)
        c = c == '/' ? PathSeparator()[0] : c;
    return name;
}

// Makes the test's current directory a given folder for its lifetime.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::filesystem::path& folder);
    ~ScopedCurrentDir();

private:
    std::filesystem::path previous_;
};

// Lowers the file-size limit for its lifetime so that writes past `bytes`
// fail (SIGXFSZ is ignored while it lives). Windows has no such limit: there
// it does nothing, and the tests that need it skip.
#ifdef _WIN32
inline constexpr bool kHasFileSizeLimit = false;
#else
inline constexpr bool kHasFileSizeLimit = true;
#endif
#define HUELOOM_SKIP_WITHOUT_FILE_SIZE_LIMIT()                                                                         \
    if (!kHasFileSizeLimit)                                                                                            \
    GTEST_SKIP() << "Windows has no file-size limit (ulimit -f) to cut a write short"

class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(std::uint64_t bytes);
    ~ScopedFileSizeLimit();

private:
    std::uint64_t previousSoft_;
    void (*previousHandler_)(int);
};

// A folder or file name beyond ASCII, "Café €". On Windows its narrow text is
// in the system's code page (the bytes E9 and 80 in the western European one).
inline const std::filesystem::path kNameBeyondAscii{u8"Caf\u00e9 \u20ac"};

// Skips a test whose path the system's code page cannot spell.
#define HUELOOM_SKIP_UNLESS_NARROW_TEXT_CAN_NAME(path)                                                                 \
    if (PathFromNarrow(NarrowPath(path)) != (path))                                                                    \
    GTEST_SKIP() << "the system's code page cannot spell " << (path)

std::vector<std::uint8_t> ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes);
