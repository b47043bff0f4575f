#pragma once

#include <string>

#include "support/measure.h"

namespace quillo {

/// What the floor program measures of itself.
struct Floor {
    FrameTime frame;
    double memory = 0;
    /// That a frame paints.
    double pixels = 0;
};

// These run other programs of the build, and throw std::runtime_error if one fails.

Floor measureFloor();
/// From the launch until the first frame is on screen, with an empty data folder.
double millisecondsToFirstFrame(const std::string& program);
/// Builds the rooms and bakes every asset, with nothing cached.
double secondsToBake();

}  // namespace quillo
