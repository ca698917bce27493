#include "base/platform.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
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

// The narrow text of the current directory must open files there with the C
// runtime, also in a folder named beyond ASCII.
TEST(Platform, CurrentDirBeyondAsciiOpensFilesThere)
{
    TempDir dir;
    const fs::path folder = dir.path() / kNameBeyondAscii;
    HUELOOM_SKIP_UNLESS_NARROW_TEXT_CAN_NAME(folder);
    fs::create_directory(folder);
    ScopedCurrentDir cwd(folder);
    EXPECT_EQ(GetCurrentDir(), NarrowPath(folder) + PathSeparator());
    std::FILE* file = std::fopen((GetCurrentDir() + "pal.dat").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(fs::exists(folder / "pal.dat"));
}

TEST(Platform, NarrowPathsNameTheSameFileBothWays)
{
    TempDir dir;
    const fs::path file = dir.path() / kNameBeyondAscii;
    HUELOOM_SKIP_UNLESS_NARROW_TEXT_CAN_NAME(file);
    std::ofstream(file) << "made through the path";
    std::FILE* opened = std::fopen(NarrowPath(file).c_str(), "rb");
    ASSERT_NE(opened, nullptr) << "fopen cannot open the narrow text of a path";
    std::fclose(opened);

    const std::string made = NarrowPath(file) + ".dat";
    std::FILE* created = std::fopen(made.c_str(), "wb");
    ASSERT_NE(created, nullptr);
    std::fclose(created);
    EXPECT_EQ(PathFromNarrow(made), fs::path(file) += ".dat");
    EXPECT_TRUE(fs::exists(fs::path(file) += ".dat"));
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

} // namespace
