#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/scene/canvas.h"

namespace quillo {

/// Dims its node's rectangle except for some holes, which have a bright rim and let touches through.
/// Template field: `rimColor`.
class ShroudWithHoles final : public engine::Graphic, public engine::CanvasListener {
public:
    ShroudWithHoles() { catchesTouches = true; }

    /// In the node's own units. Holes that touch become one.
    void setHoles(std::vector<engine::Rect> newHoles);
    const std::vector<engine::Rect>& holes() const { return openings; }

    /// Dims the whole of its new rectangle.
    void onCanvasResized() override { setHoles(openings); }
    void describe(engine::Fields& fields) override;
    void draw(engine::DrawList& list) const override;
    bool covers(Vec2 localPoint) const override;
    /// Whether the point is drawn dimmed or on a rim.
    bool draws(Vec2 localPoint) const;

private:
    struct Patch {
        engine::Rect area;
        bool isRim;
    };

    std::vector<engine::Rect> openings;
    std::vector<Patch> patches;
    Color rimColor;
};

}  // namespace quillo
