#pragma once

#include "rooms/geometry.h"

namespace quillo::roomtool {

/// A button or meter of the room scene's HUD, where it stands on the canvas.
struct HudPart {
    const char* name;
    Box box;
};

/// How far markers and price tags keep from each other and from the HUD.
inline constexpr double kHudMargin = 40;

/// From prefab/room-parts/hud.json, at the canvas's size. The side columns are taken whole, plates included,
/// since which of their buttons show changes as the game goes on.
inline constexpr HudPart kHudParts[]{
    {"the top bar", {{36, 31}, {2136, 161}}},         {"the progress ring", {{2264, 16}, {2544, 296}}},
    {"the left buttons", {{5, 210}, {247, 1170}}},    {"the right buttons", {{2313, 330}, {2555, 1170}}},
    {"the rooms button", {{230, 1210}, {430, 1410}}}, {"the play button", {{2015, 1217}, {2525, 1407}}},
};

/// The corners that the rooms and play buttons take, with a margin: no item of a room may reach into them.
inline constexpr HudPart kBottomCorners[]{
    {"the bottom-left corner", {{0, 1210 - kHudMargin}, {430 + kHudMargin, 1440}}},
    {"the bottom-right corner", {{2015 - kHudMargin, 1217 - kHudMargin}, {2560, 1440}}},
};

}  // namespace quillo::roomtool
