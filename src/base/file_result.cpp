/*
 * Builds failed file results and turns them into one-line messages, all of which pass through one
 * helper that joins text and reason.
 */
#include "base/file_result.h"

#include <cerrno>
#include <cstring>

namespace {

// An empty reason adds no colon: "Could not open a.pal" stays as it is.
std::string WithReason(const std::string& text, const std::string& reason)
{
    return reason.empty() ? text : text + ": " + reason;
}

} // namespace

FileResult FileResult::Failed(std::string path, FileStep step, std::string reason)
{
    FileResult result;
    // This flag alone decides Ok(), so a failure with an empty reason still counts as one.
    result.failed_ = true;
    result.path_ = std::move(path);
    result.step_ = step;
    result.reason_ = std::move(reason);
    return result;
}

std::string SystemReason()
{
    // Call this right after the failing call, since a later library call may change errno.
    return std::strerror(errno);
}

std::string CouldNotWriteLine(const FileResult& result)
{
    return WithReason("Could not write " + result.Path(), result.Reason());
}

std::string CouldNotOpenLine(const FileResult& result)
{
    return WithReason("Could not open " + result.Path(), result.Reason());
}

std::string WriteFailureText(const FileResult& result)
{
    return WithReason("could not write " + result.Path(), result.Reason());
}

std::string ReadFailureText(const std::string& what, const FileResult& result)
{
    return WithReason("cannot read the " + what + " " + result.Path(), result.Reason());
}
