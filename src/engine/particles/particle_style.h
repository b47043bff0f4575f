#pragma once

#include <vector>

#include "engine/tween/keyframes.h"

namespace quillo::engine {

/// What a template says about a particle system. A Vec2 named as a single quantity is its least and greatest value.
struct ParticleStyle {
    std::vector<SpriteRef> sprites;
    std::vector<Color> colors;
    bool additive = false;

    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 0;
    int burst = 0;
    float rate = 0;

    bool worldSpace = false;
    Vec2 area{0};
    Vec2 radius{0};
    float direction = 90;
    float spread = 360;
    Vec2 lifetime{1};
    Vec2 speed{0};
    float gravity = 0;
    float drag = 0;

    Vec2 size{32};
    Vec2 rotation{0};
    Vec2 spin{0};
    bool align = false;
    /// Over a particle's life, from 0 to 1.
    Keyframes<Vec2> scale;
    Keyframes<Color> tint;
    Keyframes<float> opacity{{{0.6f, 1}, {1, 0}}};

    void describe(Fields& fields);
};

}  // namespace quillo::engine
