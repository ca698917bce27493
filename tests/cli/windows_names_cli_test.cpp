#include "base/platform.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

// hueloom-cli with names beyond the Windows code page, which turns such a
// name into a look-alike ("Ωmega" into "Omega") or into question marks. A
// program that takes its arguments, lists a folder or opens a file through
// the code page writes over another file, reads another one, or fails naming
// one that is not there. Each name here stands beside its look-alike, which
// must stay as it was. Elsewhere names are bytes, and the same cases hold.
// Then the Windows devices, a file past what a 32-bit length holds, and a
// read-only target, each as on Linux.

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct NameCase {
    const char* name;
    const char8_t* spelled;
    const char8_t* lookAlike; // what the code page makes of it, where that can name a file
};

// Cyrillic, CJK and letters beyond the basic plane become question marks,
// which no file name may hold: they have no look-alike to keep.
const NameCase kNames[] = {
    {"Greek", u8"Ωmega", u8"Omega"},
    {"Latin beyond the code page", u8"Ōsaka", u8"Osaka"},
    {"Cyrillic", u8"Москва", nullptr},
    {"CJK", u8"日本", nullptr},
    {"a combining mark", u8"Cafe\u0301", u8"Cafe\u00b4"},
    {"beyond the basic plane", u8"\U0001F3A8 set", nullptr},
};

const Bytes kKeep = {'k', 'e', 'e', 'p'};

std::string Text(const char8_t* utf8)
{
    return reinterpret_cast<const char*>(utf8);
}

fs::path Name(const char8_t* utf8)
{
    return fs::path(std::u8string(utf8));
}

std::string InFolder(const char8_t* folder, const std::string& file)
{
    return Text(folder) + PathSeparator() + file;
}

Bytes ReadAt(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAt(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void MakeFolderWith(const fs::path& folder, const std::string& file, const Bytes& bytes)
{
    fs::create_directories(folder);
    WriteAt(folder / file, bytes);
}

std::vector<fs::path> Listing(const fs::path& folder)
{
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A game palette; each seed gives other tables.
Bytes Palette(int seed, std::size_t size = 768)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i * std::size_t(seed) + i / 3);
    return bytes;
}

const Bytes kPaletteA = Palette(1);
const Bytes kPaletteB = Palette(7);

// What a command writes from palette with ASCII names only, to compare with.
Bytes FadeOf(const Bytes& palette)
{
    TempDir dir;
    WriteAt(dir.path() / "pal.dat", palette);
    const CliRun run = RunCli({"generate", "fade", "--palette", "pal.dat", "-o", "fade.dat"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadAt(dir.path() / "fade.dat");
}

Bytes AlphaAllOf(const Bytes& palette)
{
    TempDir dir;
    MakeFolderWith(dir.path() / "in", "pal0-a.dat", palette);
    fs::create_directory(dir.path() / "out");
    const CliRun run = RunCli({"alpha-all", "--input", "in", "--out", "out"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadAt(dir.path() / "out" / "al0-a.dat");
}

class NamesBeyondTheCodePage : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fadeA_ = FadeOf(kPaletteA);
        fadeB_ = FadeOf(kPaletteB);
        alphaA_ = AlphaAllOf(kPaletteA);
        alphaB_ = AlphaAllOf(kPaletteB);
    }

    void SetUp() override
    {
        ASSERT_NE(fadeA_, fadeB_) << "the two palettes must tell which one was read";
        ASSERT_NE(alphaA_, alphaB_);
    }

    static inline Bytes fadeA_, fadeB_, alphaA_, alphaB_;
};

TEST_F(NamesBeyondTheCodePage, AnOutputIsWrittenUnderItsNameNeverOverItsLookAlike)
{
    for (const NameCase& row : kNames) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteAt(dir.path() / "pal.dat", kPaletteA);
        MakeFolderWith(dir.path() / Name(row.spelled), "keep.dat", kPaletteB);
        if (row.lookAlike)
            MakeFolderWith(dir.path() / Name(row.lookAlike), "keep.dat", kKeep);

        const CliRun run =
            RunCli({"generate", "fade", "--palette", "pal.dat", "-o", InFolder(row.spelled, "keep.dat")}, dir.path());

        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadAt(dir.path() / Name(row.spelled) / "keep.dat"), fadeA_);
        EXPECT_EQ(Listing(dir.path() / Name(row.spelled)), std::vector<fs::path>{"keep.dat"});
        if (row.lookAlike) {
            EXPECT_EQ(ReadAt(dir.path() / Name(row.lookAlike) / "keep.dat"), kKeep);
        }
    }
}

TEST_F(NamesBeyondTheCodePage, APaletteIsReadUnderItsNameNeverItsLookAlike)
{
    for (const NameCase& row : kNames) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteAt(dir.path() / (Name(row.spelled) += ".dat"), kPaletteA);
        if (row.lookAlike)
            WriteAt(dir.path() / (Name(row.lookAlike) += ".dat"), kPaletteB);

        const CliRun run =
            RunCli({"generate", "fade", "--palette", Text(row.spelled) + ".dat", "-o", "fade.dat"}, dir.path());

        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadAt(dir.path() / "fade.dat"), fadeA_);
    }
}

TEST_F(NamesBeyondTheCodePage, EverythingWritesIntoTheFolderOfThatNameNeverItsLookAlike)
{
    for (const NameCase& row : kNames) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteAt(dir.path() / "pal.dat", kPaletteA);
        if (row.lookAlike)
            MakeFolderWith(dir.path() / Name(row.lookAlike), "keep.dat", kKeep);

        const CliRun run =
            RunCli({"everything", "--palette", "pal.dat", "--index", "1", "--out", Text(row.spelled)}, dir.path());

        EXPECT_EQ(run.exitCode, 0) << run.err;
        const fs::path folder = dir.path() / Name(row.spelled);
        EXPECT_EQ(ReadAt(folder / "fade0-1.dat"), fadeA_);
        EXPECT_EQ(ReadAt(folder / "pal0-1.dat").size(), 1024u);
        if (row.lookAlike) {
            EXPECT_EQ(Listing(dir.path() / Name(row.lookAlike)), std::vector<fs::path>{"keep.dat"});
        }
    }
}

// A project in such a folder reads the palette beside it and writes its files
// there, never beside the project of the look-alike.
TEST_F(NamesBeyondTheCodePage, AProjectInAFolderOfThatNameBuildsThereNeverInItsLookAlike)
{
    const std::string project = R"({"format": 1, "palette": "pal.dat", "index": "1"})";
    // A project takes only a whole palette file.
    const Bytes paletteA = Palette(1, 1024);
    const Bytes paletteB = Palette(7, 1024);
    const Bytes fadeA = FadeOf(paletteA);
    for (const NameCase& row : kNames) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const fs::path mod = dir.path() / Name(row.spelled);
        MakeFolderWith(mod, "pal.dat", paletteA);
        WriteAt(mod / "mod.hueloom", Bytes(project.begin(), project.end()));
        if (row.lookAlike) {
            MakeFolderWith(dir.path() / Name(row.lookAlike), "pal.dat", paletteB);
            WriteAt(dir.path() / Name(row.lookAlike) / "mod.hueloom", Bytes(project.begin(), project.end()));
        }

        const CliRun run = RunCli({"build", InFolder(row.spelled, "mod.hueloom")}, dir.path());

        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadAt(mod / "output-files" / "fade0-1.dat"), fadeA);
        if (row.lookAlike) {
            EXPECT_FALSE(fs::exists(dir.path() / Name(row.lookAlike) / "output-files"));
        }
    }
}

// The folder is listed by its name, and each file in it read by its own: a
// look-alike of a file's name in the same folder is another file.
TEST_F(NamesBeyondTheCodePage, AlphaAllListsTheFolderOfThatNameAndReadsEachFileByItsName)
{
    for (const NameCase& row : kNames) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::u8string spelled = row.spelled;
        const std::u8string other = row.lookAlike ? row.lookAlike : u8"plain";
        const fs::path input = dir.path() / Name(row.spelled);
        fs::create_directories(input);
        WriteAt(input / fs::path(u8"pal0-" + spelled + u8".dat"), kPaletteA);
        WriteAt(input / fs::path(u8"pal0-" + other + u8".dat"), kPaletteB);
        if (row.lookAlike)
            MakeFolderWith(dir.path() / Name(row.lookAlike), "pal0-x.dat", kPaletteB);
        fs::create_directory(dir.path() / "out");

        const CliRun run = RunCli({"alpha-all", "--input", Text(row.spelled), "--out", "out"}, dir.path());

        EXPECT_EQ(run.exitCode, 0) << run.err;
        const fs::path out = dir.path() / "out";
        std::vector<fs::path> expected{fs::path(u8"al0-" + spelled + u8".dat"), fs::path(u8"al0-" + other + u8".dat")};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Listing(out), expected);
        EXPECT_EQ(ReadAt(out / fs::path(u8"al0-" + spelled + u8".dat")), alphaA_);
        EXPECT_EQ(ReadAt(out / fs::path(u8"al0-" + other + u8".dat")), alphaB_);
    }
}

// alpha-all's default folders are under the current one.
TEST_F(NamesBeyondTheCodePage, ACurrentFolderOfThatNameIsTheOneWorkedIn)
{
    for (const NameCase& row : kNames) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const fs::path current = dir.path() / Name(row.spelled);
        MakeFolderWith(current / "input-files", "pal0-1.dat", kPaletteA);
        fs::create_directory(current / "output-files");
        if (row.lookAlike) {
            MakeFolderWith(dir.path() / Name(row.lookAlike) / "input-files", "pal0-1.dat", kPaletteB);
            fs::create_directory(dir.path() / Name(row.lookAlike) / "output-files");
        }

        const CliRun run = RunCli({"alpha-all"}, current);

        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadAt(current / "output-files" / "al0-1.dat"), alphaA_);
        if (row.lookAlike) {
            EXPECT_TRUE(fs::is_empty(dir.path() / Name(row.lookAlike) / "output-files"));
        }
    }
}

TEST_F(NamesBeyondTheCodePage, AFailureSpellsTheNameInUtf8)
{
    for (const NameCase& row : kNames) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteAt(dir.path() / "pal.dat", kPaletteA);

        const CliRun run =
            RunCli({"generate", "fade", "--palette", "pal.dat", "-o", InFolder(row.spelled, "a.dat")}, dir.path());

        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(InFolder(row.spelled, "a.dat")), std::string::npos) << run.err;
        EXPECT_EQ(Listing(dir.path()), std::vector<fs::path>{"pal.dat"});
    }
}

// A device is written through as it stands, with nothing put beside it.
TEST_F(NamesBeyondTheCodePage, TheNullDeviceIsWrittenToAsOnLinux)
{
    const std::vector<const char*> devices =
        kOnWindows ? std::vector<const char*>{"NUL", "nul"} : std::vector<const char*>{"/dev/null"};
    for (const char* device : devices) {
        SCOPED_TRACE(device);
        TempDir dir;
        WriteAt(dir.path() / "pal.dat", kPaletteA);

        const CliRun run = RunCli({"generate", "fade", "--palette", "pal.dat", "-o", device}, dir.path());

        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Listing(dir.path()), std::vector<fs::path>{"pal.dat"});
    }
}

// The console (CON) is written through like the null device, never replaced
// by a file: where the program has no console to write to, as under a test
// runner, the write fails naming it, as /dev/tty does on Linux without a
// terminal, and nothing is left in the folder either way.
TEST_F(NamesBeyondTheCodePage, TheConsoleIsWrittenThroughNeverReplaced)
{
    if (!kOnWindows)
        GTEST_SKIP() << "CON is Windows's console device";
    TempDir dir;
    WriteAt(dir.path() / "pal.dat", kPaletteA);

    const CliRun run = RunCli({"generate", "fade", "--palette", "pal.dat", "-o", "CON"}, dir.path());

    if (run.exitCode != 0) {

        EXPECT_NE(run.err.find("could not write CON: "), std::string::npos) << run.err;
    }
    EXPECT_EQ(Listing(dir.path()), std::vector<fs::path>{"pal.dat"});
}

constexpr std::uint64_t kThreeGigabytes = 3ull << 30;

// A file of that length whose bytes take no room on the disk where the file
// system allows (NTFS and Linux's do); false when it cannot be made.
bool MakeSparseFile(const fs::path& path, std::uint64_t length, const Bytes& start)
{
    WriteAt(path, start);
#ifdef _WIN32
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD ignored = 0;
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(length);
    const bool sized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    return sized;
#else
    std::error_code error;
    fs::resize_file(path, length, error);
    return !error;
#endif
}

// A BMP header of 1 × 1 pixels whose data starts past the end of a 3 GB file.
Bytes BitmapHeaderPointingPast3Gigabytes()
{
    Bytes header(54, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            header[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
    };
    header[0] = 'B';
    header[1] = 'M';
    put32(10, 0xF0000000u); // pixel data offset
    put32(14, 40);          // info header size
    put32(18, 1);           // width
    put32(22, 1);           // height
    header[26] = 1;         // planes
    header[28] = 24;        // bits per pixel
    return header;
}

// The length of a file past 2 GB is read as it is, not cut to 32 bits.
TEST_F(NamesBeyondTheCodePage, AFileOf3GigabytesIsToldByItsRealLength)
{
    const std::string length = std::to_string(kThreeGigabytes);
    struct LengthCase {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string said; // in what the command prints
    };
    const LengthCase cases[] = {
        {"a palette warns with it",
         {"generate", "fade", "--palette", "big.dat", "-o", "fade.dat"},
         0,
         "big.dat is " + length + " bytes long"},
        {"a picture is refused with it",
         {"decode", "--image", "big.dat", "-o", "out.bmp"},
         1,
         "the file has " + length + " of"},
    };
    TempDir dir;
    if (!MakeSparseFile(dir.path() / "big.dat", kThreeGigabytes, BitmapHeaderPointingPast3Gigabytes()))
        GTEST_SKIP() << "this file system cannot hold a file of 3 GB";
    for (const LengthCase& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.args, dir.path());
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
        EXPECT_NE((run.out + run.err).find(row.said), std::string::npos) << run.out << run.err;
    }
}

bool IsReadOnly(const fs::path& path)
{
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

// A rename replaces a read-only file on Linux, where the folder decides, and
// the new file keeps the earlier one's mode: read-only again.
TEST_F(NamesBeyondTheCodePage, AReadOnlyTargetIsReplacedAndStaysReadOnlyAsOnLinux)
{
    TempDir dir;
    WriteAt(dir.path() / "pal.dat", kPaletteA);
    const fs::path target = dir.path() / Name(u8"fade-Ω.dat");
    WriteAt(target, kKeep);
    fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    const CliRun run = RunCli({"generate", "fade", "--palette", "pal.dat", "-o", Text(u8"fade-Ω.dat")}, dir.path());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadAt(target), fadeA_);
    EXPECT_TRUE(IsReadOnly(target));
    EXPECT_EQ(Listing(dir.path()), (std::vector<fs::path>{target.filename(), "pal.dat"}));
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

} // namespace
