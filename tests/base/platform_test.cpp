#include "base/platform.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;
#endif

TEST(Platform, PathSeparatorIsTheNativeOne)
{
    EXPECT_STREQ(PathSeparator(), kOnWindows ? "\\" : "/");
    EXPECT_EQ(PathSeparator()[0], fs::path::preferred_separator);
}

TEST(Platform, CurrentDirHasNoLengthLimitAndEndsWithASeparator)
{
    TempDir dir;
    fs::path deep = dir.path();
    for (int i = 0; i < 6; ++i)
        deep /= std::string(60, char('a' + i));
    fs::create_directories(deep);
    ScopedCurrentDir cwd(deep);
    const std::string current = GetCurrentDir();
    EXPECT_GT(current.size(), 300u);
    EXPECT_EQ(current, NarrowPath(deep) + PathSeparator());
}

TEST(Platform, CurrentDirOnWindowsStartsWithItsDrive)
{
    if (!kOnWindows)
        GTEST_SKIP() << "drive letters are Windows's";
    TempDir dir;
    ScopedCurrentDir cwd(dir.path());
    EXPECT_TRUE(std::regex_match(GetCurrentDir(), std::regex(R"([A-Za-z]:\\(.+\\)?)"))) << GetCurrentDir();

    ScopedCurrentDir root(dir.path().root_path());
    EXPECT_TRUE(std::regex_match(GetCurrentDir(), std::regex(R"([A-Za-z]:\\)"))) << GetCurrentDir();
}

// The narrow text of the current directory must open files there, also in a
// folder named beyond ASCII.
TEST(Platform, CurrentDirBeyondAsciiOpensFilesThere)
{
    TempDir dir;
    const fs::path folder = dir.path() / kNameBeyondAscii;
    HUELOOM_SKIP_UNLESS_NARROW_TEXT_CAN_NAME(folder);
    fs::create_directory(folder);
    std::ofstream(folder / "pal.dat") << "made through the path";
    ScopedCurrentDir cwd(folder);
    EXPECT_EQ(GetCurrentDir(), NarrowPath(folder) + PathSeparator());
    std::FILE* file = OpenForReading(GetCurrentDir() + "pal.dat");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
}

TEST(Platform, NarrowPathsNameTheSameFileBothWays)
{
    TempDir dir;
    const fs::path file = dir.path() / kNameBeyondAscii;
    HUELOOM_SKIP_UNLESS_NARROW_TEXT_CAN_NAME(file);
    std::ofstream(file) << "made through the path";
    std::FILE* opened = OpenForReading(NarrowPath(file));
    ASSERT_NE(opened, nullptr) << "the narrow text of a path does not open it";
    std::fclose(opened);

    const std::string made = NarrowPath(file) + ".dat";
    EXPECT_EQ(PathFromNarrow(made), fs::path(file) += ".dat");
}

std::string TextOf(FILE* file)
{
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += char(c);
    return text;
}

struct NameCase {
    const char* name;
    fs::path path;
    std::string narrow;       // its narrow text
    const char8_t* lookAlike; // what the Windows code page makes of it, if a file may have that name
};

fs::path Utf8Name(const char8_t* text)
{
    return fs::path(std::u8string(text));
}

std::string Utf8Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

NameCase Spelled(const char* name, const char8_t* text, const char8_t* lookAlike)
{
    return {name, Utf8Name(text), Utf8Text(text), lookAlike};
}

std::vector<NameCase> NamesBeyondTheCodePage()
{
    std::vector<NameCase> cases = {
        Spelled("Greek", u8"Ωmega", u8"Omega"),
        Spelled("Latin beyond the code page", u8"Ōsaka", u8"Osaka"),
        Spelled("Cyrillic", u8"Москва", nullptr),
        Spelled("CJK", u8"日本", nullptr),
        Spelled("a combining mark", u8"Cafe\u0301", u8"Cafe\u00b4"),
        Spelled("beyond the basic plane", u8"\U0001F3A8", nullptr),
    };
#ifdef _WIN32
    // A Windows name may hold half a surrogate pair; it must come back as
    // the same name, as the three bytes of its value.
    cases.push_back({"a lone surrogate", fs::path(std::wstring(L"a\xD800z")), "a\xED\xA0\x80z", nullptr});
#endif
    return cases;
}

// Narrow text is UTF-8, on Windows too: it spells every name, where the code
// page would give a look-alike that opens another file.
TEST(Platform, NarrowTextSpellsEveryNameAndOpensThatFileNotItsLookAlike)
{
    for (const NameCase& row : NamesBeyondTheCodePage()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NarrowPath(row.path), row.narrow);
        EXPECT_EQ(PathFromNarrow(row.narrow), row.path);
        TempDir dir;
        std::ofstream(dir.path() / row.path) << "the file of that name";
        // Wine keeps names as UTF-8 on Linux, where half a pair is no name.
        if (!fs::exists(dir.path() / row.path))
            continue;
        if (row.lookAlike)
            std::ofstream(dir.path() / Utf8Name(row.lookAlike)) << "its look-alike";
        std::FILE* file = OpenForReading(NarrowPath(dir.path()) + PathSeparator() + row.narrow);
        ASSERT_NE(file, nullptr) << std::strerror(errno);
        EXPECT_EQ(TextOf(file), "the file of that name");
        std::fclose(file);
        ScopedCurrentDir cwd(dir.path());
        EXPECT_EQ(PathFromNarrow(GetCurrentDir() + row.narrow), dir.path() / row.path);
    }
}

// Text that is no UTF-8 names no file the system lists, so it cannot turn a
// name into another listed one: each byte that starts no whole sequence
// stands for U+FFFD.
TEST(Platform, NarrowBytesThatAreNoUtf8BecomeReplacementCharacters)
{
    if (!kOnWindows)
        GTEST_SKIP() << "elsewhere a name is its bytes";
    struct BytesCase {
        const char* name;
        std::string narrow;
        std::wstring wide;
    };
    const BytesCase cases[] = {
        {"a byte of the code page", "Caf\xE9", L"Caf\xFFFD"},
        {"a sequence cut short", "a\xE6\x97", L"a\xFFFD\xFFFD"},
        {"an overlong slash", "\xC0\xAF", L"\xFFFD\xFFFD"},
        {"past the last code point", "\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
        {"the replacement character itself", "\xEF\xBF\xBD", L"\xFFFD"},
    };
    for (const BytesCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PathFromNarrow(row.narrow).wstring(), row.wide);
    }
}

// A file made as long as that without writing its bytes; false when the
// file system cannot hold it.
bool MakeLongFile(const fs::path& path, std::uint64_t length)
{
    std::ofstream(path) << "start";
    std::error_code error;
    fs::resize_file(path, length, error);
    return !error;
}

// A length of 32 bits (long on Windows) would cut these short or turn them
// negative.
TEST(Platform, LengthAndSeekReachPast2And4Gigabytes)
{
    for (const std::uint64_t length : {3ull << 30, 5ull << 30}) {
        SCOPED_TRACE(length);
        TempDir dir;
        const fs::path path = dir.path() / "long.dat";
        if (!MakeLongFile(path, length))
            GTEST_SKIP() << "this file system cannot hold a file of " << length << " bytes";
        std::FILE* file = OpenForReading(NarrowPath(path));
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(LengthOfFile(file), length);
        EXPECT_EQ(std::fgetc(file), 's') << "the file is left at its start";
        ASSERT_TRUE(SeekInFile(file, length - 1));
        EXPECT_EQ(std::fgetc(file), 0);
        EXPECT_EQ(std::fgetc(file), EOF);
        std::fclose(file);
    }
}

TEST(Platform, OpeningForReadingAMissingFileSaysWhy)
{
    TempDir dir;
    errno = 0;
    EXPECT_EQ(OpenForReading(NarrowPath(dir.path() / Utf8Name(u8"Ωmega.dat"))), nullptr);
    EXPECT_EQ(errno, ENOENT);
}

struct ExtensionCase {
    const char* name;
    bool onWindows;
    bool elsewhere;
};

// Windows matches "*.dat" without regard to case, as its file system does.
TEST(Platform, ExtensionsMatchAsThePlatformsFileMatchingDoes)
{
    const ExtensionCase cases[] = {
        {"pal0-a.dat", true, true},
        {".dat", true, true},
        {"pal0-a.DAT", true, false},
        {"al0-a.Dat", true, false},
        {"pal0-a.dat.bmp", false, false},
        {"pal0-a.da", false, false},
        {"dat", false, false},
        {"pal0-adat", false, false},
        {"", false, false},
    };
    for (const ExtensionCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(HasExtension(row.name, ".dat"), kOnWindows ? row.onWindows : row.elsewhere);
    }
}

#ifndef _WIN32 // Windows takes its folder from the system's own call
// An empty or relative TMPDIR would put temporary files in the current
// folder, and a missing one nowhere: the system's folder stands in for both.
TEST(Platform, TheTemporaryFolderIsTmpdirOnlyWhenThatIsAnExistingAbsoluteFolder)
{
    TempDir dir;
    const char* earlier = std::getenv("TMPDIR");
    const std::string kept = earlier ? earlier : "";
    const struct {
        const char* name;
        std::string tmpdir;
        fs::path expected;
    } rows[] = {
        {"an existing folder", dir.path().string(), dir.path()},
        {"empty", "", "/tmp"},
        {"relative", ".", "/tmp"},
        {"missing", (dir.path() / "gone").string(), "/tmp"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setenv("TMPDIR", row.tmpdir.c_str(), 1);
        EXPECT_EQ(TemporaryFolder(), row.expected);
    }
    if (earlier)
        setenv("TMPDIR", kept.c_str(), 1);
    else
        unsetenv("TMPDIR");
}
#endif

} // namespace
