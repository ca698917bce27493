#pragma once

#include <gtest/gtest.h>

#include <string>

// Expects text to be expected exactly; an expected text without a final line
// break is only the start of the line, whose rest is the system's or the
// decoder's reason.
inline void ExpectTextOrItsStart(const std::string& text, const std::string& expected)
{
    if (!expected.empty() && expected.back() == '\n')
        EXPECT_EQ(text, expected);
    else
        EXPECT_EQ(text.rfind(expected, 0), 0u) << text;
}
