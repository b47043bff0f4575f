#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
/// What a bake made for players to download.
struct CleanBake {
    double seconds = 0;
    /// The room sets' files, in bytes.
    std::vector<std::uintmax_t> bundles;
};

/// Builds the rooms and bakes every asset, with nothing cached.
CleanBake bakeFromNothing();

}  // namespace quillo
