/*
 * Keeps copies of one template as children of its node and finds free ones by their inactive
 * state.
 */
#include "board_view/effects/move_particles.h"

#include "engine/resources/fields.h"

namespace quillo {

void MoveParticles::describe(engine::Fields& fields) {
    fields.required("pooledObject", pooledObject);
    fields.field("poolAmount", poolAmount);
    fields.field("willGrow", willGrow);
}

void MoveParticles::onStart() {
    while (std::ssize(pooledObjects) < poolAmount) grow();
}

engine::Node* MoveParticles::GetPooledObject() {
    for (engine::Node* copy : pooledObjects) {
        // The handle is tested first, as a copy may have been destroyed.
        if (copy && !copy->activeInHierarchy()) return copy;
    }
    // With two copies, both active, a third request adds another if growth is allowed.
    return willGrow ? &grow() : nullptr;
}

engine::Node& MoveParticles::grow() {
    engine::Node& copy = engine::instantiate(*pooledObject, &node());
    copy.setActive(false);
    pooledObjects.emplace_back(&copy);
    return copy;
}

}  // namespace quillo
