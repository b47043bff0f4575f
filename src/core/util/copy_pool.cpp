/*
 * Fills the pool with inactive copies at start and lends out the first one found inactive. Asking
 * twice without activating the copy in between yields the same copy again.
 */
#include "core/util/copy_pool.h"

#include "engine/resources/fields.h"

namespace quillo {

void CopyPool::describe(engine::Fields& fields) {
    fields.required("pooledObject", pooledObject);
    fields.field("poolAmount", poolAmount);
    fields.field("willGrow", willGrow);
}

void CopyPool::onStart() {
    while (std::ssize(pooledObjects) < poolAmount) grow();
}

engine::Node* CopyPool::GetPooledObject() {
    for (engine::Node* copy : pooledObjects) {
        // The handle of a destroyed copy is null and is passed over.
        if (copy && !copy->activeInHierarchy()) return copy;
    }
    return willGrow ? &grow() : nullptr;
}

engine::Node& CopyPool::grow() {
    engine::Node& copy = engine::instantiate(*pooledObject, &node());
    copy.setActive(false);
    pooledObjects.emplace_back(&copy);
    return copy;
}

}  // namespace quillo
