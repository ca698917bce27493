#include "base/platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <poll.h>
#include <pty.h>
#include <unistd.h>
#endif

// The colours of the banner, where they can be seen: on a Windows console
// its text attribute, on a terminal the escapes written to it. Both end in
// the default colour when the program exits.

namespace {

#ifdef _WIN32
std::optional<WORD> ConsoleAttributes()
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info))
        return std::nullopt;
    return info.wAttributes;
}

// Wine gives a program a console only when it runs on a terminal. CTest runs
// these tests a second time under script(1), with HUELOOM_REQUIRE_CONSOLE
// set, so that there a missing console fails instead of skipping.
class ConsoleColours : public testing::Test {
protected:
    void SetUp() override
    {
        if (ConsoleAttributes())
            return;
        if (std::getenv("HUELOOM_REQUIRE_CONSOLE"))
            FAIL() << "standard output is not a console";
        GTEST_SKIP() << "standard output is not a console (run on a terminal to test the colours)";
    }
};

TEST_F(ConsoleColours, SetTheConsolesTextAttribute)
{
    const WORD before = *ConsoleAttributes();
    SetConsoleColour(ConsoleColour::BrightGreen);
    EXPECT_EQ(ConsoleAttributes(), 10);
    SetConsoleColour(ConsoleColour::BrightWhite);
    EXPECT_EQ(ConsoleAttributes(), 15);
    SetConsoleColour(ConsoleColour::Default);
    EXPECT_EQ(ConsoleAttributes(), before);
}

// The child process shares this console; its exit must give the console
// back in the colour it found.
TEST_F(ConsoleColours, TheDefaultComesBackAtExit)
{
    const WORD before = *ConsoleAttributes();
    EXPECT_EXIT(
        {
            SetConsoleColour(ConsoleColour::BrightWhite);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(ConsoleAttributes(), before);
}
#else
// Standard output on a pseudo-terminal for the test's lifetime; what the
// program writes there is read back from the terminal's other end.
class ConsoleColours : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(openpty(&terminal_, &program_, nullptr, nullptr, nullptr), 0);
        std::fflush(stdout);
        savedOutput_ = dup(STDOUT_FILENO);
        dup2(program_, STDOUT_FILENO);
    }

    void TearDown() override
    {
        std::fflush(stdout);
        dup2(savedOutput_, STDOUT_FILENO);
        close(savedOutput_);
        close(program_);
        close(terminal_);
    }

    // Waits for as many bytes as expected, or until none come for 10 s.
    std::string Written(std::size_t expected)
    {
        std::string text;
        pollfd ready{terminal_, POLLIN, 0};
        char buffer[64];
        while (text.size() < expected && poll(&ready, 1, 10000) == 1) {
            const ssize_t got = read(terminal_, buffer, sizeof(buffer));
            if (got <= 0)
                break;
            text.append(buffer, std::size_t(got));
        }
        return text;
    }

    int terminal_ = -1;
    int program_ = -1;
    int savedOutput_ = -1;
};

TEST_F(ConsoleColours, WriteAnsiEscapesOnATerminal)
{
    SetConsoleColour(ConsoleColour::BrightGreen);
    SetConsoleColour(ConsoleColour::BrightWhite);
    SetConsoleColour(ConsoleColour::Default);
    EXPECT_EQ(Written(14), "\033[92m\033[97m\033[0m");
}

TEST_F(ConsoleColours, TheDefaultComesBackAtExit)
{
    EXPECT_EXIT(
        {
            SetConsoleColour(ConsoleColour::BrightWhite);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(Written(9), "\033[97m\033[0m");
}
#endif

} // namespace
