#pragma once

#include <cmath>
#include <optional>

#include "engine/base/run.h"

namespace quillo {

/// A whole number that runs to its target in half a second, quickly at first. It jumps to a target of 0 or less.
struct EasedCount {
    static constexpr float ANIMATION_DURATION = 0.5f;

    explicit EasedCount(int value) : current(value), started(value), target(value) {}

    void runTo(int value) {
        started = current;
        target = value;
        startedTime = engine::time();
    }

    /// What to show in this frame; none once `current` has reached the target.
    std::optional<float> next() const {
        if (target == current) return std::nullopt;
        const float progress = static_cast<float>(engine::time() - startedTime) / ANIMATION_DURATION;
        if (target <= 0 || progress >= 1) return static_cast<float>(target);
        return std::lerp(static_cast<float>(started), static_cast<float>(target), std::sqrt(progress));
    }

    int current;
    int started;
    int target;
    double startedTime = 0;
};

}  // namespace quillo
