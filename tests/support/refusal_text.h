#pragma once

#include "base/outcome.h"

#include <string>

// The message of a refused outcome, or "" for one that gave its value, for
// tables of cases that hold both.
template <class T> std::string RefusalText(const Outcome<T>& outcome)
{
    return outcome ? std::string() : outcome.Message();
}
