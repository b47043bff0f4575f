/*
 * Turns queued window reports into pointer, drag, wheel and key calls on the scene. beginFrame()
 * drains the queue but stops after a press or a release, so what follows waits for the next frame.
 * The pointer's position is updated first, then handlers are looked up from the graphics under it.
 * The pressed, hovered and draggable nodes are kept between frames to decide on clicks, enter and
 * exit, and drags.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"

namespace quillo::engine {
namespace {

/// How far the pointer moves, in world units, before a press becomes a drag.
constexpr float kDragThreshold = 0.2f;

struct HitTest {
    Painter painter;
    std::vector<Graphic*> hits;
};

/// The nearest node, at or above the topmost graphic at a point, that has a handler.
template <class Handler>
Node* targetAt(Vec2 worldPoint) {
    // Only the topmost graphic counts. If nothing at or above it has the handler, the search ends
    // there and does not fall through to graphics underneath.
    const auto& hits = graphicsAt(worldPoint);
    for (Node* node = hits.empty() ? nullptr : &hits.front()->node(); node; node = node->parent()) {
        for (const auto& component : node->components()) {
            if (component->isLive() && dynamic_cast<Handler*>(component.get())) return node;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<Graphic*>& graphicsAt(Vec2 worldPoint) {
    auto& [painter, hits] = perRun<HitTest>();
    hits.clear();
    for (const Painter::Item& item : painter.order()) {
        const Node& node = item.graphic->node();
        // Invertibility is tested before toLocal(), which has to undo the transform; a node scaled
        // to zero has no inverse.
        if (item.graphic->catchesTouches && item.clip.contains(worldPoint) && node.worldTransform().invertible() &&
            item.graphic->covers(node.toLocal(worldPoint))) {
            hits.push_back(item.graphic);
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

Node* pressTargetAt(Vec2 worldPoint) {
    return targetAt<PointerHandler>(worldPoint);
}

bool Input::keyPressed(std::string_view name) const {
    return deliversKeys && std::ranges::find(keys_, name) != keys_.end();
}

void Input::press(Vec2 point) {
    queue_.push_back({Report::Kind::Press, point});
}

void Input::move(Vec2 point) {
    queue_.push_back({Report::Kind::Move, point});
}

void Input::release(Vec2 point) {
    queue_.push_back({Report::Kind::Release, point});
}

void Input::wheel(Vec2 point, float notches) {
    queue_.push_back({Report::Kind::Wheel, point, notches});
}

void Input::key(std::string name) {
    queue_.push_back({Report::Kind::Key, {}, 0, std::move(name)});
}

void Input::type(std::string text) {
    queue_.push_back({Report::Kind::Text, {}, 0, std::move(text)});
}

void Input::beginFrame() {
    // These flags and the key list describe one frame only, so they are reset even when the queue
    // is empty.
    pointer_.pressed = pointer_.released = false;
    keys_.clear();
    const Vec2 before = pointer_.screen;
    while (!queue_.empty()) {
        const Report report = std::move(queue_.front());
        queue_.pop_front();
        switch (report.kind) {
            case Report::Kind::Press:
                // A second press while the pointer is down is dropped, as is a release while it is
                // up.
                if (pointer_.down) break;
                moveTo(report.point);
                return onPress();
            case Report::Kind::Move:
                if (pointer_.down) moveTo(report.point);
                break;
            case Report::Kind::Release:
                if (!pointer_.down) break;
                moveTo(report.point);
                return onRelease();
            case Report::Kind::Wheel:
                if (Node* node = targetAt<DragHandler>(camera().toWorld(report.point))) {
                    node->get<DragHandler>()->onWheel(report.notches);
                }
                break;
            case Report::Kind::Key:
                keys_.push_back(report.text);
                keyTyped(report.text);
                break;
            case Report::Kind::Text:
                textTyped(report.text);
                break;
        }
    }
    // Several moves in one frame give a single onHold() with the last position. A press or release
    // has returned before this point.
    if (pointer_.screen != before) onHold();
}

void Input::moveTo(Vec2 point) {
    pointer_.screen = point;
    pointer_.world = camera().toWorld(point);
}

void Input::onPress() {
    pointer_.down = pointer_.pressed = true;
    pressedAt_ = pointer_.world;
    pressed_ = pressTargetAt(pointer_.world);
    draggable_ = targetAt<DragHandler>(pointer_.world);
    // Enter is sent before down.
    hover(pressed_);
    send(pressed_, &PointerHandler::onPointerDown);
}

void Input::onHold() {
    hover(pressTargetAt(pointer_.world));
    if (!draggable_) return;
    // The distance is measured from the press, not from the last frame. A press at (0, 0) held at
    // (0.15, 0) is no drag yet; at (0.3, 0) it is, and it stays one even if the pointer comes
    // back.
    if (!dragging_ && distance(pressedAt_, pointer_.world) > kDragThreshold) {
        dragging_ = true;
        // Emptying pressed_ gives the pressed node its up now, and leaves onRelease() no node to
        // send a second up or a click to.
        send(std::exchange(pressed_, nullptr), &PointerHandler::onPointerUp);
        draggable_->get<DragHandler>()->onDragBegin(pressedAt_);
    }
    if (dragging_) draggable_->get<DragHandler>()->onDrag(pointer_.world);
}

void Input::onRelease() {
    // The release may come at a new place, so the last stretch is handled first. It can still
    // start a drag, which then cancels the click.
    onHold();
    pointer_.down = false;
    pointer_.released = true;
    const Handle<Node> pressed = std::exchange(pressed_, nullptr);
    send(pressed, &PointerHandler::onPointerUp);
    if (pressed == hovered_) send(pressed, &PointerHandler::onPointerClick);
    if (std::exchange(dragging_, false) && draggable_) draggable_->get<DragHandler>()->onDragEnd();
    hover(nullptr);
}

void Input::hover(Node* node) {
    if (node == hovered_) return;
    // hovered_ already holds the new node when the exit handlers run.
    send(std::exchange(hovered_, node), &PointerHandler::onPointerExit);
    send(node, &PointerHandler::onPointerEnter);
}

void Input::send(Node* node, void (PointerHandler::*call)(const Pointer&)) const {
    if (!node) return;
    // Chosen first: one handler may hide the node, and the click sound beside it must still play.
    std::vector<PointerHandler*> handlers;
    for (const auto& component : node->components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && component->enabled()) handlers.push_back(handler);
    }
    for (PointerHandler* handler : handlers) (handler->*call)(pointer_);
}

}  // namespace quillo::engine
