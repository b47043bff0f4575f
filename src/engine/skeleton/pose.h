#pragma once

#include "engine/tween/keyframes.h"

namespace quillo::engine {

/// The part of a bone or a node that animations change.
struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    float opacity = 1;
    Color color;
};

/// What one animation does to one bone or node.
struct PoseKeys {
    Keyframes<Vec2> position;
    Keyframes<float> rotation;
    Keyframes<Vec2> scale;
    Keyframes<float> opacity;
    Keyframes<Color> color;

    void describe(Fields& fields) {
        position.describe(fields, "position");
        rotation.describe(fields, "rotation");
        scale.describe(fields, "scale");
        opacity.describe(fields, "opacity");
        color.describe(fields, "color");
    }

    /// Sets those values of `pose` that have keys.
    void apply(float time, const Pose& rest, Pose& pose) const {
        if (!position.empty()) pose.position = rest.position + position.at(time, {});
        if (!rotation.empty()) pose.rotation = rest.rotation + rotation.at(time, {});
        if (!scale.empty()) pose.scale = rest.scale * scale.at(time, {});
        pose.opacity = opacity.at(time, pose.opacity);
        pose.color = color.at(time, pose.color);
    }
};

}  // namespace quillo::engine
