#include "base/atomic_file.h"

#include "base/platform.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

// The atomic write on the platform's own file system: replacing a file that
// another program holds open or that is read-only, folders named beyond
// ASCII, and devices, which are written through.

namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kEarlier(300, 0xAB);
const std::vector<std::uint8_t> kLater(5000, 0x11);

std::vector<fs::path> FolderListing(const fs::path& folder)
{
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> ReadAllAt(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How another program holds the target open while it is replaced. On
// Windows the sharing it grants decides whether the file may be replaced;
// elsewhere an open file never stops a rename.
struct HoldCase {
    const char* name;
    bool shareWrite;
    bool shareDelete;
};

#ifdef _WIN32
class HeldOpen {
public:
    HeldOpen(const fs::path& path, const HoldCase& row)
        : handle_(CreateFileW(path.wstring().c_str(), GENERIC_READ,
                              FILE_SHARE_READ | (row.shareWrite ? FILE_SHARE_WRITE : 0) |
                                  (row.shareDelete ? FILE_SHARE_DELETE : 0),
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen() { Release(); }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Release()
    {
        if (IsOpen())
            CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};
#else
class HeldOpen {
public:
    HeldOpen(const fs::path& path, const HoldCase&) : stream_(std::make_unique<std::ifstream>(path)) { }
    bool IsOpen() const { return stream_ && stream_->is_open(); }
    void Release() { stream_.reset(); }

private:
    std::unique_ptr<std::ifstream> stream_;
};
#endif

// Either the new bytes are in place, or the failure is reported and the
// earlier file is whole; never a lost file, and never a temporary left.
void ExpectReplacedOrReportedWithTheEarlierFileWhole(const FileResult& outcome, const fs::path& target)
{
    if (outcome)
        EXPECT_EQ(ReadAllAt(target), kLater);
    else {
        EXPECT_NE(outcome.Reason(), "") << "a failure without its reason";
        EXPECT_EQ(ReadAllAt(target), kEarlier);
    }
    EXPECT_EQ(FolderListing(target.parent_path()), std::vector<fs::path>{target.filename()});
}

TEST(AtomicFileOnThePlatform, ReplacingAFileHeldOpenElsewhereIsDoneOrReportedNeverLost)
{
    const HoldCase cases[] = {
        {"shared for reading only, as an editor that locks it", false, false},
        {"shared for reading and writing, as the C runtime's fopen", true, false},
        {"shared for deleting too", true, true},
    };
    for (const HoldCase& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const fs::path target = dir.path() / "pal0-1.dat";
        ASSERT_TRUE(WriteFileAtomically(NarrowPath(target), kEarlier));
        HeldOpen held(target, row);
        ASSERT_TRUE(held.IsOpen());
        const FileResult outcome = WriteFileAtomically(NarrowPath(target), kLater);
        ExpectReplacedOrReportedWithTheEarlierFileWhole(outcome, target);
        held.Release();
        // Once the other program lets go, the same write succeeds.
        EXPECT_TRUE(WriteFileAtomically(NarrowPath(target), kLater));
        EXPECT_EQ(ReadAllAt(target), kLater);
        EXPECT_EQ(FolderListing(dir.path()), std::vector<fs::path>{target.filename()});
    }
}

bool IsReadOnly(const fs::path& path)
{
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

// A rename replaces a read-only file where its folder may be written to, and
// the new file keeps the earlier one's mode. Windows refuses to move over a
// read-only file, so there the writer does what the rename does elsewhere.
TEST(AtomicFileOnThePlatform, AReadOnlyFileIsReplacedAndStaysReadOnly)
{
    TempDir dir;
    const fs::path target = dir.path() / "pal0-1.dat";
    ASSERT_TRUE(WriteFileAtomically(NarrowPath(target), kEarlier));
    fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const FileResult outcome = WriteFileAtomically(NarrowPath(target), kLater);
    EXPECT_TRUE(outcome) << outcome.Reason();
    EXPECT_EQ(ReadAllAt(target), kLater);
    EXPECT_TRUE(IsReadOnly(target));
    EXPECT_EQ(FolderListing(dir.path()), std::vector<fs::path>{target.filename()});
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

// When Windows refuses the move all the same (another program holds the file
// without sharing it), the read-only file is whole and read-only still.
TEST(AtomicFileOnThePlatform, AReadOnlyFileThatCannotBeReplacedStaysAsItWas)
{
    if (!kOnWindows)
        GTEST_SKIP() << "elsewhere an open file never stops a rename";
    TempDir dir;
    const fs::path target = dir.path() / "pal0-1.dat";
    ASSERT_TRUE(WriteFileAtomically(NarrowPath(target), kEarlier));
    fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    {
        HeldOpen held(target, HoldCase{"shared for reading only", false, false});
        ASSERT_TRUE(held.IsOpen());
        const FileResult outcome = WriteFileAtomically(NarrowPath(target), kLater);
        ExpectReplacedOrReportedWithTheEarlierFileWhole(outcome, target);
    }
    EXPECT_TRUE(IsReadOnly(target));
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

// A device is written through as it stands: nothing is put beside it.
TEST(AtomicFileOnThePlatform, TheNullDeviceIsWrittenThrough)
{
    TempDir dir;
    ScopedCurrentDir cwd(dir.path());
    for (const char* device :
         kOnWindows ? std::vector<const char*>{"NUL", "nul"} : std::vector<const char*>{"/dev/null"}) {
        SCOPED_TRACE(device);
        const FileResult outcome = WriteFileAtomically(device, kLater);
        EXPECT_TRUE(outcome) << outcome.Reason();
        EXPECT_TRUE(fs::is_empty(dir.path()));
    }
}

// A modder's folder may well be called "Café €". On Windows a path made from
// a std::string reads it byte for byte: the temporary name must be built
// through NarrowPath and PathFromNarrow, or it is looked for in a folder that
// does not exist.
TEST(AtomicFileOnThePlatform, WritesAndReplacesInAFolderNamedBeyondAscii)
{
    TempDir dir;
    const fs::path folder = dir.path() / kNameBeyondAscii;
    const fs::path target = folder / fs::path(u8"pal0-\u00e9.dat");
    HUELOOM_SKIP_UNLESS_NARROW_TEXT_CAN_NAME(target);
    fs::create_directory(folder);
    for (const auto& bytes : {kEarlier, kLater}) {
        const FileResult outcome = WriteFileAtomically(NarrowPath(target), bytes);
        ASSERT_TRUE(outcome) << outcome.Reason();
        EXPECT_EQ(ReadAllAt(target), bytes);
        EXPECT_EQ(FolderListing(folder), std::vector<fs::path>{target.filename()});
    }
}

} // namespace
