/*
 * Serves byte ranges from memory or from an open file, checking each range against the source's
 * size before touching any data. A file source takes its size once, at opening, and closes its
 * handle when destroyed. The byte stream sits on top of either kind and fetches chunks by offset,
 * so it borrows the source and must not outlive it.
 */
#include "bmp/bmp_byte_source.h"

#include "base/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr std::size_t kStreamChunkBytes = 64 * 1024;

std::string CannotOpen(int error)
{
    return std::string("cannot be opened: ") + std::strerror(error);
}

bool FitsIn(std::uint64_t size, std::uint64_t offset, std::size_t count)
{
    // Subtracting after the first test avoids the sum offset + count, which could wrap around.
    // With size 10, offset 8 and count 3, 3 <= 2 fails and the range is refused.
    return offset <= size && count <= size - offset;
}

} // namespace

bool MemoryByteSource::Read(std::uint64_t offset, std::span<std::uint8_t> dest)
{
    if (!FitsIn(bytes_.size(), offset, dest.size()))
        return false;
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), dest.size(), dest.begin());
    return true;
}

#ifdef _WIN32
std::unique_ptr<FileByteSource> FileByteSource::Open(const std::string& path, std::string& error)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(PathFromNarrow(path), ignored)) {
        error = CannotOpen(EISDIR);
        return nullptr;
    }
    std::FILE* file = OpenForReading(path);
    if (!file) {
        error = CannotOpen(errno);
        return nullptr;
    }
    const std::optional<std::uint64_t> size = LengthOfFile(file);
    if (!size) {
        error = CannotOpen(errno);
        std::fclose(file);
        return nullptr;
    }
    return std::unique_ptr<FileByteSource>(new FileByteSource(file, *size));
}
#else
namespace {

// Why a file of this type cannot be read piece by piece; empty for a regular
// file. A FIFO is refused too: its bytes cannot be read again.
std::string RefusalOf(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return CannotOpen(EISDIR);
    if (S_ISFIFO(mode))
        return "cannot be opened: it is a FIFO, not a file";
    if (S_ISSOCK(mode))
        return "cannot be opened: it is a socket, not a file";
    return "cannot be opened: it is a device, not a file";
}

} // namespace

// Opened without waiting, so that a FIFO nobody writes to never blocks, and
// refused unless it is a regular file.
std::unique_ptr<FileByteSource> FileByteSource::Open(const std::string& path, std::string& error)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status { };
    if (fd < 0 || fstat(fd, &status) != 0) {
        // The message is built before close, which may overwrite errno.
        error = CannotOpen(errno);
        if (fd >= 0)
            close(fd);
        return nullptr;
    }
    error = RefusalOf(status.st_mode);
    // O_NONBLOCK was needed only for the open, so it is cleared before the descriptor becomes a
    // stream.
    std::FILE* file =
        error.empty() && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 ? fdopen(fd, "rb") : nullptr;
    if (!file) {
        if (error.empty())
            error = CannotOpen(errno);
        // Without a stream nothing else owns the descriptor; after a successful fdopen, the
        // destructor's fclose closes it too.
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileByteSource>(new FileByteSource(file, static_cast<std::uint64_t>(status.st_size)));
}
#endif

FileByteSource::~FileByteSource()
{
    std::fclose(file_);
}

bool FileByteSource::Read(std::uint64_t offset, std::span<std::uint8_t> dest)
{
    if (!FitsIn(size_, offset, dest.size()))
        return false;
    // Seeking on every call makes reads independent of order and of where the last one stopped.
    if (!SeekInFile(file_, offset))
        return false;
    return std::fread(dest.data(), 1, dest.size(), file_) == dest.size();
}

ByteStream::ByteStream(ByteSource& source, std::uint64_t begin, std::uint64_t end)
    : source_(source),
      next_(begin),
      end_(std::min(end, source.Size()))
{
}

bool ByteStream::Next(std::uint8_t& value)
{
    // The buffer starts empty with used_ at 0, so the first call fills it.
    if (used_ == buffer_.size() && !Refill())
        return false;
    value = buffer_[used_++];
    return true;
}

bool ByteStream::Refill()
{
    if (next_ >= end_)
        return false;
    // A range of 100000 bytes arrives as chunks of 65536 and 34464.
    buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kStreamChunkBytes, end_ - next_)));
    used_ = 0;
    if (!source_.Read(next_, buffer_)) {
        // An empty buffer and next_ at end_ make a failed read final: later calls return false
        // without reading again.
        buffer_.clear();
        next_ = end_;
        return false;
    }
    next_ += buffer_.size();
    return true;
}
