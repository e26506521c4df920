/*
 * Each thread takes the next index from a shared counter until none is left, so a slow item does
 * not hold up the others. A failure is kept in the slot of its index and the remaining work still
 * runs.
 */
#include "bake/common/Parallel.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace Bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr unsigned MostThreads = 6;
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    // hardware_concurrency() may return 0 when the number is unknown; the clamp still gives one
    // thread.
    std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, MostThreads));
    for (std::jthread& thread : threads)
        thread = std::jthread(drain);
    // Destroying a jthread joins it, so all work is over before the failures are read.
    threads.clear();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace Bake
