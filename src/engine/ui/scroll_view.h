#pragma once

#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/component.h"

namespace quillo::engine {

/// Moves `content` inside `viewport` (its parent, which usually has a Mask) by drag and wheel, with inertia.
/// Template fields: `content`, `horizontal`, `vertical`, `onValueChanged`, and `startFade` and `endFade`: graphics at
/// the top and bottom (or left and right) edges of the viewport, which show as much as the content goes on past them,
/// up to their own height (or width).
class ScrollView final : public Component, public DragHandler {
public:
    /// Raised with position() whenever the content has moved, by whatever means.
    Event<Vec2> onValueChanged;

    Node& content() const { return *content_; }
    Node& viewport() const;
    /// From 0 (the content's left or bottom end is in view) to 1.
    Vec2 position() const;
    void stopMovement() { velocity_ = Vec2(0); }

    void describe(Fields& fields) override;
    void onDragBegin(Vec2 worldPoint) override;
    void onDrag(Vec2 worldPoint) override;
    void onDragEnd() override { dragging_ = false; }
    void onWheel(float notches) override;

private:
    void onStart() override;
    void onLateUpdate() override;
    /// The range of the content's local position.
    Rect limits() const;
    void moveTo(Vec2 position);
    void showFades();

    Handle<Node> content_;
    Handle<Graphic> startFade_;
    Handle<Graphic> endFade_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool dragging_ = false;
    Vec2 grip_{0};
    Vec2 velocity_{0};
    Vec2 lastPosition_{0};
};

}  // namespace quillo::engine
