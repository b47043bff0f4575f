/*
 * Builds a pool for each kind that names a template, and moves views between an inactive store and
 * the board. `Init` has to run first; `getInstance` then marks a view with its kind, and
 * `returnInstance` finds the pool again by that mark.
 */
#include "board_view/element_object_pool.h"

#include "board/element_kinds.h"
#include "board_view/elements/element_view_abstract.h"
#include "core/util/resource_instance_provider.h"

namespace quillo {
namespace {

using Row = std::pair<ElementType, std::string_view>;

/// The template of each kind's views; an empty one for a kind that has none.
constexpr Row kTemplates[] = {
#define QUILLO_ELEMENT_KIND_VIEW(name, code, view, ...) {ElementType::name, view},
    QUILLO_ELEMENT_KINDS(QUILLO_ELEMENT_KIND_VIEW)
#undef QUILLO_ELEMENT_KIND_VIEW
};

}  // namespace

void ElementObjectPool::Init(engine::Node& owner) {
    store = &owner.createChild("Pooled Views");
    store->setActive(false);
    for (const auto& [type, name] : kTemplates) {
        // The kind gets no pool, so `getInstance` answers null for it.
        if (name.empty()) continue;
        ResourceInstanceProvider provider{std::string(name)};
        provider.init();
        provider.setParent(store);
        // The lambda keeps its own copy of the provider, as the local one ends with this round of
        // the loop.
        elementPoolMap[type].setProvider([provider]() mutable { return provider.GetInstance<ElementViewAbstract>(); });
    }
}

ElementViewAbstract* ElementObjectPool::getInstance(ElementType type, engine::Node& parent) {
    const auto pool = elementPoolMap.find(type);
    ElementViewAbstract* view = pool == elementPoolMap.end() ? nullptr : pool->second.take().get();
    if (!view) return nullptr;
    view->elementType = type;
    engine::Node& node = view->node();
    node.setParent(&parent, engine::Keep::Local);
    // Clears what the last use left, such as the scale of 1.2 that `ElementChargingFlowerView`
    // sets.
    node.setLocalPosition({0, 0});
    node.setLocalRotation(0);
    node.setLocalScale(1);
    node.setOpacity(1);
    node.setActive(true);
    return view;
}

bool ElementObjectPool::returnInstance(ElementViewAbstract& view) {
    const auto pool = elementPoolMap.find(view.elementType);
    if (pool == elementPoolMap.end() || !pool->second.giveBack(&view)) return false;
    // Moved only once the pool has accepted it; a refused view stays where it is.
    view.node().setParent(store, engine::Keep::Local);
    return true;
}

}  // namespace quillo
