/*
 * Captures what PrintBanner writes to standard output and compares the whole text with the
 * version, the build stamp and the fixed wording, so a stray escape code would show.
 */
#include "app/startup.h"

#include "base/version.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Startup, BannerIsPlainTextWhenStandardOutputIsNotATerminal)
{
    testing::internal::CaptureStdout(); // a file, not a terminal: no escapes
    PrintBanner();
    const std::string out = testing::internal::GetCapturedStdout();
    std::string expected = "Hueloom - ";
    expected.append(kHueloomVersion).append(" @ ").append(BuildStamp()).append(".\nHey, check out these teeth!\n");
    EXPECT_EQ(out, expected);
}

} // namespace
