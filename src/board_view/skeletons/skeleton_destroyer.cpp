/*
 * Spawns one effect at the start, waits out the skeleton's first animation, then spawns a second
 * effect and destroys its own node.
 */
#include "board_view/skeletons/skeleton_destroyer.h"

#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {

void SkeletonDestroyer::describe(engine::Fields& fields) {
    fields.required("skeleton", skeleton);
    fields.field("particle", particle);
    fields.field("afterParticle", afterParticle);
}

void SkeletonDestroyer::onStart() {
    spawn(particle);
    // A 3-second animation at time scale 1.5 takes 2 seconds. The scale is read once, so later
    // changes don't move the end.
    engine::after(*this, skeleton->duration(skeleton->firstAnimation()) / skeleton->timeScale, [this] {
        spawn(afterParticle);
        node().destroy();
    });
}

void SkeletonDestroyer::spawn(const engine::TemplateRef& effect) const {
    // The effect becomes a sibling, not a child, so it outlives this node.
    if (effect) engine::instantiate(*effect, node().parent()).setLocalPosition(node().localPosition());
}

}  // namespace quillo
