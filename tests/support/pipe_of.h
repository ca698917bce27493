#pragma once

#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

// A pipe that still has its writer, as a shell's process substitution
// hands it over (/dev/fd/N), with bytes written from a thread of its own so
// that they may be more than a pipe holds.
class PipeOf {
public:
    explicit PipeOf(std::vector<std::uint8_t> bytes)
    {
        EXPECT_EQ(pipe(ends_), 0);
        writer_ = std::thread([this, bytes = std::move(bytes)] {
            for (std::size_t at = 0; at < bytes.size();) {
                const ssize_t put = write(ends_[1], bytes.data() + at, bytes.size() - at);
                if (put <= 0)
                    break;
                at += std::size_t(put);
            }
            close(ends_[1]);
        });
    }
    ~PipeOf()
    {
        close(ends_[0]);
        writer_.join();
    }
    PipeOf(const PipeOf&) = delete;
    PipeOf& operator=(const PipeOf&) = delete;

    std::string Path() const { return "/dev/fd/" + std::to_string(ends_[0]); }

private:
    int ends_[2] = {-1, -1};
    std::thread writer_;
};

#endif
