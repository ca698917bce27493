#include "bmp/bmp_byte_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

constexpr std::size_t kStreamChunkBytes = 64 * 1024;

std::string CannotOpen(int error)
{
    return std::string("cannot be opened: ") + std::strerror(error);
}

bool FitsIn(std::uint64_t size, std::uint64_t offset, std::size_t count)
{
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

std::unique_ptr<FileByteSource> FileByteSource::Open(const std::string& path, std::string& error)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        error = CannotOpen(EISDIR);
        return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = CannotOpen(errno);
        return nullptr;
    }
    const long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    if (size < 0) {
        error = CannotOpen(errno);
        std::fclose(file);
        return nullptr;
    }
    return std::unique_ptr<FileByteSource>(new FileByteSource(file, static_cast<std::uint64_t>(size)));
}

FileByteSource::~FileByteSource()
{
    std::fclose(file_);
}

bool FileByteSource::Read(std::uint64_t offset, std::span<std::uint8_t> dest)
{
    if (!FitsIn(size_, offset, dest.size()))
        return false;
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
        return false;
    return std::fread(dest.data(), 1, dest.size(), file_) == dest.size();
}

ByteStream::ByteStream(ByteSource& source, std::uint64_t begin, std::uint64_t end)
    : source_(source),
      next_(begin),
      end_(std::min(end, source.Size()))
{
}

bool ByteStream::Next(std::uint8_t& byte)
{
    if (used_ == buffer_.size() && !Refill())
        return false;
    byte = buffer_[used_++];
    return true;
}

bool ByteStream::Refill()
{
    if (next_ >= end_)
        return false;
    buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kStreamChunkBytes, end_ - next_)));
    used_ = 0;
    if (!source_.Read(next_, buffer_)) {
        buffer_.clear();
        next_ = end_;
        return false;
    }
    next_ += buffer_.size();
    return true;
}
