#pragma once

#include <cstddef>
#include <functional>

// The analysis measures every cell of several tables, and ΔE 2000 costs far
// more than the search; spread over the processor's cores it stays quick.

// How many threads ParallelFor uses at most: the processor's cores, up to
// 16, or the limit set below.
std::size_t WorkerCount();
// Fixes WorkerCount() to most threads (up to 16), for measuring the
// analysis on one core; 0 gives it back to the processor's cores. The
// results never depend on it.
void SetWorkerLimit(std::size_t most);

// Calls work(index) once for every index in [0, count), on up to
// WorkerCount() threads (the calling one among them), each taking the next
// index when it is done with one, so lower indices start first. Returns when
// every call is done; the first exception a call throws is thrown on.
void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& work);

// [begin, end) of slice k when count items are cut into slices equal parts.
struct Slice {
    std::size_t begin = 0;
    std::size_t end = 0;
};
Slice SliceOf(std::size_t count, std::size_t slices, std::size_t k);
