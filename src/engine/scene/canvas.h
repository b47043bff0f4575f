#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo::engine {

/// The canvas is always this many units high; its width follows the window's shape.
inline constexpr float kCanvasHeight = 1440;
/// The widths of the narrowest and the widest shapes that the canvas takes: 4:3, and the 64:27 of the widest common
/// monitors (2560 x 1080, sold as 21:9). A window of another shape shows the canvas of the nearest of the two, with
/// bars on two sides.
inline constexpr float kNarrowestCanvas = kCanvasHeight * 4 / 3;
inline constexpr float kWidestCanvas = kCanvasHeight * 64 / 27;
inline constexpr float kCanvasUnitsPerWorldUnit = 100;

/// A component that lays itself out by its canvas's size, and does it again when the window takes another shape.
class CanvasListener {
public:
    virtual void onCanvasResized() = 0;

protected:
    ~CanvasListener() = default;
};

/// Makes its node the size of the screen, with canvas units below it. When the window takes another shape it takes it
/// too, in the same frame, and tells every live `CanvasListener` below it.
class Canvas final : public Component {
public:
    /// Gives every live canvas the camera's shape now, rather than in the next update: for a window that has just
    /// changed its size, and must not draw a frame of the old shape.
    static void fitAll();

private:
    void onAttach() override;
    void onEnable() override;
    void onUpdate() override;
    /// False if the size was right.
    bool fit();
};

/// Looks at the world's origin and shows the canvas as large as the window allows, with bars on two sides if the
/// window is narrower than 4:3 or wider than 21:9.
class Camera {
public:
    /// In world units.
    static constexpr float kHalfHeight = kCanvasHeight / kCanvasUnitsPerWorldUnit / 2;

    /// Screen points are pixels from the window's top left.
    Vec2 screenSize{1280, 720};
    /// In canvas units.
    Vec2 canvasSize() const;
    /// What is in sight, in world units.
    Rect view() const { return Rect::around(Vec2(0), canvasSize() / kCanvasUnitsPerWorldUnit); }
    Affine worldToScreen() const;
    Vec2 toScreen(Vec2 worldPoint) const { return worldToScreen().point(worldPoint); }
    Vec2 toWorld(Vec2 screenPoint) const { return worldToScreen().inverse().point(screenPoint); }
};

Camera& camera();

}  // namespace quillo::engine
