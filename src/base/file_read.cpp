#include "base/file_read.h"

#include "base/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::uint64_t LengthOf(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    const long length = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    return length < 0 ? 0 : static_cast<std::uint64_t>(length);
}

} // namespace

FilePrefixRead ReadFilePrefix(const std::string& path, std::span<std::uint8_t> dest)
{
    FilePrefixRead read;
    // A folder opens for reading on some systems; it is no file to load.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        read.result = FileResult::Failed(path, FileStep::Open, std::strerror(EISDIR));
        return read;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        read.result = FileResult::Failed(path, FileStep::Open, SystemReason());
        return read;
    }
    read.fileSize = LengthOf(file.get());
    // A short file is no failure; only the system refusing to read is.
    if (std::fread(dest.data(), 1, dest.size(), file.get()) < dest.size() && std::ferror(file.get()))
        read.result = FileResult::Failed(path, FileStep::Read, SystemReason());
    return read;
}

void WarnIfUnexpectedSize(const std::string& path, std::uint64_t actual, std::uint64_t expected)
{
    if (actual != expected)
        LogWarning("Warning: %s is %llu bytes long, expected %llu.\n", path.c_str(),
                   static_cast<unsigned long long>(actual), static_cast<unsigned long long>(expected));
}
