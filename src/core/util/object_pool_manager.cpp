/*
 * Builds the tagged pools at start and serves each in rotation, so a spawn can take back an object
 * that is still in use. Recycle hides an object but leaves the rotation as it is.
 */
#include "core/util/object_pool_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace quillo {

void ObjectPoolManager::Pool::describe(engine::Fields& fields) {
    fields.required("tag", tag);
    fields.required("prefab", prefab);
    fields.field("size", size);
}

void ObjectPoolManager::describe(engine::Fields& fields) {
    fields.field("pools", pools);
}

void ObjectPoolManager::onStart() {
    for (Pool& pool : pools) {
        // A size of 0 or less still yields one object, so a listed pool can serve after start.
        for (int i = 0; i < std::max(pool.size, 1); ++i) pool.objects.emplace_back(&makeObject(pool));
    }
}

// Objects in use may have been moved to other parents.
void ObjectPoolManager::onDestroy() {
    for (const Pool& pool : pools) {
        for (engine::Node* object : pool.objects) {
            if (object) object->destroy();
        }
    }
}

engine::Node& ObjectPoolManager::makeObject(const Pool& pool) {
    engine::Node& object = engine::instantiate(*pool.prefab, &node());
    object.setActive(false);
    return object;
}

engine::Node* ObjectPoolManager::SpawnFromPool(std::string_view tag, Vec2 position) {
    const auto pool = std::ranges::find(pools, tag, &Pool::tag);
    if (pool == pools.end() || pool->objects.empty()) {
        engine::log::warning("Pool with tag {} doesn't exist.", tag);
        return nullptr;
    }
    // With three objects the calls take slots 0, 1, 2, 0, since only the remainder of the running
    // count matters.
    engine::Handle<engine::Node>& object = pool->objects[pool->next++ % pool->objects.size()];
    if (!object) object = &makeObject(*pool);  // it went with a parent that it was lent to
    object->setWorldPosition(position);
    // Activated only once it is in place; OnObjectSpawn comes last and finds the object placed and
    // active.
    object->setActive(true);
    if (auto* pooled = object->get<IPooledObject>()) pooled->OnObjectSpawn();
    return object;
}

void ObjectPoolManager::Recycle(engine::Node& object) {
    constexpr Vec2 kRecyclePosition{0, 1000};
    // Back under the manager, so it no longer goes when a borrowed parent is destroyed.
    object.setParent(&node());
    object.setWorldPosition(kRecyclePosition);
    object.setActive(false);
}

}  // namespace quillo
