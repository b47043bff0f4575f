/*
 * Reads a particle system's settings from template fields. A field that is left out keeps its
 * default, and limits are checked after reading.
 */
#include "engine/particles/particle_style.h"

namespace quillo::engine {
namespace {

constexpr float kMostParticles = 10000;

// Both ends are allowed: 0 and 10000 pass, -1 and 10001 fail. An absent field is not checked.
template <class T>
void bounded(Fields& fields, std::string_view name, T& out) {
    const auto value = fields.take(name);
    if (!value) return;
    value->read(out);
    if (out < 0 || static_cast<float>(out) > kMostParticles) value->fail("must be from 0 to 10000");
}

}  // namespace

void ParticleStyle::describe(Fields& fields) {
    fields.field("sprites", sprites);
    // Comes after "sprites", because it adds to the end of that list and looks at whether the list
    // is empty.
    if (const auto sprite = fields.take("sprite", sprites.empty())) sprites.push_back(sprite->as<SpriteRef>());
    fields.field("colors", colors);
    fields.field("additive", additive);

    fields.field("playOnEnable", playOnEnable);
    fields.field("loop", loop);
    bounded(fields, "delay", delay);
    bounded(fields, "duration", duration);
    bounded(fields, "burst", burst);
    bounded(fields, "rate", rate);

    fields.field("worldSpace", worldSpace);
    fields.field("area", area);
    fields.field("radius", radius);
    fields.field("direction", direction);
    fields.field("spread", spread);
    if (const auto value = fields.take("lifetime")) {
        value->read(lifetime);
        // Drawing divides by a lifetime picked from this range, and its greatest value decides
        // when particles are removed. So 1 to 1 is fine, but 0 to 1 and 2 to 1 are not.
        if (lifetime.x <= 0 || lifetime.y < lifetime.x) value->fail("must be above 0, the shortest first");
    }
    fields.field("speed", speed);
    fields.field("gravity", gravity);
    bounded(fields, "drag", drag);

    fields.field("size", size);
    fields.field("rotation", rotation);
    fields.field("spin", spin);
    fields.field("align", align);
    scale.describe(fields, "scale");
    tint.describe(fields, "tint");
    opacity.describe(fields, "opacity");
}

}  // namespace quillo::engine
