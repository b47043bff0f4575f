/*
 * Advances a 64-bit state by a fixed step and maps the mixed bits to integer or float ranges.
 */
#include "engine/base/random.h"

namespace quillo::engine {

// SplitMix64. The standard distributions are not used, since they differ between libraries.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::range(int from, int to) {
    // An empty range returns before next(), so it leaves the state as it was.
    if (to <= from) return from;
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(next() % count));
}

float Random::range(float from, float to) {
    constexpr double kLargest = (1 << 24) - 1;
    // The top 24 bits give 0 to 16777215, so dividing by the largest can reach both ends.
    return static_cast<float>(from + (double{to} - from) * (static_cast<double>(next() >> 40) / kLargest));
}

}  // namespace quillo::engine
