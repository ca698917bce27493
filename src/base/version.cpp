#include "base/version.h"

const char* BuildStamp()
{
    // __DATE__ is "Mmm dd yyyy" with a space before one-digit days, exactly
    // the stamp's form; __TIME__ is "hh:mm:ss".
    return __DATE__ " " __TIME__;
}
