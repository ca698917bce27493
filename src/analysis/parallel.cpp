/*
 * Spreads indexed work over the calling thread and its helpers, which draw from one shared
 * counter, so a slow call holds up only its own thread. SliceOf instead cuts a count into parts
 * fixed beforehand.
 */
#include "analysis/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kMostWorkers = 16;

std::atomic<std::size_t> g_workerLimit{0}; // 0: the processor's cores

} // namespace

std::size_t WorkerCount()
{
    const std::size_t limit = g_workerLimit.load(std::memory_order_relaxed);
    // hardware_concurrency may return 0 when the number is not known; the clamp then gives one
    // worker.
    return limit != 0 ? limit : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostWorkers);
}

void SetWorkerLimit(std::size_t most)
{
    g_workerLimit.store(most == 0 ? 0 : std::min(most, kMostWorkers), std::memory_order_relaxed);
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& work)
{
    std::atomic<std::size_t> next{0};
    // A call that throws stops every worker at its next index.
    const auto worker = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        } catch (...) {
            next = count;
            throw;
        }
    };
    std::vector<std::future<void>> helpers;
    for (std::size_t k = 1; k < std::min(WorkerCount(), count); ++k)
        helpers.push_back(std::async(std::launch::async, worker));
    // The helpers are waited for even when this thread's calls throw.
    std::exception_ptr failure;
    try {
        worker();
    } catch (...) {
        failure = std::current_exception();
    }
    // The helpers use this call's counter and work by reference, so none may outlive it. A failure
    // on the calling thread is kept over theirs.
    for (std::future<void>& helper : helpers) {
        try {
            helper.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

Slice SliceOf(std::size_t count, std::size_t slices, std::size_t k)
{
    // Slices must not be 0. 10 items in 3 slices give [0, 3), [3, 6) and [6, 10): each end is the
    // next begin, so no item is lost or taken twice.
    return {count * k / slices, count * (k + 1) / slices};
}
