#pragma once

// Runs a decode in a child process whose address space may grow by a fixed
// amount over what the test program already has, so that a decode that
// takes more memory than that fails in the child and shows in its exit
// status. POSIX only: Windows has neither fork nor RLIMIT_AS.

#include "bmp/bmp_writer.h"
#include "bmp/image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// What the decoder plus the BMP writer may take, over the program itself.
inline constexpr std::int64_t kDecodeMemoryCeiling = std::int64_t(150) << 20;

// The exit status of a child that decodes as the decode command does.
enum CeilingStatus { kAsExpected = 0, kOtherOutcome = 1, kWriteFailed = 2, kThrew = 3 };

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator keeps freed blocks in quarantine and pads every
// block, so it takes far more than the program would: its figure is no
// measure of the decoder's. The normal suite checks the ceiling.
#define HUELOOM_SKIP_WITHOUT_MEMORY_CEILING()                                                                          \
    GTEST_SKIP() << "under AddressSanitizer memory use is the sanitizer's, not the decoder's"
#elif defined(_WIN32)
#define HUELOOM_SKIP_WITHOUT_MEMORY_CEILING() GTEST_SKIP() << "Windows has no address-space limit for a child"
#else
#define HUELOOM_SKIP_WITHOUT_MEMORY_CEILING()                                                                          \
    do {                                                                                                               \
    } while (false)
#endif

#ifndef _WIN32

inline std::int64_t AddressSpaceBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0;
    statm >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

// The child's exit status, or 128 plus the signal that ended it. The child
// never returns into the test program: an exception (an allocation that
// failed) ends it with kThrew.
inline int RunUnderMemoryCeiling(std::int64_t ceiling, const std::function<int()>& work)
{
    const std::int64_t limit = AddressSpaceBytes() + ceiling;
    const pid_t child = fork();
    if (child == 0) {
        const rlimit space{rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_AS, &space);
        int status = kThrew;
        try {
            status = work();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
#else
// Windows has no fork and no address-space limit; the tests skip before
// they would call this.
inline int RunUnderMemoryCeiling(std::int64_t, const std::function<int()>&)
{
    ADD_FAILURE() << "a memory ceiling needs fork and RLIMIT_AS";
    return -1;
}
#endif
