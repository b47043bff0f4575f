#include "board_view/element_object_pool.h"

#include "board_view/elements/element_view_abstract.h"
#include "core/util/resource_instance_provider.h"

namespace quillo {
namespace {

using Row = std::pair<ElementType, std::string_view>;
constexpr Row kTemplates[] = {
    {ElementType::SIMPLE, "element-simple-view"},
    {ElementType::BLOCKER_COCOS, "element-simple-view"},
    {ElementType::BLOCKER_BUSH, "element-bush-view"},
    {ElementType::BLOCKER_STONE, "element-stone-view"},
    {ElementType::BLOCKER_STONE_HEAD, "element-stone-head-view"},
    {ElementType::BLOCKER_DJEMBE_DRUM, "element-djembe-drum-view"},
    {ElementType::BLOCKER_CHARGING_FLOWER, "element-charging-flower-view"},
    {ElementType::JELLY, "element-jelly-view"},
    {ElementType::SINKER_TURTLE, "element-turtle-view"},
    {ElementType::SINKER_SNAIL, "element-snail-view"},
    {ElementType::BOOSTER_STRIPE_HORIZONTAL, "element-booster-stripe-horizontal-view"},
    {ElementType::BOOSTER_STRIPE_VERTICAL, "element-booster-stripe-vertical-view"},
    {ElementType::BOOSTER_DIAGONALS, "element-booster-stripe-diagonal-view"},
    {ElementType::BOOSTER_SQUARE, "element-booster-square-view"},
    {ElementType::BOOSTER_SUPER_COLOR, "element-booster-rainbow-view"},
    {ElementType::BOOSTER_FLYER, "element-booster-flyer-view"},
    {ElementType::CHARGING_CRYSTAL, "element-charging-crystal-view"},
    {ElementType::CAGE, "element-cage-view"},
    {ElementType::STEELCAGE, "element-steel-cage-view"},
    {ElementType::BEE, "element-bee-view"},
    {ElementType::BEE_HONEY, "element-honey-view"},
    {ElementType::COLOR_FLOWER, "element-flower-color-view"},
    {ElementType::CLAM, "element-clam-view"},
    {ElementType::CLAM_PEARL, "element-pearl-view"},
    {ElementType::COLOR_CHANGING, "element-color-changing-view"},
    {ElementType::SURPRISE_BOX, "element-surprise-box-view"},
    {ElementType::ICE, "element-ice-view"},
    {ElementType::ICE_GENERATOR, "element-ice-generator-view"},
    {ElementType::EGG_NEST, "element-egg-nest-view"},
    {ElementType::EGG, "element-egg-view"},
    {ElementType::CHEST, "element-chest-view"},
    {ElementType::KAKAPO, "element-kakapo-view"},
    {ElementType::KAKAPO_FEATHER, "element-feather-view"},
    {ElementType::TORCH, "element-torch-view"},
    {ElementType::CALENDAR, "element-calendar-view"},
    {ElementType::BUBBLE_SPONGE, "element-bubble-sponge-view"},
    {ElementType::BUBBLE, "element-bubble-view"},
    {ElementType::GEYSER, "element-geyser-view"},
    {ElementType::SPIDER, "element-spider-view"},
    {ElementType::SPIDER_PLANK, "element-spider-plank-view"},
    {ElementType::SPREADING_GRASS, "element-spreading-grass-view"},
    {ElementType::JELLY_CHAIN, "element-jelly-chain-view"},
    {ElementType::FRUIT_PLATE, "element-fruit-plate-view"},
    {ElementType::STONE_ROCK, "element-stone-rock-view"},
    {ElementType::PAPER_LANTERN_LAMP, "element-paper-lantern-view"},
    {ElementType::BUTTERFLY, "element-butterfly-view"},
    {ElementType::FIREFLY_JAR, "element-firefly-jar-view"},
    {ElementType::STEEL_PLATE, "element-steel-plate-view"},
    {ElementType::BOOKSHELF, "element-bookshelf-view"},
    {ElementType::BOOK, "element-book-view"},
    {ElementType::SAFEBOX, "element-safebox-view"},
    {ElementType::SAFEBOX_RING, "element-safebox-ring-view"},
};

}  // namespace

void ElementObjectPool::Init(engine::Node& owner) {
    store = &owner.createChild("Pooled Views");
    store->setActive(false);
    for (const auto& [type, name] : kTemplates) {
        ResourceInstanceProvider provider{std::string(name)};
        provider.init();
        provider.setParent(store);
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
    view.node().setParent(store, engine::Keep::Local);
    return true;
}

}  // namespace quillo
