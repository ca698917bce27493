#pragma once

#include <string>

// What a step on a file came to: done, or the file, the step that failed and
// the system's reason. Every core operation that opens, reads, writes or
// renames a user's file returns one, so that a caller can say exactly what
// went wrong without opening the file again; the texts users read are made
// from it by the functions below, in one place.

enum class FileStep { Open, Read, Write, Rename };

class [[nodiscard]] FileResult {
public:
    // Done.
    FileResult() = default;
    static FileResult Failed(std::string path, FileStep step, std::string reason);

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    // The file, the step and the reason of a failure; empty when done.
    const std::string& Path() const { return path_; }
    FileStep Step() const { return step_; }
    const std::string& Reason() const { return reason_; }

    // This result, or other when this one is done: the first failure of
    // several steps.
    FileResult Then(const FileResult& other) const { return failed_ ? *this : other; }

private:
    bool failed_ = false;
    std::string path_;
    FileStep step_ = FileStep::Open;
    std::string reason_;
};

// The system's words for the last failed call (errno).
std::string SystemReason();

// The log's lines for a file that could not be written ("Could not write
// PATH: REASON", whichever step failed) or read ("Could not open PATH:
// REASON").
std::string CouldNotWriteLine(const FileResult& result);
std::string CouldNotOpenLine(const FileResult& result);

// "could not write PATH: REASON", as hueloom-cli reports a failed write; a
// failure to open a file for writing is a failed write to the user.
std::string WriteFailureText(const FileResult& result);

// "cannot read the WHAT PATH: REASON", as hueloom-cli reports a file it could
// not read.
std::string ReadFailureText(const std::string& what, const FileResult& result);
