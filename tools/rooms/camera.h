#pragma once

#include <glm/vec3.hpp>

#include <algorithm>

#include "rooms/geometry.h"

namespace quillo::roomtool {

/// The canvas as pictures see it: the origin at the top left, y down.
inline constexpr Box kCanvas{{0, 0}, {2560, 1440}};
/// The window keeps the canvas's height and shows as much of its width as its shape gives, about the middle: from
/// 1920 units at 4:3 to 3413 at 64:27 (2560 x 1080). A room's walls and floor are drawn for the widest; what the player
/// must see or tap keeps inside the narrowest.
inline constexpr double kNarrowestWindow = 1920, kWidestWindow = 1440.0 * 64 / 27;

/// What a window so many units wide shows of the canvas.
constexpr Box windowOf(double width) {
    const double middle = (kCanvas.low.x + kCanvas.high.x) / 2;
    return {{middle - width / 2, kCanvas.low.y}, {middle + width / 2, kCanvas.high.y}};
}
inline constexpr Box kStage = windowOf(kWidestWindow);
/// From the middle of a room to either side wall, in centimetres.
inline constexpr double kHalfRoomWidth = 280;

/// One-point perspective. A room is measured in centimetres from the middle of the foot of its back wall:
/// x to the right, y up, z towards the viewer. Every room shares the default values, so any piece fits any room.
struct Camera {
    glm::dvec3 eye{0, 205, 720};
    Point vanishingPoint{1280, 263};
    double backWallScale = 3.4;

    /// Looks straight at a drawing whose origin is the middle of the canvas, one unit to a centimetre.
    static Camera flat() { return {{0, 0, 1e6}, kCanvas.centre(), 1}; }

    /// Canvas units to a centimetre.
    double scaleAt(double z) const {
        constexpr double kNearest = 40;
        return backWallScale * eye.z / std::max(eye.z - z, kNearest);
    }
    Point project(glm::dvec3 p) const { return vanishingPoint + Point(p.x - eye.x, eye.y - p.y) * scaleAt(p.z); }
};

}  // namespace quillo::roomtool
