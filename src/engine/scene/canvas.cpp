/*
 * Sizes canvas nodes to the camera's canvas and maps the world onto the window. fit() compares
 * before it writes, so the listeners below hear only of a real change of size.
 */
#include "engine/scene/canvas.h"

#include <algorithm>

#include "engine/base/run.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace quillo::engine {

void Canvas::onAttach() {
    fit();
    // The parent's scale is cancelled, so one canvas unit is 0.01 world units whatever is above:
    // under a parent scaled by 2 the local scale is 1 / 200. The node must have a parent.
    const float inherited = node().parent()->worldScale().x;
    node().setLocalScale(1 / (kCanvasUnitsPerWorldUnit * inherited));
}

void Canvas::onEnable() {
    onUpdate();
}

void Canvas::onUpdate() {
    if (!fit()) return;
    for (CanvasListener* listener : node().getAllInChildren<CanvasListener>()) {
        const auto* component = dynamic_cast<const Component*>(listener);
        if (!component || component->isLive()) listener->onCanvasResized();
    }
}

void Canvas::fitAll() {
    for (Canvas* canvas : stage().findAll<Canvas>()) {
        if (canvas->isLive()) canvas->onUpdate();
    }
}

bool Canvas::fit() {
    const Vec2 size = camera().canvasSize();
    if (node().size() == size) return false;
    node().setSize(size);
    return true;
}

Vec2 Camera::canvasSize() const {
    const bool measured = screenSize.x > 0 && screenSize.y > 0;
    // Multiplied before it is divided, so that a 16:9 window gives exactly 2560 units.
    const float width = measured ? kCanvasHeight * screenSize.x / screenSize.y : kNarrowestCanvas;
    // A square window asks for 1440 units and gets 1920, the narrowest.
    return {std::clamp(width, kNarrowestCanvas, kWidestCanvas), kCanvasHeight};
}

Affine Camera::worldToScreen() const {
    const Vec2 fit = screenSize / view().size();
    const float pixelsPerUnit = std::min(fit.x, fit.y);
    // The y scale is negative because screen points count down from the top.
    return Affine::of(screenSize * 0.5f, 0, {pixelsPerUnit, -pixelsPerUnit});
}

Camera& camera() {
    return perRun<Camera>();
}

}  // namespace quillo::engine
