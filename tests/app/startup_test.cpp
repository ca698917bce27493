/*
 * Checks the exact text PrintBanner writes, taking version and build stamp from the program so
 * that a new build does not break the test.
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
    EXPECT_EQ(out,
              std::string("Hueloom - ") + kHueloomVersion + " @ " + BuildStamp() + ".\nHey, check out these teeth!\n");
}

} // namespace
