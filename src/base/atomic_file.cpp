#include "base/atomic_file.h"

#include "base/log.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// A short name of its own in the target's folder, so that a target name
// near the system's length limit still gets a temporary file beside it.
std::string TemporaryNameFor(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
#ifdef _WIN32
    const long process = 0;
#else
    const long process = static_cast<long>(getpid());
#endif
    const std::string name = ".hueloom-" + std::to_string(process) + "-" + std::to_string(counter++) + ".tmp";
    return (std::filesystem::path(target).parent_path() / name).string();
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string target) : target_(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::Open()
{
    temporary_ = TemporaryNameFor(target_);
    // "x": never reuse a file that happens to carry the temporary name.
    file_ = std::fopen(temporary_.c_str(), "wbx");
    if (!file_) {
        temporary_.clear();
        return Fail(Failure::Create);
    }
    return true;
}

bool AtomicFileWriter::Write(const void* data, std::size_t size)
{
    if (!file_)
        return false;
    if (size != 0 && std::fwrite(data, 1, size, file_) != size)
        return Fail(Failure::Write);
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (!file_)
        return false;
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    const int flushError = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) {
        errno = flushed ? errno : flushError;
        return Fail(Failure::Write);
    }
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) {
        error_ = error.message();
        failure_ = Failure::Replace;
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

bool AtomicFileWriter::Fail(Failure failure)
{
    failure_ = failure;
    error_ = std::strerror(errno);
    Discard();
    return false;
}

void AtomicFileWriter::Discard()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}

WriteOutcome WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    AtomicFileWriter writer(path);
    if (writer.Open() && writer.Write(bytes.data(), bytes.size()) && writer.Commit())
        return {true, {}};
    return {false, writer.error()};
}

bool WriteFileOrLog(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const WriteOutcome outcome = WriteFileAtomically(path, bytes);
    if (!outcome)
        LogPrintf("Could not write %s: %s\n", path.c_str(), outcome.error.c_str());
    return outcome.ok;
}
