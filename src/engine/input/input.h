#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/base/run.h"

namespace quillo::engine {

class Graphic;
class Node;

/// The one pointer, as of this frame. Like a finger, it moves only while it is down.
struct Pointer {
    Vec2 screen{0};
    Vec2 world{0};
    bool down = false;
    /// It went down, or up, in this frame. Never both.
    bool pressed = false;
    bool released = false;
};

/// For components that react to presses. All those on the nearest node at or above the hit graphic are called.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const Pointer&) {}
    virtual void onPointerUp(const Pointer&) {}
    /// Released on the node that was pressed, with no drag between.
    virtual void onPointerClick(const Pointer&) {}
    /// The held pointer came onto the node, or left it.
    virtual void onPointerEnter(const Pointer&) {}
    virtual void onPointerExit(const Pointer&) {}
};

/// For components that are dragged. The nearest one at or above the hit graphic is called; a drag cancels the click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDragBegin(Vec2 worldPoint) = 0;
    virtual void onDrag(Vec2 worldPoint) = 0;
    virtual void onDragEnd() = 0;
    /// Notches, positive away from the player.
    virtual void onWheel(float) {}
};

/// Queues what the window or the driver reports, and hands it to the game at the start of each frame.
class Input {
public:
    const Pointer& pointer() const { return pointer_; }
    /// Hides this frame's press from whoever looks later.
    void consumePress() { pointer_.pressed = false; }
    /// Whether the key went down in this frame. Names are "A", "1", "Space", "Escape" and so on.
    bool keyPressed(std::string_view name) const;
    /// Otherwise keys reach text fields only.
    bool deliversKeys = false;

    /// For text fields: typed text, and every key by name.
    Event<const std::string&> textTyped;
    Event<const std::string&> keyTyped;

    // Points are window pixels. A press and its release are seen in different frames, however close they came.
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void wheel(Vec2 point, float notches);
    void key(std::string name);
    void type(std::string text);
    bool idle() const { return queue_.empty(); }

private:
    friend class Engine;

    struct Report {
        enum class Kind { Press, Move, Release, Wheel, Key, Text } kind;
        Vec2 point{0};
        float notches = 0;
        std::string text;
    };

    void beginFrame();
    void moveTo(Vec2 point);
    void onPress();
    void onHold();
    void onRelease();
    void hover(Node* node);
    void send(Node* node, void (PointerHandler::*call)(const Pointer&)) const;

    std::deque<Report> queue_;
    Pointer pointer_;
    std::vector<std::string> keys_;
    Vec2 pressedAt_{0};
    Handle<Node> pressed_;
    Handle<Node> hovered_;
    Handle<Node> draggable_;
    bool dragging_ = false;
};

inline Input& input() {
    return perRun<Input>();
}

/// The graphics that catch touches at a point, topmost first. The list is valid until the next call.
const std::vector<Graphic*>& graphicsAt(Vec2 worldPoint);
/// The node whose pointer handlers a press at this point would reach.
Node* pressTargetAt(Vec2 worldPoint);

}  // namespace quillo::engine
