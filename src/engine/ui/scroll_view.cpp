/*
 * Scrolls content by dragging, wheel and coasting, and fades what is drawn near the ends. Input
 * handlers and coasting change the position through `moveTo`, which keeps it within `limits`. Late
 * in each frame the view updates its speed, reports movement, and sets the opacity of its two fade
 * graphics. While either shows, the view stays in a shared list, where `EdgeFade::of` finds it for
 * a graphic being drawn and turns those graphics into bands of opacity.
 */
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
// From rest, one notch carries the content roughly 300 units before friction brings it down to the
// resting speed.
constexpr float kSpeedPerNotch = 900;
/// How quickly the measured speed follows the finger, for each second.
constexpr float kSpeedSmoothing = 20;
/// Steps of opacity across a faded band; at playing size each is a few pixels high.
constexpr int kFadeSteps = 16;

/// Those whose ends fade now. Graphics look for theirs only while there is one.
std::vector<const ScrollView*>& fadingViews() {
    // One list for all views. It holds plain pointers, so a view has to take itself out before it
    // goes away.
    static std::vector<const ScrollView*> views;
    return views;
}

}  // namespace

EdgeFade EdgeFade::of(const Node& node) {
    const auto& views = fadingViews();
    if (views.empty()) return {};
    for (const Node* at = &node; at; at = at->parent()) {
        for (const ScrollView* view : views) {
            // Only nodes at or below the content fade. Among nested views that are listed, the
            // innermost one wins.
            if (&view->content() == at) return view->edgeFade();
        }
    }
    return {};
}

float EdgeFade::shareAt(float along) const {
    float share = 1;
    for (int i = 0; i < count_; ++i) {
        const Band& band = bands_[i];
        // Runs from 0 at the edge to 1 at the inner end, whichever side that is on. With edge 100,
        // inner end 80 and strength 0.5, a point at 90 is halfway in and keeps 0.75. `edgeFade`
        // adds no band of zero length, so the division holds.
        const float into = std::clamp((along - band.edge) / (band.inner - band.edge), 0.0f, 1.0f);
        share *= 1 - band.strength * (1 - into);
    }
    return share;
}

float EdgeFade::at(Vec2 worldPoint) const {
    return shareAt(worldPoint[axis_]);
}

bool EdgeFade::touches(const Affine& transform, const Rect& area) const {
    const Rect bounds = transform.bounds(area);
    for (int i = 0; i < count_; ++i) {
        const Band& band = bands_[i];
        // The inner end may lie on either side of the edge, hence the minimum and maximum.
        if (bounds.max[axis_] > std::min(band.edge, band.inner) && bounds.min[axis_] < std::max(band.edge, band.inner))
            return true;
    }
    return false;
}

void EdgeFade::quad(DrawList& list, Texture* texture, const Affine& transform, const Rect& area, const Rect& uv,
                    Color color, Blend blend) const {
    if (!touches(transform, area)) return list.quad(texture, transform, area, uv, color, blend);
    // The side of the quad that runs along the axis; a turned quad fades as a whole.
    const int side = transform.x[axis_] == 0 ? 1 : transform.y[axis_] == 0 ? 0 : -1;
    // World units along the fade axis for each local unit of that side. It is 0 for a turned quad,
    // which cannot be cut into straight strips.
    const float scale = side == 1 ? transform.y[axis_] : side == 0 ? transform.x[axis_] : 0;
    if (scale == 0) {
        const float share = at(transform.point(area.center()));
        if (share > 0) list.quad(texture, transform, area, uv, color.withAlpha(color.a * share), blend);
        return;
    }
    const float from = area.min[side];
    const float to = area.max[side];
    const auto local = [&](float along) { return (along - transform.origin[axis_]) / scale; };
    // Room for the quad's two ends and 17 cuts for each of two bands.
    std::array<float, 2 * (kFadeSteps + 1) + 2> cuts;
    std::size_t count = 0;
    cuts[count++] = from;
    cuts[count++] = to;
    for (int i = 0; i < count_; ++i) {
        for (int step = 0; step <= kFadeSteps; ++step) {
            const Band& band = bands_[i];
            const float cut = local(band.edge + (band.inner - band.edge) * static_cast<float>(step) / kFadeSteps);
            // Cuts outside the quad are dropped, so the strips together cover exactly its area.
            if (cut > from && cut < to) cuts[count++] = cut;
        }
    }
    // Bands can run in either direction and a negative scale reverses them, so the cuts arrive in
    // no fixed order.
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const float low = cuts[i];
        const float high = cuts[i + 1];
        if (high <= low) continue;
        // Each strip gets one opacity, taken at its middle.
        const float share = shareAt(scale * (low + high) / 2 + transform.origin[axis_]);
        if (share <= 0) continue;
        Rect strip = area;
        strip.min[side] = low;
        strip.max[side] = high;
        Vec2 lowFraction(0);
        Vec2 highFraction(1);
        // The texture is cut at the same fractions as the area: a strip from 25 to 50 of 100 shows
        // 0.25 to 0.5 of it.
        lowFraction[side] = (low - from) / (to - from);
        highFraction[side] = (high - from) / (to - from);
        list.quad(texture, transform, strip, {uv.at(lowFraction), uv.at(highFraction)},
                  color.withAlpha(color.a * share), blend);
    }
}

Node& ScrollView::viewport() const {
    // The content must therefore have a parent, whose rectangle is the window it moves behind.
    return *content_->parent();
}

Vec2 ScrollView::position() const {
    const Rect range = limits();
    // Gives x as 0 at the left and 1 at the right, but y as 1 at the top and 0 at the bottom. An
    // axis with nothing to scroll gives 0.
    const Vec2 travelled = range.max - content_->localPosition();
    return {range.width() > 0 ? travelled.x / range.width() : 0, range.height() > 0 ? travelled.y / range.height() : 0};
}

void ScrollView::describe(Fields& fields) {
    fields.required("content", content_);
    if (const auto horizontal = fields.take("horizontal")) {
        horizontal->read(horizontal_);
        // Naming `horizontal` alone flips the other axis. `vertical` is read afterwards so that it
        // can still allow both.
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
    // Remembers where the content was gripped, so it does not jump to the finger: content at 50
    // gripped at 20 moves to 55 when the finger reaches 25.
    grip_ = content_->localPosition() - viewport().toLocal(worldPoint);
}

void ScrollView::onDrag(Vec2 worldPoint) {
    moveTo(grip_ + viewport().toLocal(worldPoint));
}

void ScrollView::onWheel(float notches) {
    // Adds speed only; `onLateUpdate` does the moving. Positive notches head for the top or the
    // left.
    velocity_ += Vec2(notches, -notches) * kSpeedPerNotch;
}

EdgeFade ScrollView::edgeFade() const {
    EdgeFade fade;
    fade.axis_ = vertical_ ? 1 : 0;
    // Bands are in world units because `touches` and `at` compare them with transformed points.
    const Rect view = viewport().worldTransform().bounds(viewport().rect());
    const auto add = [&](const Graphic* graphic, bool atMax) {
        if (!graphic || graphic->alpha() <= 0) return;
        const Node& node = graphic->node();
        const float length = node.worldTransform().bounds(node.rect()).size()[fade.axis_];
        if (length <= 0) return;
        const float edge = atMax ? view.max[fade.axis_] : view.min[fade.axis_];
        // The band is as long as the fade graphic and as strong as its current opacity, so it
        // grows in as the content moves away from the end.
        fade.bands_[fade.count_++] = {edge, atMax ? edge - length : edge + length, graphic->alpha()};
    };
    // The start is the top, or the left.
    add(startFade_.get(), vertical_);
    add(endFade_.get(), !vertical_);
    return fade;
}

void ScrollView::onDisable() {
    // Without this the shared list would keep pointing at a view that may be destroyed next.
    std::erase(fadingViews(), this);
}

void ScrollView::onStart() {
    // Gives the first late update a position to compare with, so that the starting place is not
    // reported as movement.
    lastPosition_ = content_->localPosition();
    showFades();
}

void ScrollView::onLateUpdate() {
    const float seconds = deltaTime();
    if (dragging_ && seconds > 0) {
        const Vec2 measured = (content_->localPosition() - lastPosition_) / seconds;
        // Moves part of the way to the measured speed, 0.4 of it in a frame of 0.02 seconds. The
        // limit of 1 prevents overshooting in long frames.
        velocity_ = lerp(velocity_, measured, std::min(1.0f, kSpeedSmoothing * seconds));
    } else if (length(velocity_) > kRestingSpeed) {
        moveTo(content_->localPosition() + velocity_ * seconds);
        // The power makes the slowing independent of the frame rate: 22% of the speed is left
        // after half a second, 5% after a whole one.
        velocity_ *= std::pow(kFriction, seconds);
    }
    // Compares with the last frame, so several moves in one frame, or a move made by other code,
    // are reported once.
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
        // The fade reaches full strength once as much content is hidden as the graphic is long: 50
        // units behind a graphic of 100 give 0.5.
        fade->setAlpha(length > 0 ? std::clamp(hidden / length, 0.0f, 1.0f) : 0);
    };
    show(startFade_.get(), beforeStart);
    show(endFade_.get(), pastEnd);
    const auto showing = [](const Graphic* fade) { return fade && fade->alpha() > 0; };
    auto& views = fadingViews();
    const bool listed = std::ranges::find(views, this) != views.end();
    // Tested after both opacities are set, so the list matches what this frame will draw.
    if (showing(startFade_.get()) || showing(endFade_.get())) {
        if (!listed) views.push_back(this);
    } else if (listed) {
        std::erase(views, this);
    }
}

// Content that is smaller than the viewport rests at its top left.
Rect ScrollView::limits() const {
    const Rect view = viewport().rect();
    const Rect content = content_->rect();
    // The lowest position lines up the right and top edges, the highest the left and bottom ones.
    // A view from 0 to 100 with content from 0 to 300 gives -200 to 0.
    Rect range{view.max - content.max, view.min - content.min};
    // Small content turns the range around. For content from 0 to 40 in a view of 100 it would run
    // from 60 to 0, so x is pinned to 0, the left, and y to 60, the top.
    range.min.x = std::min(range.min.x, range.max.x);
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

void ScrollView::moveTo(Vec2 position) {
    const Rect range = limits();
    // Starting from the present position leaves an axis that does not scroll untouched.
    Vec2 next = content_->localPosition();
    if (horizontal_) next.x = std::clamp(position.x, range.min.x, range.max.x);
    if (vertical_) next.y = std::clamp(position.y, range.min.y, range.max.y);
    content_->setLocalPosition(next);
}

}  // namespace quillo::engine
