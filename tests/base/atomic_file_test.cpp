#include "base/atomic_file.h"

#include "base/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::vector<std::uint8_t> kEarlier(300, 0xAB);
const std::vector<std::uint8_t> kLater(5000, 0x11);

std::vector<std::string> FolderListing(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, WritesAndReplaces)
{
    TempDir dir;
    const std::string target = dir.File("table.dat");
    ASSERT_TRUE(WriteFileAtomically(target, kEarlier));
    ASSERT_TRUE(WriteFileAtomically(target, kLater));
    EXPECT_EQ(ReadAll(target), kLater);
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"table.dat"});
}

TEST(AtomicFile, FileSizeLimitLeavesTheEarlierFileIntactAndNoTemporary)
{
    HUELOOM_SKIP_WITHOUT_FILE_SIZE_LIMIT();
    TempDir dir;
    const std::string target = dir.File("table.dat");
    WriteAll(target, kEarlier);
    WriteOutcome outcome;
    {
        ScopedFileSizeLimit limit(1000);
        outcome = WriteFileAtomically(target, kLater);
    }
    EXPECT_FALSE(outcome);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_EQ(ReadAll(target), kEarlier);
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"table.dat"});
}

TEST(AtomicFile, MissingFolderAndDirectoryInTheWayFail)
{
    TempDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir.File("missing/table.dat"), kLater));
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));

    std::filesystem::create_directory(dir.File("table.dat"));
    EXPECT_FALSE(WriteFileAtomically(dir.File("table.dat"), kLater));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("table.dat")));
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"table.dat"});
}

TEST(AtomicFile, WriterReportsWhichStepFailed)
{
    TempDir dir;
    AtomicFileWriter missing(dir.File("nowhere/x.dat"));
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(missing.failure(), AtomicFileWriter::Failure::Create);

    std::filesystem::create_directory(dir.File("folder"));
    AtomicFileWriter blocked(dir.File("folder"));
    ASSERT_TRUE(blocked.Open());
    ASSERT_TRUE(blocked.Write(kLater.data(), kLater.size()));
    EXPECT_FALSE(blocked.Commit());
    EXPECT_EQ(blocked.failure(), AtomicFileWriter::Failure::Replace);
}

TEST(AtomicFile, AbandonedWriterRemovesItsTemporaryFile)
{
    TempDir dir;
    {
        AtomicFileWriter writer(dir.File("x.dat"));
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write(kLater.data(), kLater.size()));
    }
    EXPECT_TRUE(FolderListing(dir.path()).empty());
}

TEST(AtomicFile, WriteFileOrLogNamesTheFileOnFailure)
{
    TempDir dir;
    const std::string target = dir.File("missing/fade0-1.dat");
    ScopedLogCapture log;
    EXPECT_FALSE(WriteFileOrLog(target, kLater));
    EXPECT_EQ(log.Text(), "Could not write " + target + ": No such file or directory\n");
}

} // namespace

namespace {

TEST(AtomicFile, TargetNameAtTheSystemsLengthLimitStillWorks)
{
    TempDir dir;
    const std::string target = dir.File(std::string(255, 'n'));
    EXPECT_TRUE(WriteFileAtomically(target, kLater));
    EXPECT_EQ(ReadAll(target), kLater);
}

TEST(AtomicFile, RelativeTargetGetsItsTemporaryFileInTheCurrentFolder)
{
    TempDir dir;
    ScopedCurrentDir cwd(dir.path());
    EXPECT_TRUE(WriteFileAtomically("plain.dat", kLater));
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"plain.dat"});
}

} // namespace
