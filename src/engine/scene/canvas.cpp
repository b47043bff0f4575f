#include "engine/scene/canvas.h"

#include <algorithm>

#include "engine/base/run.h"
#include "engine/scene/node.h"

namespace quillo::engine {

void Canvas::onAttach() {
    node().setSize(kCanvasSize);
    const float inherited = node().parent()->worldScale().x;
    node().setLocalScale(1 / (kCanvasUnitsPerWorldUnit * inherited));
}

Affine Camera::worldToScreen() const {
    const Vec2 fit = screenSize / view().size();
    const float pixelsPerUnit = std::min(fit.x, fit.y);
    return Affine::of(screenSize * 0.5f, 0, {pixelsPerUnit, -pixelsPerUnit});
}

Camera& camera() {
    return perRun<Camera>();
}

}  // namespace quillo::engine
