#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quillo {

/// The nearest int. Balances and prices stop at the limit instead of overflowing.
constexpr int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int saturatedSum(int a, int b) {
    return saturated(std::int64_t{a} + b);
}

}  // namespace quillo
