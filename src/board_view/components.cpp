/*
 * Binds the component classes of the board view to text names in a registry that the caller
 * supplies. The function keeps no state of its own, so the registry alone holds the result.
 */
#include "board_view/components.h"

#include "board_view/effects/element_destroy_view.h"
#include "board_view/effects/ps_rainbow_beam.h"
#include "board_view/effects/stripe_effect.h"
#include "board_view/elements/components.h"
#include "board_view/elements/pieces/element_bomb_flyer_view.h"
#include "board_view/elements/pieces/element_bomb_view.h"
#include "board_view/elements/pieces/quillo_element_simple_view.h"
#include "board_view/grid_view.h"
#include "board_view/quillo_cell_view.h"
#include "board_view/skeletons/skeleton_clicker.h"
#include "board_view/skeletons/skeleton_destroyer.h"
#include "board_view/skeletons/skeleton_player_with_interval.h"
#include "match/hud/move_particles.h"

namespace quillo {

void registerBoardViewComponents(engine::ComponentRegistry& registry) {
    // Each name is a plain string that the compiler does not compare with the type beside it.
    // Renaming a class leaves its string as it was, and changing a string changes the key under
    // which the component is found.
    registry.add<GridView>("GridView");
    registry.add<QuilloCellView>("QuilloCellView");
    registry.add<QuilloElementSimpleView>("QuilloElementSimpleView");
    registry.add<ElementBombView>("ElementBombView");
    registry.add<ElementBombRainbowView>("ElementBombRainbowView");
    registry.add<ElementBombFlyerView>("ElementBombFlyerView");
    registry.add<ElementDestroyView>("ElementDestroyView");
    registry.add<StripeEffect>("StripeEffect");
    registry.add<PsRainbowBeam>("PsRainbowBeam");
    registry.add<MoveParticles>("MoveParticles");
    registry.add<SkeletonDestroyer>("SkeletonDestroyer");
    registry.add<SkeletonClicker>("SkeletonClicker");
    registry.add<SkeletonPlayerWithInterval>("SkeletonPlayerWithInterval");
    registry.add<SkeletonUiPlayerWithInterval>("SkeletonUiPlayerWithInterval");
    // Components of the special elements are added by their own function to the same registry, so
    // a caller needs just this one call for both groups.
    registerSpecialElementComponents(registry);
}

}  // namespace quillo
