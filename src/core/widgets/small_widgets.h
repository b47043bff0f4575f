#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace quillo {

/// Keeps its node turning. Template field: `rotatingSpeed`, in degrees a second anticlockwise.
class RotatingImage final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

private:
    void onUpdate() override;

    float rotatingSpeed = 1;
};

/// Keeps the collider on its node in the shape of what the node draws.
class MeshData final : public engine::Component {
public:
    /// The outline in the node's own units, and the same moved by the node's world position.
    std::vector<Vec2> MeshPos;
    std::vector<Vec2> Pos;

private:
    void onLateUpdate() override;

    engine::Rect outline;
};

/// Draws its node's rectangle in its colour.
class Chart final : public engine::Graphic {
public:
    void draw(engine::DrawList& list) const override;
};

/// Recognises the very tall screens that have a notch at the top.
class iPhoneXTopUIAdjustment final : public engine::Component {
public:
    static bool iPhoneX();
};

}  // namespace quillo
