/*
 * Ties the class of each special element view to the name under which the registry knows it. The
 * includes are grouped by folder and the entries sorted by name, but both cover the same views. A
 * new view needs a line in each: the include because `add` takes the class as a template argument,
 * the entry because the registry learns of the class through it.
 */
#include "board_view/elements/components.h"

#include "board_view/elements/blockers/element_bush_view.h"
#include "board_view/elements/blockers/element_charging_crystal_view.h"
#include "board_view/elements/blockers/element_charging_flower_view.h"
#include "board_view/elements/blockers/element_cocos_view.h"
#include "board_view/elements/blockers/element_flower_color_view.h"
#include "board_view/elements/blockers/element_paper_lantern_view.h"
#include "board_view/elements/blockers/element_stone_rock_view.h"
#include "board_view/elements/blockers/element_stone_view.h"
#include "board_view/elements/blockers/element_surprise_box_view.h"
#include "board_view/elements/blockers/element_torch_view.h"
#include "board_view/elements/blockers/quillo_element_steel_plate_view.h"
#include "board_view/elements/containers/element_chest_view.h"
#include "board_view/elements/containers/element_drum_view.h"
#include "board_view/elements/containers/element_firefly_jar_view.h"
#include "board_view/elements/containers/element_fruit_plate_view.h"
#include "board_view/elements/containers/quillo_element_book_view.h"
#include "board_view/elements/containers/quillo_element_bookshelf_view.h"
#include "board_view/elements/containers/quillo_element_safe_box_ring_view.h"
#include "board_view/elements/containers/quillo_element_safe_box_view.h"
#include "board_view/elements/covers/element_cage_view.h"
#include "board_view/elements/covers/element_ice_generator_view.h"
#include "board_view/elements/covers/element_ice_view.h"
#include "board_view/elements/covers/element_jelly_chain_view.h"
#include "board_view/elements/covers/element_steel_cage_view.h"
#include "board_view/elements/creatures/element_bee_view.h"
#include "board_view/elements/creatures/element_butterfly_view.h"
#include "board_view/elements/creatures/element_color_changing_view.h"
#include "board_view/elements/creatures/element_kakapo_feather_view.h"
#include "board_view/elements/creatures/element_kakapo_view.h"
#include "board_view/elements/creatures/element_nest_egg_view.h"
#include "board_view/elements/creatures/element_nest_view.h"
#include "board_view/elements/creatures/element_spider_plank_view.h"
#include "board_view/elements/creatures/element_spider_view.h"
#include "board_view/elements/creatures/element_turtle_view.h"
#include "board_view/elements/floors/element_calendar_view.h"
#include "board_view/elements/floors/element_honey_view.h"
#include "board_view/elements/floors/element_jelly_view.h"
#include "board_view/elements/floors/element_spreading_grass_view.h"
#include "board_view/elements/spreaders/element_bubble_sponge_view.h"
#include "board_view/elements/spreaders/element_bubble_view.h"
#include "board_view/elements/spreaders/element_clam_view.h"
#include "board_view/elements/spreaders/element_geyser_view.h"

namespace quillo {

// Fills the registry it is given and keeps nothing itself. Each name is a plain string that the
// compiler does not compare with the class beside it, so renaming a class leaves its string as it
// was, and a template that names the view has to use the string's spelling.
void registerSpecialElementComponents(engine::ComponentRegistry& registry) {
    registry.add<ElementBeeView>("ElementBeeView");
    // Sorted by character, so "ElementBubbleSpongeView" stands before "ElementBubbleView": S comes
    // before V.
    registry.add<ElementBubbleSpongeView>("ElementBubbleSpongeView");
    registry.add<ElementBubbleView>("ElementBubbleView");
    // Its rig is asked for "fence idle", "flower idle", "bush idle", "fence hit" and "flower hit".
    registry.add<ElementBushView>("ElementBushView");
    registry.add<ElementButterflyView>("ElementButterflyView");
    registry.add<ElementCageView>("ElementCageView");
    registry.add<ElementCalendarView>("ElementCalendarView");
    registry.add<ElementChargingCrystalView>("ElementChargingCrystalView");
    // Its rig is asked for "Open 1", "Open 2", "Close 1" and "Close 2", with capitals, unlike the
    // bush's.
    registry.add<ElementChargingFlowerView>("ElementChargingFlowerView");
    registry.add<ElementChestView>("ElementChestView");
    registry.add<ElementClamView>("ElementClamView");
    // Registered although the pools show teddy bears with another view, so that a template can
    // still name this one.
    registry.add<ElementCocosView>("ElementCocosView");
    registry.add<ElementColorChangingView>("ElementColorChangingView");
    registry.add<ElementDrumView>("ElementDrumView");
    registry.add<ElementFireflyJarView>("ElementFireflyJarView");
    registry.add<ElementFlowerColorView>("ElementFlowerColorView");
    registry.add<ElementFruitPlateView>("ElementFruitPlateView");
    registry.add<ElementGeyserView>("ElementGeyserView");
    registry.add<ElementHoneyView>("ElementHoneyView");
    registry.add<ElementIceGeneratorView>("ElementIceGeneratorView");
    registry.add<ElementIceView>("ElementIceView");
    registry.add<ElementJellyChainView>("ElementJellyChainView");
    registry.add<ElementJellyView>("ElementJellyView");
    registry.add<ElementKakapoFeatherView>("ElementKakapoFeatherView");
    registry.add<ElementKakapoView>("ElementKakapoView");
    registry.add<ElementNestEggView>("ElementNestEggView");
    registry.add<ElementNestView>("ElementNestView");
    // Its rig is asked for "idle_on", "idle_off", "off_on" and "on_off", written with underscores.
    registry.add<ElementPaperLanternView>("ElementPaperLanternView");
    registry.add<ElementSpiderPlankView>("ElementSpiderPlankView");
    registry.add<ElementSpiderView>("ElementSpiderView");
    registry.add<ElementSpreadingGrassView>("ElementSpreadingGrassView");
    registry.add<ElementSteelCageView>("ElementSteelCageView");
    // Declares `defaultSprite` as required, while the other blocker views declare their own fields
    // as optional.
    registry.add<ElementStoneRockView>("ElementStoneRockView");
    registry.add<ElementStoneView>("ElementStoneView");
    // Its rig is asked for "hit", and the box is deleted only after that animation and its
    // confetti.
    registry.add<ElementSurpriseBoxView>("ElementSurpriseBoxView");
    registry.add<ElementTorchView>("ElementTorchView");
    registry.add<ElementTurtleView>("ElementTurtleView");
    // From here on the names begin with "Quillo", as their classes do, and so they sort after all
    // the "Element" ones.
    registry.add<QuilloElementBookView>("QuilloElementBookView");
    registry.add<QuilloElementBookshelfView>("QuilloElementBookshelfView");
    registry.add<QuilloElementSafeBoxRingView>("QuilloElementSafeBoxRingView");
    registry.add<QuilloElementSafeBoxView>("QuilloElementSafeBoxView");
    registry.add<QuilloElementSteelPlateView>("QuilloElementSteelPlateView");
}

}  // namespace quillo
