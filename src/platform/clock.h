#pragma once

#include <chrono>
#include <cstdint>

namespace quillo::platform {

/// The unit of stored dates: 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment in time. It has no time zone, so differences are true across a clock change.
using Instant = std::chrono::sys_time<Ticks>;

/// The wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
};

/// The device's clock.
class SystemClock final : public Clock {
public:
    Instant now() const override { return std::chrono::floor<Ticks>(std::chrono::system_clock::now()); }
};

/// A clock that moves only when told to, forwards or back.
class VirtualClock final : public Clock {
public:
    /// Noon UTC on 5 March 2026.
    static constexpr Instant kDefaultStart{std::chrono::seconds(1'772'712'000)};

    explicit VirtualClock(Instant start = kDefaultStart) : current(start) {}

    Instant now() const override { return current; }
    void set(Instant instant) { current = instant; }
    void advance(std::chrono::duration<double> by) { current += std::chrono::round<Ticks>(by); }

private:
    Instant current;
};

/// The time on the running platform's clock.
Instant now();

}  // namespace quillo::platform
