#include "board/elements/element_classes.h"

#include <stdexcept>
#include <string>

#include "board/elements/blockers/element_blocker.h"
#include "board/elements/blockers/element_charging_crystal.h"
#include "board/elements/blockers/element_color_flower.h"
#include "board/elements/blockers/element_recharging_abstract.h"
#include "board/elements/blockers/element_surprise_box.h"
#include "board/elements/blockers/element_torch.h"
#include "board/elements/containers/element_dispenser_abstract.h"
#include "board/elements/containers/quillo_element_bookshelf.h"
#include "board/elements/containers/quillo_element_safe_box.h"
#include "board/elements/covers/element_cage_abstract.h"
#include "board/elements/covers/element_ice.h"
#include "board/elements/creatures/element_bee.h"
#include "board/elements/creatures/element_color_changing.h"
#include "board/elements/creatures/element_kakapo.h"
#include "board/elements/creatures/element_sinker_abstract.h"
#include "board/elements/creatures/element_spider.h"
#include "board/elements/floors/element_calendar.h"
#include "board/elements/floors/element_jelly.h"
#include "board/elements/floors/element_spreading_grass.h"
#include "board/elements/pieces/element_booster.h"
#include "board/elements/pieces/element_simple.h"
#include "board/elements/spreaders/element_bubble.h"
#include "board/elements/spreaders/element_bubble_sponge.h"
#include "board/elements/spreaders/element_spreadable_abstract.h"

namespace quillo {

namespace {

template <typename Element>
std::unique_ptr<ElementAbstract> make(Board& board) {
    return std::make_unique<Element>(board);
}

using enum ElementType;

constexpr ElementClass kElementClasses[] = {
    {NONE, make<ElementSpawn>},
    {SIMPLE, make<ElementSimple>},
    {BLOCKER_COCOS, make<ElementBlockerCocos>},
    {BLOCKER_BUSH, make<ElementBlockerBush>},
    {BLOCKER_STONE, make<ElementBlockerStone>},
    {BLOCKER_CHARGING_FLOWER, make<ElementChargingFlower>},
    {BLOCKER_STONE_HEAD, make<ElementBlockerStoneHead>},
    {BLOCKER_DJEMBE_DRUM, make<ElementBlockerDjembeDrum>},
    {JELLY, make<ElementJelly>},
    {SINKER_TURTLE, make<ElementSinkerTurtle>},
    {SINKER_SNAIL, make<ElementSinkerSnail>},
    {BOOSTER_STRIPE_VERTICAL, make<ElementBoosterStripeVertical>, BoosterType::STRIPE_VERTICAL},
    {BOOSTER_STRIPE_HORIZONTAL, make<ElementBoosterStripeHorizontal>, BoosterType::STRIPE_HORIZONTAL},
    {BOOSTER_DIAGONALS, make<ElementBoosterDiagonals>, BoosterType::DIAGONALS},
    {BOOSTER_SQUARE, make<ElementBoosterSquare>, BoosterType::SQUARE},
    {BOOSTER_SUPER_COLOR, make<ElementBoosterSuperColor>, BoosterType::SUPER_COLOR},
    {BOOSTER_FLYER, make<QuilloElementBoosterFlyer>, BoosterType::FLYER},
    {CAGE, make<ElementCage>},
    {STEELCAGE, make<ElementSteelCage>},
    {BEE, make<ElementBee>},
    {BEE_HONEY, make<ElementBeeHoney>},
    {COLOR_FLOWER, make<ElementColorFlower>},
    {CLAM, make<ElementClam>},
    {CLAM_PEARL, make<ElementClamPearl>},
    {COLOR_CHANGING, make<ElementColorChanging>},
    {CHARGING_CRYSTAL, make<ElementChargingCrystal>},
    {SURPRISE_BOX, make<ElementSurpriseBox>},
    {ICE, make<ElementIce>},
    {ICE_GENERATOR, make<ElementIceGenerator>},
    {EGG_NEST, make<ElementEggNest>},
    {EGG, make<ElementEgg>},
    {CHEST, make<ElementChest>},
    {KAKAPO, make<ElementKakapo>},
    {KAKAPO_FEATHER, make<ElementKakapoFeather>},
    {TORCH, make<ElementTorch>},
    {CALENDAR, make<ElementCalendar>},
    {BUBBLE_SPONGE, make<ElementBubbleSponge>},
    {BUBBLE, make<ElementBubble>},
    {GEYSER, make<ElementGeyser>},
    {SPIDER, make<ElementSpider>},
    {SPIDER_PLANK, make<ElementSpiderPlank>},
    {SPREADING_GRASS, make<ElementSpreadingGrass>},
    {JELLY_CHAIN, make<ElementJellyChain>},
    {FRUIT_PLATE, make<ElementFruitPlate>},
    {STONE_ROCK, make<ElementStoneRock>},
    {PAPER_LANTERN_LAMP, make<ElementPaperLanternLamp>},
    {BUTTERFLY, make<ElementButterfly>},
    {FIREFLY_JAR, make<ElementFireflyJar>},
    {STEEL_PLATE, make<QuilloElementSteelPlate>},
    {BOOKSHELF, make<QuilloElementBookshelf>},
    {BOOK, make<QuilloElementBook>},
    {SAFEBOX, make<QuilloElementSafeBox>},
    {SAFEBOX_RING, make<QuilloElementSafeBoxRing>},
};

}  // namespace

std::span<const ElementClass> elementClasses() {
    return kElementClasses;
}

std::unique_ptr<ElementAbstract> makeElement(Board& board, ElementType type) {
    for (const ElementClass& elementClass : kElementClasses) {
        if (elementClass.type == type) return elementClass.make(board);
    }
    throw std::logic_error("no element class for " + std::string(toString(type)));
}

}  // namespace quillo
