/*
 * Writes the two-line console banner, setting the colour before the text it applies to.
 */
#include "app/startup.h"

#include "base/log.h"
#include "base/version.h"

void PrintBanner()
{
    LogPrintf("Hueloom - %s @ %s.\n", kHueloomVersion, BuildStamp());
    SetLogColour(ConsoleColour::BrightGreen);
    LogPrintf("Hey, check out these teeth!\n");
    SetLogColour(ConsoleColour::BrightWhite);
}
