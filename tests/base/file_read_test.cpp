/*
 * Checks reads of a file's first bytes into a caller's buffer, and reads of a whole pipe up to a
 * limit, against real files, folders, devices and pipes made on the spot. Reads of a prefix go
 * through one helper that runs them on a second thread with a deadline, so a read that hangs ends
 * the test program instead of stalling it. A result carries the success, the path, step and reason
 * of a failure, and the full length, which may exceed the buffer. The pipe tests work on raw
 * descriptors, so the order in which ends are closed decides whether a read can finish.
 */
#include "base/file_read.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The read, or a failed test when it does not return within seconds: a read
// must never wait for a writer that may never come.
FilePrefixRead ReadWithin(const std::string& path, std::span<std::uint8_t> dest)
{
    // The lambda borrows path and dest by reference, which holds because this function returns
    // only after the read is done, or not at all.
    std::future<FilePrefixRead> read = std::async(std::launch::async, [&] { return ReadFilePrefix(path, dest); });
    // Returning early would not get away from a stuck read: the destructor of a future made by
    // std::async waits for its thread.
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << path << " blocks";
        std::abort(); // the blocked thread cannot be taken back
    }
    return read.get();
}

TEST(FileRead, AFileFillsWhatItCoversAndTellsItsWholeLength)
{
    TempDir dir;
    WriteAll(dir.File("long.dat"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    WriteAll(dir.File("short.dat"), {1, 2});
    std::vector<std::uint8_t> dest(4, 0xEE);
    const FilePrefixRead longRead = ReadWithin(dir.File("long.dat"), dest);
    EXPECT_TRUE(longRead.result);
    EXPECT_EQ(longRead.fileSize, 10u);
    EXPECT_EQ(dest, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    // Without this refill the 3 and 4 of the long file would still stand in the tail, and the
    // untouched bytes could not be told from old ones.
    std::fill(dest.begin(), dest.end(), 0xEE);
    const FilePrefixRead shortRead = ReadWithin(dir.File("short.dat"), dest);
    EXPECT_TRUE(shortRead.result);
    EXPECT_EQ(shortRead.fileSize, 2u);
    EXPECT_EQ(dest, (std::vector<std::uint8_t>{1, 2, 0xEE, 0xEE})) << "the rest keeps what it held";
}

TEST(FileRead, WhatIsNoFileIsRefusedWithWhatItIs)
{
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    struct Row {
        const char* name;
        std::string path;
        const char* reason;
    } rows[] = {
        {"missing", dir.File("none.dat"), "No such file or directory"},
        {"folder", dir.File("folder"), "Is a directory"},
#ifndef _WIN32
        {"device", "/dev/null", "it is a device, not a file"},
#endif
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::uint8_t byte = 0;
        const FilePrefixRead read = ReadWithin(row.path, {&byte, 1});
        EXPECT_FALSE(read.result);
        EXPECT_EQ(read.result.Path(), row.path);
        EXPECT_EQ(read.result.Step(), FileStep::Open);
        EXPECT_EQ(read.result.Reason(), row.reason);
    }
}

#ifndef _WIN32

TEST(FileRead, AFifoNobodyWritesToIsEmptyAtOnce)
{
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // The 7 shows that nothing is stored when the read succeeds with no bytes.
    std::uint8_t byte = 7;
    const FilePrefixRead read = ReadWithin(dir.File("fifo"), {&byte, 1});
    EXPECT_TRUE(read.result);
    EXPECT_EQ(read.fileSize, 0u);
    EXPECT_EQ(byte, 7);
}

TEST(FileRead, APipeIsReadToItsEndSoItsLengthIsKnown)
{
    // As a shell's process substitution hands it over: /dev/fd/N of a pipe
    // whose writer has written everything and gone.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::vector<std::uint8_t> bytes(1024, 0x5A);
    // Nobody reads yet, so the bytes must fit in the pipe's own buffer or this write would block.
    ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    // The read meets the end only once no write end is open; left open here, it would wait for
    // more.
    close(ends[1]);
    // Smaller than the 1024 bytes sent, so the length can come out right only if the read counts
    // on past the full buffer.
    std::vector<std::uint8_t> dest(768);
    const FilePrefixRead read = ReadWithin("/dev/fd/" + std::to_string(ends[0]), dest);
    close(ends[0]);
    EXPECT_TRUE(read.result);
    EXPECT_EQ(read.fileSize, 1024u) << "so that a palette read from a pipe is not called 0 bytes long";
    EXPECT_EQ(dest, std::vector<std::uint8_t>(768, 0x5A));
}

TEST(FileRead, APipeThatNeverEndsIsRefusedOnceFarTooMuchCame)
{
    // As --palette <(yes) hands it over: a writer that only stops when the
    // reader has gone.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Ignored, so that writing to a pipe without a reader returns -1 and ends the writer's loop;
    // by default the signal would kill the test program.
    const auto previous = signal(SIGPIPE, SIG_IGN);
    std::thread writer([in = ends[1]] {
        const std::vector<std::uint8_t> chunk(64 * 1024, 'y');
        while (write(in, chunk.data(), chunk.size()) > 0) { }
        close(in);
    });
    std::vector<std::uint8_t> dest(1024);
    const FilePrefixRead read = ReadWithin("/dev/fd/" + std::to_string(ends[0]), dest);
    // Must come before the join: the writer sits in a write to a full pipe until the last read end
    // closes.
    close(ends[0]);
    writer.join();
    signal(SIGPIPE, previous);
    EXPECT_FALSE(read.result);
    EXPECT_EQ(read.result.Step(), FileStep::Read);
    EXPECT_EQ(read.result.Reason(), "it gives more than the 96 MB read from a pipe");
}

TEST(FileRead, APipeIsKeptWholeUpToItsLimit)
{
    // The limit passed below is 3000, and a pipe of exactly that many bytes still counts as within
    // it.
    const struct {
        const char* name;
        std::size_t bytes;
        bool read;
    } rows[] = {{"within the limit", 3000, true}, {"past it", 3001, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const std::vector<std::uint8_t> bytes(row.bytes, 0x33);
        ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
        close(ends[1]);
        const std::string path = "/dev/fd/" + std::to_string(ends[0]);
        EXPECT_TRUE(IsPipe(path));
        const PipeRead read = ReadPipe(path, 3000);
        close(ends[0]);
        EXPECT_EQ(read.result.Ok(), row.read) << read.result.Reason();
        // A refused pipe hands back no bytes at all, not the first 3000.
        EXPECT_EQ(read.bytes, row.read ? bytes : std::vector<std::uint8_t>{});
    }
}

#endif

} // namespace
