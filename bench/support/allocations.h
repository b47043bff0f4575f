#pragma once

#include <cstdint>

namespace quillo {

/// How often operator new has been called in this process. A benchmark that uses this gets the counting operator.
std::int64_t allocationCount();

}  // namespace quillo
