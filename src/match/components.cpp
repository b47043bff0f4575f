/*
 * Enters the component types of the match in the engine's registry, each under a text name. It is
 * one flat run of calls without conditions, from the root through the displays beside the board,
 * hand boosters and popups to the tutorial. The function keeps no state of its own: all that it
 * does ends up in the registry passed in. A type added to the match needs its header above as well
 * as a line in the list.
 */
#include "match/components.h"

#include "match/hand_boosters/booster_animation_view_abstract.h"
#include "match/hand_boosters/hand_booster_asset_view.h"
#include "match/hand_boosters/quillo_hand_booster_panel_view.h"
#include "match/hud/beside_board_layout.h"
#include "match/hud/goal_view.h"
#include "match/hud/health_bar_view.h"
#include "match/hud/hunter_view.h"
#include "match/hud/objective_abstract_view.h"
#include "match/hud/player_moves_view.h"
#include "match/hud/player_score_view.h"
#include "match/hud/reward_coins.h"
#include "match/hud/well_done_container.h"
#include "match/match_game_root.h"
#include "match/popups/game_over_view.h"
#include "match/popups/level_completed_view.h"
#include "match/popups/level_failed_view.h"
#include "match/popups/no_more_available_shuffles_view.h"
#include "match/popups/out_of_moves_view.h"
#include "match/popups/quit_level_view.h"
#include "match/pre_level/booster_button_view.h"
#include "match/tutorial/shroud_with_holes.h"
#include "match/tutorial/tutorial_arrow.h"
#include "match/tutorial/tutorial_shroud.h"
#include "match/tutorial/tutorial_shroud_grid.h"
#include "match/tutorial/tutorial_view.h"

namespace quillo {

// Each name is spelled exactly like its type. The compiler does not compare the two, so renaming a
// class leaves the old text in place without an error, and both have to be changed by hand.
void registerMatchComponents(engine::ComponentRegistry& registry) {
    registry.add<MatchGameRoot>("MatchGameRoot");
    registry.add<BesideBoardLayout>("BesideBoardLayout");
    registry.add<GoalView>("GoalView");
    registry.add<GoalViewSign>("GoalViewSign");
    registry.add<GoalResultView>("GoalResultView");
    registry.add<GoalListView>("GoalListView");
    registry.add<ObjectiveBasketView>("ObjectiveBasketView");
    registry.add<PlayerMovesView>("PlayerMovesView");
    registry.add<PlayerScoreView>("PlayerScoreView");
    registry.add<HealthBarView>("HealthBarView");
    registry.add<HunterView>("HunterView");
    registry.add<WellDoneContainer>("WellDoneContainer");
    registry.add<RewardCoins>("RewardCoins");
    registry.add<RewardCoin>("RewardCoin");
    registry.add<HandBoosterAssetView>("HandBoosterAssetView");
    registry.add<QuilloHandBoosterPanelView>("QuilloHandBoosterPanelView");
    // No include above is named after this type or the two that follow. They come in through other
    // headers, so an include whose own type is not in the list may still be needed.
    registry.add<QuilloHummerHandBoosterView>("QuilloHummerHandBoosterView");
    registry.add<QuilloBrushHandBoosterView>("QuilloBrushHandBoosterView");
    registry.add<QuilloBowlHandBoosterView>("QuilloBowlHandBoosterView");
    registry.add<PreLevelExtraMovesButtonView>("PreLevelExtraMovesButtonView");
    registry.add<PreLevelBoosterStripeBombButtonView>("PreLevelBoosterStripeBombButtonView");
    registry.add<PreLevelBoosterSuperColorButtonView>("PreLevelBoosterSuperColorButtonView");
    registry.add<LevelCompletedView>("LevelCompletedView");
    registry.add<OutOfMovesView>("OutOfMovesView");
    registry.add<LevelFailedView>("LevelFailedView");
    registry.add<QuitLevelView>("QuitLevelView");
    registry.add<NoMoreAvailableShufflesView>("NoMoreAvailableShufflesView");
    registry.add<GameOverView>("GameOverView");
    registry.add<TutorialView>("TutorialView");
    registry.add<TutorialShroudGrid>("TutorialShroudGrid");
    registry.add<ShroudWithHoles>("ShroudWithHoles");
    registry.add<TutorialArrow>("TutorialArrow");
    registry.add<TutorialShroud>("TutorialShroud");
    // This name and the next begin like the one before them but are entries of their own;
    // registering TutorialShroud does not cover them.
    registry.add<TutorialShroudCircle>("TutorialShroudCircle");
    registry.add<TutorialShroudAfterHunter>("TutorialShroudAfterHunter");
}

}  // namespace quillo
