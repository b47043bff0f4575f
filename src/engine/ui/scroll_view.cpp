#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/fields.h"

namespace quillo::engine {
namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr float kFriction = 0.05f;
/// In units a second.
constexpr float kRestingSpeed = 10;
constexpr float kSpeedPerNotch = 900;
/// How quickly the measured speed follows the finger, for each second.
constexpr float kSpeedSmoothing = 20;

}  // namespace

Node& ScrollView::viewport() const {
    return *content_->parent();
}

Vec2 ScrollView::position() const {
    const Rect range = limits();
    const Vec2 travelled = range.max - content_->localPosition();
    return {range.width() > 0 ? travelled.x / range.width() : 0, range.height() > 0 ? travelled.y / range.height() : 0};
}

void ScrollView::describe(Fields& fields) {
    fields.required("content", content_);
    if (const auto horizontal = fields.take("horizontal")) {
        horizontal->read(horizontal_);
        vertical_ = !horizontal_;
    }
    fields.field("vertical", vertical_);
    fields.field("onValueChanged", onValueChanged);
    fields.field("startFade", startFade_);
    fields.field("endFade", endFade_);
}

void ScrollView::onDragBegin(Vec2 worldPoint) {
    dragging_ = true;
    stopMovement();
    grip_ = content_->localPosition() - viewport().toLocal(worldPoint);
}

void ScrollView::onDrag(Vec2 worldPoint) {
    moveTo(grip_ + viewport().toLocal(worldPoint));
}

void ScrollView::onWheel(float notches) {
    velocity_ += Vec2(notches, -notches) * kSpeedPerNotch;
}

void ScrollView::onStart() {
    lastPosition_ = content_->localPosition();
    showFades();
}

void ScrollView::onLateUpdate() {
    const float seconds = deltaTime();
    if (dragging_ && seconds > 0) {
        const Vec2 measured = (content_->localPosition() - lastPosition_) / seconds;
        velocity_ = lerp(velocity_, measured, std::min(1.0f, kSpeedSmoothing * seconds));
    } else if (length(velocity_) > kRestingSpeed) {
        moveTo(content_->localPosition() + velocity_ * seconds);
        velocity_ *= std::pow(kFriction, seconds);
    }
    if (std::exchange(lastPosition_, content_->localPosition()) != content_->localPosition())
        onValueChanged(position());
    showFades();
}

// The content can also grow or shrink without moving, so this looks every frame.
void ScrollView::showFades() {
    const Rect range = limits();
    const Vec2 at = content_->localPosition();
    // Past the top or the left, and past the bottom or the right.
    const float beforeStart = vertical_ ? at.y - range.min.y : range.max.x - at.x;
    const float pastEnd = vertical_ ? range.max.y - at.y : at.x - range.min.x;
    const auto show = [this](Graphic* fade, float hidden) {
        if (!fade) return;
        const float length = vertical_ ? fade->node().rect().height() : fade->node().rect().width();
        fade->setAlpha(length > 0 ? std::clamp(hidden / length, 0.0f, 1.0f) : 0);
    };
    show(startFade_.get(), beforeStart);
    show(endFade_.get(), pastEnd);
}

// Content that is smaller than the viewport rests at its top left.
Rect ScrollView::limits() const {
    const Rect view = viewport().rect();
    const Rect content = content_->rect();
    Rect range{view.max - content.max, view.min - content.min};
    range.min.x = std::min(range.min.x, range.max.x);
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

void ScrollView::moveTo(Vec2 position) {
    const Rect range = limits();
    Vec2 next = content_->localPosition();
    if (horizontal_) next.x = std::clamp(position.x, range.min.x, range.max.x);
    if (vertical_) next.y = std::clamp(position.y, range.min.y, range.max.y);
    content_->setLocalPosition(next);
}

}  // namespace quillo::engine
