#pragma once

#include <glm/common.hpp>

#include <optional>

#include "engine/render/painter.h"
#include "engine/scene/canvas.h"

namespace quillo {

/// The box in world units around everything that would be drawn now; none if nothing would.
inline std::optional<engine::Rect> drawnBounds() {
    std::optional<engine::Rect> bounds;
    engine::Painter painter;
    for (const auto& vertex : painter.paint().vertices()) {
        const Vec2 point = engine::camera().toWorld(vertex.position);
        bounds = bounds ? engine::Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)}
                        : engine::Rect{point, point};
    }
    return bounds;
}

}  // namespace quillo
