/*
 * Tells the container how to supply a match's rules. Commands and hand booster state are
 * singletons, so all who inject them share one state. Interfaces from the board side are aliases
 * of match classes, and boosters are bound by `BoosterType`, which lets a command be looked up by
 * the kind of booster.
 */
#include "match/match_bindings.h"

#include "board/board.h"
#include "core/player/player_asset.h"
#include "engine/inject/container.h"
#include "match/boosters/booster_command_super_color.h"
#include "match/hand_boosters/hand_booster_abstract.h"
#include "match/hand_boosters/hand_booster_assets.h"
#include "match/hand_boosters/hand_booster_select_command.h"
#include "match/hand_boosters/hand_booster_selection.h"
#include "match/hand_boosters/hand_booster_subject.h"
#include "match/hand_boosters/hand_booster_sync_command.h"
#include "match/hand_boosters/quillo_hand_booster_command.h"
#include "match/level/game_over_command.h"
#include "match/level/level_setup_command.h"
#include "match/level/level_start_command.h"
#include "match/match_view_interface.h"
#include "match/turns/element_replace_command.h"
#include "match/turns/element_response_command.h"
#include "match/turns/element_swap_command.h"
#include "match/turns/element_touch_command.h"
#include "match/turns/grid_complete_command.h"
#include "match/turns/grid_shuffle_command.h"

namespace quillo {
namespace {

template <class Command>
void bindBoosterCommand(engine::Container& container, BoosterType type) {
    container.bind<BoosterCommandInterface, Command>().named(type).asSingleton();
}

// Binds a hand booster's two halves under the same type, so one `BoosterType` finds both its model
// and its command. Only the command is asked to be a singleton here.
template <class Model, class Command>
void bindHandBooster(engine::Container& container, BoosterType type) {
    container.bind<IHandBooster, Model>().named(type);
    bindBoosterCommand<Command>(container, type);
}

}  // namespace

void bindMatchRules(engine::Container& container) {
    bindBoard(container);
    // The caller binds this target; those of the three aliases below are bound as singletons
    // further down.
    container.alias<ViewInterface, MatchViewInterface>();
    container.alias<CascadeInterface, GridCompleteCommand>();
    container.alias<ReplaceCommandInterface, ElementReplaceCommand>();
    container.alias<HandBoosterAssetsInterface, HandBoosterAssets>();
    // The name has to match the one that `GameOverCommand` injects by. As a singleton, the score
    // that it reads for the stars is the one that others add to.
    container.bind<IPlayerAsset, PlayerScore>().named(PlayerAssetType::SCORE).asSingleton();

    // `GameOverCommand` belongs here because it reaches its popups through `MatchViewInterface`.
    // `AddMovesCommand` and the replay commands inject popup commands directly, so they are not
    // bound here.
    bindSingletons<LevelStartCommand, LevelSetupCommand, GameOverCommand>(container);
    bindSingletons<ElementSwapCommand, ElementTouchCommand, ElementResponseCommand, ElementReplaceCommand,
                   GridCompleteCommand, GridShuffleCommand>(container);
    bindSingletons<HandBoosterAssets, HandBoosterSelection, HandBoosterSubject, HandBoosterSelectCommand,
                   HandBoosterSyncCommand>(container);

    // `NONE` has a command as well, so a lookup by that type also resolves.
    bindBoosterCommand<BoosterCommand>(container, BoosterType::NONE);
    bindBoosterCommand<BoosterCommandSuperColor>(container, BoosterType::SUPER_COLOR);
    bindHandBooster<QuilloHummerHandBooster, QuilloHummerHandBoosterCommand>(container, BoosterType::HUMMER);
    bindHandBooster<QuilloBrushHandBooster, QuilloBrushHandBoosterCommand>(container, BoosterType::BRUSH);
    bindHandBooster<DravikBowlHandBooster, QuilloBowlHandBoosterCommand>(container, BoosterType::BOWL);
}

}  // namespace quillo
