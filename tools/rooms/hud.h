#pragma once

#include <array>

#include "rooms/camera.h"
#include "rooms/geometry.h"

namespace quillo::roomtool {

/// The side of the window that a part of the HUD keeps to as the window's shape changes. One that spans the top keeps
/// to both, and so is taken from its left end to its right end.
enum class Anchor { Left, Right, Both };

/// A button or meter of the room scene's HUD, where it stands on the canvas in a 16:9 window.
struct HudPart {
    const char* name;
    Box box;
    Anchor anchor;

    /// Where it stands in a window so many canvas units wide.
    Box in(double windowWidth) const {
        const double shift = (windowWidth - kCanvas.size().x) / 2;
        Box moved = box;
        if (anchor != Anchor::Right) moved.low.x -= shift;
        if (anchor != Anchor::Left) moved.high.x += shift;
        if (anchor == Anchor::Left) moved.high.x -= shift;
        if (anchor == Anchor::Right) moved.low.x += shift;
        return moved;
    }
};

/// The shapes of window at which rooms are held to the HUD: from the narrowest to the widest, and the usual one.
struct WindowShape {
    const char* name;
    double width;
};
inline constexpr std::array<WindowShape, 3> kWindowShapes{
    {{"at 4:3", kNarrowestWindow}, {"at 16:9", 2560}, {"at 21:9", kWidestWindow}}};

/// How far markers and price tags keep from each other and from the HUD.
inline constexpr double kHudMargin = 40;

/// From prefab/room-parts/hud.json, at the canvas's size. The side columns are taken whole, plates included,
/// since which of their buttons show changes as the game goes on.
inline constexpr HudPart kHudParts[]{
    {"the top bar", {{36, 31}, {2136, 161}}, Anchor::Both},
    {"the progress ring", {{2264, 16}, {2544, 296}}, Anchor::Right},
    {"the left buttons", {{5, 210}, {247, 1170}}, Anchor::Left},
    {"the right buttons", {{2313, 330}, {2555, 1170}}, Anchor::Right},
    {"the rooms button", {{230, 1210}, {430, 1410}}, Anchor::Left},
    {"the play button", {{2015, 1217}, {2525, 1407}}, Anchor::Right},
};

/// The corners that the rooms and play buttons take, with a margin: no item of a room may reach into them.
inline constexpr HudPart kBottomCorners[]{
    {"the bottom-left corner", {{0, 1210 - kHudMargin}, {430 + kHudMargin, 1440}}, Anchor::Left},
    {"the bottom-right corner", {{2015 - kHudMargin, 1217 - kHudMargin}, {2560, 1440}}, Anchor::Right},
};

}  // namespace quillo::roomtool
