/*
 * Finds a goal's picture in two steps: a table of special sprites first, then the board's own
 * pictures. The injected provider must be set before a fetch can fall back on it.
 */
#include "match/hud/goal_sprite_provider.h"

#include "board/element_kinds.h"
#include "engine/inject/container.h"
#include "engine/resources/resources.h"
#include "match/hud/element_pictures.h"

namespace quillo {
namespace {

// An element type missing here is drawn with its board picture.
constexpr std::pair<ElementType, const char*> kGoalSprites[] = {
    {ElementType::BLOCKER_DJEMBE_DRUM, "GOAL_WAFFLE"},
    {ElementType::JELLY, "TILE_LIGHT"},
    {ElementType::COLOR_CHANGING, "COLOR_CHANGING"},
    {ElementType::CHEST, "CHEST_GEM"},
    {ElementType::TORCH, "TORCH"},
    {ElementType::BUBBLE, "CACTUS_FLOWER"},
    {ElementType::SPIDER, "SPIDER"},
    {ElementType::SPREADING_GRASS, "SPREADING_KNIT"},
    {ElementType::FRUIT_PLATE, "GOAL_FLOWER"},
    {ElementType::STONE_ROCK, "KEY"},
    {ElementType::PAPER_LANTERN_LAMP, "PAPER_LANTERN"},
    {ElementType::BUTTERFLY, "BUTTERFLY"},
    {ElementType::FIREFLY, "FIREFLY"},
};

}  // namespace

void GoalSpriteProvider::inject(engine::Injector& in) {
    in(elementSpriteProvider);
}

engine::SpriteRef GoalSpriteProvider::fetch(const GoalDescriptor& goalDescriptor) const {
    for (const auto& [type, name] : kGoalSprites) {
        if (type != goalDescriptor.elementType) continue;
        // A listed sprite that can't be found does not end the search: the loop runs out and the
        // board's picture is used instead.
        if (auto sprite = engine::resources().findSprite(std::string("texture/Sprites/") + name)) return sprite;
    }
    return elementSpriteProvider->fetch(goalDescriptor);
}

}  // namespace quillo
