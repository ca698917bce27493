#pragma once

// The banner in the default colour, the green second line, then bright white
// for everything after.
void PrintBanner();
