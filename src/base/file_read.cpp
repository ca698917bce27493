#include "base/file_read.h"

#include "base/log.h"

#include "base/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

FilePrefixRead ReadPrefix(const std::string& path, std::span<std::uint8_t> dest)
{
    FilePrefixRead read;
    // A folder opens for reading on some systems; it is no file to load.
    std::error_code ignored;
    if (std::filesystem::is_directory(PathFromNarrow(path), ignored)) {
        read.result = FileResult::Failed(path, FileStep::Open, std::strerror(EISDIR));
        return read;
    }
    std::unique_ptr<std::FILE, FileCloser> file(OpenForReading(path));
    if (!file) {
        read.result = FileResult::Failed(path, FileStep::Open, SystemReason());
        return read;
    }
    read.fileSize = LengthOfFile(file.get()).value_or(0);
    // A short file is no failure; only the system refusing to read is.
    if (std::fread(dest.data(), 1, dest.size(), file.get()) < dest.size() && std::ferror(file.get()))
        read.result = FileResult::Failed(path, FileStep::Read, SystemReason());
    return read;
}

#else

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) { }
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Why a file of this type is no file to load; empty for a regular file and a
// pipe, which are read.
std::string RefusalOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return std::strerror(EISDIR);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a file";
    return {};
}

// The most of a pipe read to learn its length: far past any file read whole
// (a picture takes up to 96 MB), so that a stream that never ends
// (--palette <(yes)) is refused once that much came, not read forever.
constexpr std::uint64_t kMaxStreamBytes = std::uint64_t(96) << 20;

// Reads from fd into dest until dest is full, then, for a pipe, on to the
// end without keeping the bytes, or until more than kMaxStreamBytes came;
// the length read, or nothing when a read failed. A regular file's length
// is its size: it is not read past dest.
std::optional<std::uint64_t> ReadToEnd(int fd, std::span<std::uint8_t> dest, bool wholeStream)
{
    std::uint64_t length = 0;
    std::uint8_t rest[4096];
    for (;;) {
        if (wholeStream ? length > kMaxStreamBytes : length >= dest.size())
            return length;
        std::uint8_t* into = length < dest.size() ? dest.data() + length : rest;
        const std::size_t room = length < dest.size() ? dest.size() - length : sizeof rest;
        const ssize_t got = ::read(fd, into, room);
        if (got == 0)
            return length;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        length += static_cast<std::uint64_t>(got);
    }
}

// Opened without waiting, so that a FIFO nobody writes to never blocks; a
// pipe is then read to its end like a file, so that process substitution
// (--palette <(...)) has a length too.
FilePrefixRead ReadPrefix(const std::string& path, std::span<std::uint8_t> dest)
{
    FilePrefixRead read;
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status { };
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0) {
        read.result = FileResult::Failed(path, FileStep::Open, SystemReason());
        return read;
    }
    if (const std::string refusal = RefusalOf(status.st_mode); !refusal.empty()) {
        read.result = FileResult::Failed(path, FileStep::Open, refusal);
        return read;
    }
    fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    const bool regular = S_ISREG(status.st_mode);
    const std::optional<std::uint64_t> length = ReadToEnd(file.Get(), dest, !regular);
    if (!length) {
        read.result = FileResult::Failed(path, FileStep::Read, SystemReason());
        return read;
    }
    if (!regular && *length > kMaxStreamBytes) {
        read.result = FileResult::Failed(path, FileStep::Read,
                                         "it gives more than the " + std::to_string(kMaxStreamBytes >> 20) +
                                             " MB read from a pipe");
        return read;
    }
    read.fileSize = regular ? static_cast<std::uint64_t>(status.st_size) : *length;
    return read;
}

// Opens path for reading without waiting for a writer, then waits as a
// read does; -1 with errno set when it cannot be opened.
int OpenWithoutWaiting(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

#endif

} // namespace

bool IsPipe(const std::string& path)
{
#ifdef _WIN32
    (void)path;
    return false;
#else
    struct stat status { };
    return stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
#endif
}

PipeRead ReadPipe(const std::string& path, std::uint64_t maxBytes)
{
    PipeRead read;
#ifdef _WIN32
    (void)maxBytes;
    read.result = FileResult::Failed(path, FileStep::Open, "it is no file");
#else
    const FileDescriptor file(OpenWithoutWaiting(path));
    if (file.Get() < 0) {
        read.result = FileResult::Failed(path, FileStep::Open, SystemReason());
        return read;
    }
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got == 0)
            return read;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            read.result = FileResult::Failed(path, FileStep::Read, SystemReason());
            return read;
        }
        if (read.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            read.result = FileResult::Failed(path, FileStep::Read,
                                             "it holds more than the " + std::to_string(maxBytes >> 20) +
                                                 " MB Hueloom takes from a pipe");
            read.bytes.clear();
            return read;
        }
        read.bytes.insert(read.bytes.end(), chunk, chunk + got);
    }
#endif
    return read;
}

FilePrefixRead ReadFilePrefix(const std::string& path, std::span<std::uint8_t> dest)
{
    return ReadPrefix(path, dest);
}

void WarnIfUnexpectedSize(const std::string& path, std::uint64_t actual, std::uint64_t expected)
{
    if (actual != expected)
        LogWarning("Warning: %s is %llu bytes long, expected %llu.\n", path.c_str(),
                   static_cast<unsigned long long>(actual), static_cast<unsigned long long>(expected));
}
