#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"

namespace quillo::engine {

struct Rig;

/// One play of an animation on a skeleton's track.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    /// Keeps growing past the end. It may be set.
    float trackTime = 0;
    float timeScale = 1;
    /// At the end of the animation, and of each loop; not if the entry is replaced or cleared before that.
    Event<> completed;

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    bool loops() const { return loops_; }

    /// Holds a routine until the track time exceeds `seconds`, or the entry has left its track.
    Wait past(float seconds) const;
    Wait completion() const { return past(duration_); }

private:
    friend class Skeleton;

    std::string name_;
    int animation_ = -1;
    float duration_ = 0;
    float delay_ = 0;
    float shownTime_ = -1;
    bool loops_ = false;
    bool dropped_ = false;
};

using TrackEntryRef = std::shared_ptr<TrackEntry>;

/// Shows a rig at its node's origin and plays its animations, while it is live. Its colour tints the whole rig.
///
/// Template fields: `rig`, `skin`, `animation` (played on track 0 from the start), `loop`, `timeScale`.
class Skeleton final : public Graphic {
public:
    ~Skeleton() override;

    float timeScale = 1;

    /// Replaces what plays and waits on the track. Never null: an animation that the rig lacks is logged and plays as
    /// one of length 0, so whoever waits for it goes on.
    TrackEntryRef play(std::string_view animation, bool loop = false, int track = 0);
    /// Plays after the track's last entry: at its end, or with a delay, that many seconds after its start.
    TrackEntryRef queue(std::string_view animation, bool loop = false, float delay = 0, int track = 0);
    /// Null on an empty track.
    TrackEntryRef current(int track = 0) const;
    /// Whatever the track has moved goes back to rest.
    void clearTrack(int track);
    void clearTracks();

    bool hasAnimation(std::string_view animation) const;
    /// 0 for an animation that the rig lacks.
    float duration(std::string_view animation) const;
    /// Empty if the rig has none.
    std::string firstAnimation() const;

    /// A skin that the rig lacks is logged and changes nothing. The empty name takes the skin off.
    void setSkin(std::string_view skin);
    const std::string& skin() const { return skinName_; }

    void describe(Fields& fields) override;
    void draw(DrawList& list) const override;

private:
    /// The playing entry, then those that wait.
    using Track = std::vector<TrackEntryRef>;

    void onUpdate() override;
    void advance(std::size_t track, float seconds);
    TrackEntryRef makeEntry(std::string_view animation, bool loop) const;

    std::shared_ptr<const Rig> rig_;
    std::string skinName_;
    const std::vector<SpriteRef>* skin_ = nullptr;
    std::vector<Track> tracks_;
};

}  // namespace quillo::engine
