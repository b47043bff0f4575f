#pragma once

#include <array>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/scene/component.h"

namespace quillo::engine {

class ScrollView;

/// The faded ends of a scroll view, in world units: what its content draws there fades out towards the edge. Images
/// and labels draw through it, so that pictures, frames and text fade alike. The strips it cuts share their batch.
class EdgeFade {
public:
    /// Of the scroll view whose content holds `node`. Empty when none of its ends fades.
    static EdgeFade of(const Node& node);

    bool empty() const { return count_ == 0; }
    /// The share of opacity that is left at a point.
    float at(Vec2 worldPoint) const;
    /// Whether any of the quad lies in a fading band.
    bool touches(const Affine& transform, const Rect& area) const;
    /// As DrawList::quad, cut into strips across the bands, each as faded as its middle.
    void quad(DrawList& list, Texture* texture, const Affine& transform, const Rect& area, const Rect& uv, Color color,
              Blend blend = Blend::Normal) const;

private:
    friend class ScrollView;

    /// Along the axis: where the content is gone (`edge`), where it starts to fade (`inner`), and how much.
    struct Band {
        float edge;
        float inner;
        float strength;
    };
    float shareAt(float along) const;

    int axis_ = 1;
    std::array<Band, 2> bands_{};
    int count_ = 0;
};

/// Moves `content` inside `viewport` (its parent, which usually has a Mask) by drag and wheel, with inertia.
/// Template fields: `content`, `horizontal`, `vertical`, `onValueChanged`, and `startFade` and `endFade`: graphics at
/// the top and bottom (or left and right) edges of the viewport, whose alpha shows as much as the content goes on past
/// them, up to their own height (or width). The content fades out over their height by that much (see EdgeFade); the
/// graphics themselves are usually a HitArea, which draws nothing.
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

    /// Its ends as they fade now.
    EdgeFade edgeFade() const;

private:
    void onStart() override;
    void onDisable() override;
    void onDestroy() override { onDisable(); }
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
