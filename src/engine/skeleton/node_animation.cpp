/*
 * Reads keyframed animations from a template and plays one at a time on the nodes they name.
 * onCreate() records each node's rest pose, play() and onUpdate() move the time, and show() turns
 * that time into poses. playing_ points into animations_, so that list must not change once
 * something plays.
 */
#include "engine/skeleton/node_animation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/graphic.h"
#include "engine/resources/resources.h"

namespace quillo::engine {

void NodeAnimation::describe(Fields& fields) {
    if (const auto animations = fields.take("animations", true)) {
        for (const auto& [name, animation] : animations->members()) animations_.push_back(read(name, animation));
    }
    if (const auto initial = fields.take("animation")) {
        initial->read(initial_);
        if (std::ranges::count(animations_, initial_, &Animation::name) == 0) {
            initial->fail("unknown animation \"" + initial_ + "\"");
        }
    }
    fields.field("loop", initialLoops_);
}

NodeAnimation::Animation NodeAnimation::read(const std::string& name, const Value& value) {
    Animation animation{name};
    value.readFields([&](Fields& fields) {
        fields.required("duration", animation.duration);
        for (const auto& [path, keys] : fields.take("nodes", true)->members()) {
            // The key is the node's path, wrapped as a value so that the template's scope can
            // resolve it to a handle.
            const Json reference = path;
            const auto node = Value(reference, value.scope(), "animations." + name + ".nodes").as<Handle<Node>>();
            animation.channels.push_back({node, keys.as<PoseKeys>()});
        }
    });
    return animation;
}

// Rest is taken once, so replays and loops offset from the same pose instead of adding up.
void NodeAnimation::onCreate() {
    for (Animation& animation : animations_) {
        for (Channel& channel : animation.channels) {
            if (const Node* node = channel.node) {
                channel.rest = {node->anchoredPosition(), node->localRotation(), node->localScale()};
            }
        }
    }
}

void NodeAnimation::onEnable() {
    if (!initial_.empty()) play();
}

void NodeAnimation::play() {
    if (!animations_.empty()) play(initial_.empty() ? animations_.front().name : initial_, initialLoops_);
}

void NodeAnimation::play(std::string_view animation, bool loop) {
    const auto found = std::ranges::find(animations_, animation, &Animation::name);
    if (found == animations_.end()) {
        log::error("[NodeAnimation] {} has no animation \"{}\"", node().path(), animation);
        stop();
        return;
    }
    playing_ = &*found;
    // A length of 0 never loops, since std::fmod by 0 gives NaN.
    loops_ = loop && found->duration > 0;
    time_ = 0;
    show();
}

void NodeAnimation::onUpdate() {
    if (!playing_) return;
    time_ += deltaTime();
    // With a duration of 2, a step to 2.2 shows 0.2 in a loop; otherwise it shows 2 and stops. The
    // remainder stays below the duration, so a loop never reaches that stop.
    time_ = loops_ ? std::fmod(time_, playing_->duration) : std::min(time_, playing_->duration);
    show();
    if (time_ >= playing_->duration) stop();
}

void NodeAnimation::show() const {
    for (const auto& [node, keys, rest] : playing_->channels) {
        if (!node) continue;
        Pose pose;
        // Position keys are added to rest (10 with a key of 5 gives 15) and scale keys multiply
        // it, but opacity and colour keys are absolute.
        keys.apply(time_, rest, pose);
        if (!keys.position.empty()) node->setAnchoredPosition(pose.position);
        if (!keys.rotation.empty()) node->setLocalRotation(pose.rotation);
        if (!keys.scale.empty()) node->setLocalScale(pose.scale);
        if (!keys.opacity.empty()) node->setOpacity(pose.opacity);
        if (Graphic* graphic = keys.color.empty() ? nullptr : node->get<Graphic>()) graphic->setColor(pose.color);
    }
}

}  // namespace quillo::engine
