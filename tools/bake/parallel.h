#pragma once

#include <cstddef>
#include <functional>

namespace quillo::bake {

/// Runs work(0) to work(count - 1) on the cores that are free; calls may nest. Rethrows the lowest index's error.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace quillo::bake
