#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo::engine {

inline constexpr Vec2 kCanvasSize{2560, 1440};
inline constexpr float kCanvasUnitsPerWorldUnit = 100;

/// Makes its node the size of the screen, with canvas units below it.
class Canvas final : public Component {
    void onAttach() override;
};

/// Looks at the world's origin and shows the canvas as large as the window allows, with bars on two sides if need be.
class Camera {
public:
    /// In world units.
    static constexpr float kHalfHeight = kCanvasSize.y / kCanvasUnitsPerWorldUnit / 2;
    /// What is in sight, in world units.
    static Rect view() { return Rect::around(Vec2(0), kCanvasSize / kCanvasUnitsPerWorldUnit); }

    /// Screen points are pixels from the window's top left.
    Vec2 screenSize{1280, 720};
    Affine worldToScreen() const;
    Vec2 toScreen(Vec2 worldPoint) const { return worldToScreen().point(worldPoint); }
    Vec2 toWorld(Vec2 screenPoint) const { return worldToScreen().inverse().point(screenPoint); }
};

Camera& camera();

}  // namespace quillo::engine
