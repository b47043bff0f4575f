/*
 * Hands out indices from one atomic counter to the calling thread and to extra threads, started
 * while the process-wide count of free cores lasts.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace quillo::bake {
namespace {

// One core is left out for the thread that makes the outermost call.
std::atomic<int> freeCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool claimCore() {
    if (freeCores-- > 0) return true;
    ++freeCores;
    return false;
}

}  // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> errors(count);
    const auto runNext = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            errors[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> threads;
    do {
        while (next + 1 < count && threads.size() + 1 < count && claimCore()) {
            threads.emplace_back([&] {
                while (runNext()) {
                }
                ++freeCores;
            });
        }
    } while (runNext());
    // While it waits for its threads, the caller lends out its own core, so that calls nested in
    // their work can claim it.
    ++freeCores;
    threads.clear();
    --freeCores;

    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace quillo::bake
