#pragma once

#include <map>
#include <string_view>

#include "board/element_type.h"
#include "engine/base/object.h"
#include "engine/inject/pool.h"
#include "engine/scene/node.h"

namespace quillo {

class ElementViewAbstract;

/// Keeps the views of each kind of element for reuse. The nodes belong to the scene.
class ElementObjectPool {
public:
    /// Makes a pool for every kind. Waiting views lie inactive below `owner`.
    void Init(engine::Node& owner);
    /// The view that has waited longest, or a new one, at rest at the parent's origin. Null for a kind with no pool or
    /// no template.
    ElementViewAbstract* getInstance(ElementType type, engine::Node& parent);
    /// False for a view that none of the pools has lent out.
    bool returnInstance(ElementViewAbstract& view);

private:
    std::map<ElementType, engine::Pool<engine::Handle<ElementViewAbstract>>> elementPoolMap;
    engine::Handle<engine::Node> store;
};

}  // namespace quillo
