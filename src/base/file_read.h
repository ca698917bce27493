#pragma once

#include "base/file_result.h"

#include <cstdint>
#include <span>
#include <string>

struct FilePrefixRead {
    FileResult result;          // why the file could not be opened, or done
    std::uint64_t fileSize = 0; // the whole file's length, also past what was read
};

// Reads the first dest.size() bytes of a file into dest. A shorter file fills
// only what it covers and leaves the rest of dest as it was; bytes past
// dest.size() are not read.
FilePrefixRead ReadFilePrefix(const std::string& path, std::span<std::uint8_t> dest);

// Logs one warning when a fixed-size file does not have the size it should,
// so that a truncated or foreign file does not load silently.
void WarnIfUnexpectedSize(const std::string& path, std::uint64_t actual, std::uint64_t expected);
