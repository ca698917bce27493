#pragma once

#include <cstddef>

// How many times the program has called operator new so far; the benchmark
// program replaces the global operator new to count, so that a benchmark can
// show that its timed loop allocates nothing.
std::size_t AllocationsSoFar();
