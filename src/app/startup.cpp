#include "app/startup.h"

#include "base/log.h"
#include "base/platform.h"
#include "base/version.h"

void PrintBanner()
{
    LogPrintf("Hueloom - %s @ %s.\n", kHueloomVersion, BuildStamp());
    SetConsoleColour(ConsoleColour::BrightGreen);
    LogPrintf("Hey, check out these teeth!\n");
    SetConsoleColour(ConsoleColour::BrightWhite);
}
