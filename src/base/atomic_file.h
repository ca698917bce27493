#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

// Writes a file so that a failure never destroys the earlier one: the bytes
// go to a temporary file in the target's folder, and only when every write,
// the flush and the close succeeded is it renamed over the target. On any
// failure the temporary file is removed and the target is left as it was.
class AtomicFileWriter {
public:
    enum class Failure { None, Create, Write, Replace };

    explicit AtomicFileWriter(std::string target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file; false when the folder cannot take it.
    [[nodiscard]] bool Open();
    // Appends bytes; false when fewer than all were written.
    [[nodiscard]] bool Write(const void* data, std::size_t size);
    // Flushes, closes and renames over the target.
    [[nodiscard]] bool Commit();

    Failure failure() const { return failure_; }
    // What went wrong, for the user: the system's reason.
    const std::string& error() const { return error_; }
    const std::string& target() const { return target_; }

private:
    bool Fail(Failure failure);
    void Discard();

    std::string target_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
    Failure failure_ = Failure::None;
    std::string error_;
};

struct WriteOutcome {
    bool ok = false;
    std::string error; // the system's reason when not ok
    explicit operator bool() const { return ok; }
};

// Writes bytes to path through AtomicFileWriter.
[[nodiscard]] WriteOutcome WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes bytes atomically; on failure logs one line naming the file and the
// reason. Returns whether the file was written.
bool WriteFileOrLog(const std::string& path, std::span<const std::uint8_t> bytes);
