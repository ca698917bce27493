#pragma once

// The program's version text, shown in the banner, the title and --version.
inline constexpr const char* kHueloomVersion = "1.1.1";

// When this program was built, as "Mmm dd yyyy hh:mm:ss" (day padded with a
// space), fixed at build time.
const char* BuildStamp();
