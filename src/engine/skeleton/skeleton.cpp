/*
 * Plays a rig's animations on numbered tracks and draws the posed bones. play() and queue() put
 * entries on a track, onUpdate() moves the front entry of each track through advance(), and draw()
 * builds the whole pose afresh from rest, the skin and those front entries. An entry is shared
 * with callers and may outlive its place on the track; dropped_ tells waiting routines and
 * advance() that it has left.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/render/draw_list.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/rig.h"

namespace quillo::engine {
namespace {

struct PosedBone {
    // While drawing, opacity comes to include that of the bones above.
    Pose pose;
    const Sprite* sprite;
    Affine toWorld;
};

/// Reused by every skeleton, so that drawing allocates nothing.
struct Scratch {
    std::vector<PosedBone> bones;
};

void apply(const Rig& rig, const Rig::Animation& animation, float time, std::vector<PosedBone>& bones) {
    for (const Rig::Channel& channel : animation.channels) {
        PosedBone& bone = bones[channel.bone];
        channel.pose.apply(time, rig.bones[channel.bone].rest, bone.pose);
        // The last listed key whose time has come wins: with keys at 0 and 0.5, time 0.7 shows the
        // second. Before the first key, the sprite of the skin or of a lower track stays.
        for (const auto& [from, sprite] : channel.sprites) {
            if (from <= time) bone.sprite = sprite.get();
        }
    }
}

}  // namespace

Wait TrackEntry::past(float seconds) const {
    // The condition holds the entry itself, so it can still be checked after the track has let go
    // of it.
    return until([entry = shared_from_this(), seconds] { return entry->dropped_ || entry->trackTime > seconds; });
}

Skeleton::~Skeleton() {
    for (const Track& track : tracks_) {
        // Routines may still hold these entries, whose time will no longer move; the mark lets
        // them go on.
        for (const TrackEntryRef& entry : track) entry->dropped_ = true;
    }
}

void Skeleton::describe(Fields& fields) {
    Graphic::describe(fields);
    fields.field("timeScale", timeScale);
    bool loop = false;
    fields.field("loop", loop);
    // The rig comes first, since the skin and the animation are checked against it.
    if (const auto rig = fields.take("rig", true)) rig_ = Rig::load(*rig->scope().resources, rig->as<std::string>());
    if (const auto skin = fields.take("skin")) {
        const auto name = skin->as<std::string>();
        if (!rig_->skins.contains(name)) skin->fail(rig_->path + " has no skin \"" + name + "\"");
        setSkin(name);
    }
    if (const auto animation = fields.take("animation")) {
        const auto name = animation->as<std::string>();
        if (!hasAnimation(name)) animation->fail(rig_->path + " has no animation \"" + name + "\"");
        play(name, loop);
    }
}

TrackEntryRef Skeleton::makeEntry(std::string_view animation, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    entry->name_ = animation;
    if (const Rig::Animation* found = rig_ ? rig_->findAnimation(animation) : nullptr) {
        // An animation that is not found keeps the index -1, which draw() skips, and the length 0,
        // so the first advance() completes it.
        entry->animation_ = static_cast<int>(found - rig_->animations.data());
        entry->duration_ = found->duration;
        entry->loops_ = loop && found->duration > 0;
    } else {
        log::error("[Skeleton] {} has no animation \"{}\"", rig_ ? rig_->path : node().path(), animation);
    }
    return entry;
}

TrackEntryRef Skeleton::play(std::string_view animation, bool loop, int track) {
    const std::string name(animation);  // it may be that of the entry which is cleared
    clearTrack(track);
    return queue(name, loop, 0, track);
}

TrackEntryRef Skeleton::queue(std::string_view animation, bool loop, float delay, int track) {
    if (std::ssize(tracks_) <= track) tracks_.resize(track + 1);
    Track& entries = tracks_[track];
    TrackEntryRef entry = makeEntry(animation, loop);
    entry->delay_ = delay;
    if (delay <= 0 && !entries.empty()) {
        const TrackEntry& last = *entries.back();
        // The delay counts in the last entry's track time. A loop of length 2 at time 5 gives 2 *
        // (2 + 1) = 6, the end of the round it is in. A single play of length 2 gives 2, or 3 if
        // it already stands at 3, so that the next one starts without waiting.
        entry->delay_ = last.loops_ ? last.duration_ * (std::floor(last.trackTime / last.duration_) + 1)
                                    : std::max(last.duration_, last.trackTime);
    }
    entries.push_back(entry);
    changed();
    return entry;
}

TrackEntryRef Skeleton::current(int track) const {
    return track < std::ssize(tracks_) && !tracks_[track].empty() ? tracks_[track].front() : nullptr;
}

void Skeleton::clearTrack(int track) {
    if (track >= std::ssize(tracks_)) return;
    for (const TrackEntryRef& entry : tracks_[track]) entry->dropped_ = true;
    tracks_[track].clear();
    changed();
}

void Skeleton::clearTracks() {
    for (int track = 0; track < std::ssize(tracks_); ++track) clearTrack(track);
}

bool Skeleton::hasAnimation(std::string_view animation) const {
    return rig_ && rig_->findAnimation(animation);
}

float Skeleton::duration(std::string_view animation) const {
    return hasAnimation(animation) ? rig_->findAnimation(animation)->duration : 0;
}

std::string Skeleton::firstAnimation() const {
    return rig_ && !rig_->animations.empty() ? rig_->animations.front().name : "";
}

void Skeleton::setSkin(std::string_view skin) {
    if (!skin.empty() && !(rig_ && rig_->skins.contains(skin))) {
        log::error("[Skeleton] {} has no skin \"{}\"", rig_ ? rig_->path : node().path(), skin);
        return;
    }
    // Points into the rig's map, which rig_ keeps alive. Null means the bones' own sprites.
    skin_ = skin.empty() ? nullptr : &rig_->skins.find(skin)->second;
    change(skinName_, std::string(skin));
}

void Skeleton::onUpdate() {
    // Goes by index, because a listener of completed may queue on a new track and so make tracks_
    // grow.
    for (std::size_t track = 0; track < tracks_.size(); ++track) {
        if (!tracks_[track].empty()) advance(track, deltaTime() * timeScale);
    }
}

void Skeleton::advance(std::size_t track, float seconds) {
    // A copy of the reference, as a listener may clear the track while the entry is in use.
    const TrackEntryRef entry = tracks_[track].front();
    entry->trackTime += seconds * entry->timeScale;
    const float before = std::exchange(entry->shownTime_, entry->trackTime);
    const float now = entry->trackTime;
    const float length = entry->duration_;
    // A single play that was already past its end looks the same, so it asks for no redraw.
    if (now != before && (entry->loops_ || std::min(before, now) < length)) changed();

    // With length 2, a step from 1.9 to 2.1 passes an end. The time before the first step is -1:
    // that lets an entry of length 0 complete, while the maximum with 0 keeps a loop from
    // completing as it begins.
    const bool passedEnd = entry->loops_ ? std::floor(now / length) > std::floor(std::max(before, 0.0f) / length)
                                         : before < length && now >= length;
    if (passedEnd) entry->completed();

    // Looked up only now, since a listener may have moved the tracks in memory or replaced the
    // entry.
    Track& entries = tracks_[track];
    if (entry->dropped_ || entries.size() < 2 || now < entries[1]->delay_) return;
    entry->dropped_ = true;
    entries.erase(entries.begin());
    // The next entry takes over the overshoot: with a delay of 2 and a time of 2.25 it starts at
    // 0.25.
    entries.front()->trackTime += now - entries.front()->delay_;
    changed();
}

void Skeleton::draw(DrawList& list) const {
    if (!rig_ || !node().worldTransform().invertible()) return;
    std::vector<PosedBone>& bones = perRun<Scratch>().bones;
    bones.resize(rig_->bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // The buffer still holds the bones of whichever skeleton was drawn last, so each one is
        // reset.
        bones[i].pose = rig_->bones[i].rest;
        bones[i].sprite = (skin_ ? (*skin_)[i] : rig_->bones[i].sprite).get();
    }
    // Later tracks overwrite what earlier ones set for the same value of a bone; they do not
    // blend.
    for (const Track& track : tracks_) {
        if (track.empty() || track.front()->animation_ < 0) continue;
        const TrackEntry& entry = *track.front();
        const float time =
            entry.loops_ ? std::fmod(entry.trackTime, entry.duration_) : std::min(entry.trackTime, entry.duration_);
        apply(*rig_, rig_->animations[entry.animation_], time, bones);
    }
    // A parent's transform and opacity must be final before its children use them.
    for (const int index : rig_->parentsFirst) {
        PosedBone& bone = bones[index];
        const int parent = rig_->bones[index].parent;
        bone.toWorld = (parent < 0 ? node().worldTransform() : bones[parent].toWorld) *
                       Affine::of(bone.pose.position, bone.pose.rotation, bone.pose.scale);
        if (parent >= 0) bone.pose.opacity *= bones[parent].pose.opacity;
    }
    // Drawing follows the order of the bones instead, which decides what covers what.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const PosedBone& bone = bones[i];
        if (!bone.sprite || bone.pose.opacity <= 0) continue;
        Color tint = bone.pose.color * color();
        // Opacity is limited only here, so a parent at 1.5 and a child at 0.5 give 0.75.
        tint.a *= std::min(bone.pose.opacity, 1.0f);
        list.sprite(*bone.sprite, bone.toWorld, bone.sprite->pinned(), tint,
                    rig_->bones[i].additive ? Blend::Add : Blend::Normal);
    }
}

}  // namespace quillo::engine
