/*
 * Gives tests scratch folders, scoped changes to process-wide state, and whole-file reads and
 * writes. The scoped types keep the old state when built and put it back when destroyed, so nested
 * ones must end in reverse order of creation.
 */
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

// create_directory makes the folder only when no folder of that name exists,
// so two tests never share one.
TempDir::TempDir()
{
    // Static, so it is seeded once per process and later folders draw further names. When a name
    // is taken, create_directory returns false and the loop draws another.
    static std::mt19937_64 names{std::random_device{}()};
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / ("hueloom-test-" + std::to_string(names()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("no fresh test folder under " + base.string());
}

TempDir::~TempDir()
{
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ScopedCurrentDir::ScopedCurrentDir(const std::filesystem::path& folder) : previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

ScopedCurrentDir::~ScopedCurrentDir()
{
    std::filesystem::current_path(previous_);
}

#ifdef _WIN32
ScopedFileSizeLimit::ScopedFileSizeLimit(std::uint64_t) : previousSoft_(0), previousHandler_(nullptr)
{
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() = default;
#else
ScopedFileSizeLimit::ScopedFileSizeLimit(std::uint64_t bytes)
{
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // process, so this comes before the limit drops.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previousSoft_ = limit.rlim_cur;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    // Reads the limit again to keep the hard value, up to which a soft limit may rise without
    // privileges.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previousSoft_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
}
#endif

std::vector<std::uint8_t> ReadAll(const std::string& path)
{
    // A file that cannot be opened gives an empty vector, just as an empty file does.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
