#pragma once

#include <cstdint>
#include <memory>

/// The running engine, as game code sees it.
namespace quillo::engine {

/// Seconds of frame time since the engine started.
double time();
/// The length of this frame in seconds.
float deltaTime();
std::int64_t frameCount();

namespace detail {
/// Empties `slot` when the engine shuts down.
void keepForRun(std::shared_ptr<void> value, void** slot);
}  // namespace detail

/// The run's one T: made on first use, destroyed with the engine, latest first. Use it in place of a static variable,
/// since tests start many games in one process.
template <class T>
T& perRun() {
    static void* slot = nullptr;
    if (!slot) detail::keepForRun(std::make_shared<T>(), &slot);
    return *static_cast<T*>(slot);
}

}  // namespace quillo::engine
