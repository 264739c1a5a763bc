/*
 * Shares the items of a loop between the calling thread and extra threads, as far as a
 * process-wide count of idle cores allows. The caller works too, so a loop finishes even when no
 * core is free.
 */
#include "tools/common/Parallel.h"

#include <atomic>
#include <exception>
#include <thread>

namespace assets {
namespace {

// One core is taken off for the main thread.
std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool TakeCore() {
    if (--idleCores >= 0) return true;
    ++idleCores;
    return false;
}

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto runNext = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::thread> workers;
    do {
        // Checked again after each item, so cores freed meanwhile are used. With three items
        // unclaimed, at most two workers start, as the caller takes one itself.
        while (next + workers.size() + 1 < count && TakeCore()) {
            workers.emplace_back([&] {
                while (runNext()) continue;
                ++idleCores;
            });
        }
    } while (runNext());

    // While this thread waits, its core is free for the workers' own loops.
    ++idleCores;
    for (auto& worker : workers) worker.join();
    --idleCores;
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace assets
