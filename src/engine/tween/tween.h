#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace quillo::engine {

class AudioSource;
class Graphic;
class Image;
class Node;

namespace detail {
class TweenState;
}

/// How a tween repeats. A sequence always restarts.
enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A handle on a tween or a sequence, made by the functions of `tween::`. It plays by itself, reads its start value
/// when it starts, and ends with its target, whether or not that is active. Dropping the handle does not stop it, and
/// every call on an empty or dead handle is harmless.
///
///     tween::moveLocal(node(), to, 0.5f).ease(Ease::OutBack).onComplete([this] { close(); });
///     co_await tween::sequence(*this).append(tween::scale(icon, 2, 0.2f)).interval(1).completion();
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // Set-up, before it starts or is put into a sequence.

    /// Out-quad unless set. It has no effect on a sequence.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// `count` is the number of plays, or kForever.
    Tween loops(int count, Loop loop = Loop::Restart) const;
    /// The end value is an offset from the start value.
    Tween relative() const;
    /// Stays alive when it is complete, so that it can be restarted.
    Tween keep() const;
    /// Also ends with `owner`. For callbacks that use something which the target may outlive.
    Tween ownedBy(const Object& owner) const;

    // Each replaces the earlier callback of its kind. None is called once the owner is gone.

    Tween onStart(Callback callback) const;
    Tween onUpdate(Callback callback) const;
    Tween onComplete(Callback callback) const;
    /// Also called after the completion of a tween that is not kept.
    Tween onKill(Callback callback) const;

    // Sequences. A tween that is put into one is played by it from then on.

    /// After everything so far.
    Tween append(const Tween& next) const;
    /// Together with what was appended last.
    Tween join(const Tween& other) const;
    Tween insert(float atSeconds, const Tween& other) const;
    /// Appends a pause.
    Tween interval(float seconds) const;
    /// Appends a call.
    Tween callback(Callback callback) const;

    // Control.

    Tween play() const;
    Tween pause() const;
    /// Goes back to the start values and pauses.
    Tween rewind() const;
    Tween restart() const;
    /// Jumps to the end, with every callback on the way. An endless tween has no end, and goes on.
    void complete() const;
    void kill(bool completeFirst = false) const;

    /// Neither killed nor, unless it is kept, complete.
    bool active() const;
    /// With all its loops and without its delay.
    float duration() const;
    /// Holds a routine until the tween is complete or dead.
    Wait completion() const;

private:
    template <class Change>
    Tween with(Change change) const;

    std::shared_ptr<detail::TweenState> state_;
};

namespace tween {

/// Completes even if it stays empty.
Tween sequence(const Object& owner);
Tween value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);

/// In world units.
Tween move(Node& node, Vec2 to, float seconds);
Tween moveX(Node& node, float to, float seconds);
Tween moveY(Node& node, float to, float seconds);
/// In the parent's units.
Tween moveLocal(Node& node, Vec2 to, float seconds);
Tween moveLocalX(Node& node, float to, float seconds);
Tween moveLocalY(Node& node, float to, float seconds);
Tween scale(Node& node, Vec2 to, float seconds);
Tween scale(Node& node, float to, float seconds);
/// The local rotation; it turns by the plain difference, which may be more than a full turn.
Tween rotate(Node& node, float toDegrees, float seconds);
/// The opacity of the node and everything below it.
Tween fade(Node& node, float to, float seconds);
Tween color(Graphic& graphic, Color to, float seconds);
Tween fill(Image& image, float to, float seconds);
Tween volume(AudioSource& source, float to, float seconds);

/// A punch swings out by `punch` and back, in ever smaller swings, `vibrato` of them a second and at least two.
/// `elasticity`, from 0 to 1, is how far it swings to the other side. The ease shapes each swing.
Tween punchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween punchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Hops to a world point in arcs that rise `height` above the straight line. Linear unless an ease is set.
Tween jump(Node& node, Vec2 to, float height, int jumps, float seconds);

enum class Path { Polyline, CatmullRom };
/// From where the node is through the world points. The ease applies to the distance along the whole path.
Tween path(Node& node, std::vector<Vec2> points, float seconds, Path shape = Path::Polyline);

/// Kills every tween of this target or owner. One that is in another owner's sequence leaves a pause there.
void kill(const Object& target, bool completeFirst = false);
/// Makes room for so many tweens at once, so that starting them does not grow the engine's list of them.
void reserve(std::size_t count);
bool isTweening(const Object& target);

}  // namespace tween
}  // namespace quillo::engine

namespace quillo {
namespace tween = engine::tween;
}
