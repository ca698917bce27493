#pragma once

#include "base/file_result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct FilePrefixRead {
    FileResult result;          // why the file could not be opened, or done
    std::uint64_t fileSize = 0; // the whole file's length, also past what was read
};

// Reads the first dest.size() bytes of a file into dest. A shorter file fills
// only what it covers and leaves the rest of dest as it was; bytes past
// dest.size() are not read.
FilePrefixRead ReadFilePrefix(const std::string& path, std::span<std::uint8_t> dest);

// Whether path is a pipe or a FIFO (--image <(...)), whose bytes can be read
// only once; never on Windows, where such names are no files.
bool IsPipe(const std::string& path);

struct PipeRead {
    FileResult result; // why it could not be read, or done
    std::vector<std::uint8_t> bytes;
};

// Reads a pipe or a FIFO to its end, so that a caller who must look at its
// bytes more than once keeps them. A FIFO nobody writes to is empty at once;
// one that holds more than maxBytes is refused as soon as that is read.
PipeRead ReadPipe(const std::string& path, std::uint64_t maxBytes);

// Logs one warning when a fixed-size file does not have the size it should,
// so that a truncated or foreign file does not load silently.
void WarnIfUnexpectedSize(const std::string& path, std::uint64_t actual, std::uint64_t expected);
