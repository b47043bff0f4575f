/*
 * Runs the opening of a level as one routine: reset the counters, fill the displays, apply the
 * chosen boosters, queue the tutorial, then start the first pass over the board. Boosters that
 * bring moves come before those that replace pieces. Both placing steps draw from the shared
 * `candidates`, and `spend` settles each booster once it has been applied.
 */
#include "match/level/level_setup_command.h"

#include "board/element_creator.h"
#include "board/grid.h"
#include "core/player/player.h"
#include "core/services/stats_manager.h"
#include "engine/base/random.h"
#include "engine/inject/container.h"
#include "match/hand_boosters/hand_booster_assets.h"
#include "match/match_view_interface.h"
#include "match/turns/element_replace_command.h"
#include "match/turns/grid_complete_command.h"

namespace quillo {
namespace {

/// Before the pre-level boosters, and again after them.
constexpr float kSetupPause = 0.2f;
/// Before each move and each booster that they bring.
constexpr float kGiftInterval = 0.3f;

struct PreLevelBooster {
    BoosterType kind;
    int count;
};

// The count is what one booster brings, so a player who chose both starts with 5 + 2 = 7 more
// moves.
constexpr PreLevelBooster kExtraMoves[] = {{BoosterType::PRE_LEVEL_EXTRA_MOVES, 5},
                                           {BoosterType::AD_LEVEL_EXTRA_MOVES, 2}};
constexpr PreLevelBooster kExtraBoosters[] = {{BoosterType::PRE_LEVEL_STRIPE_BOMBS, 3},
                                              {BoosterType::PRE_LEVEL_SUPER_COLORS, 2}};

}  // namespace

void LevelSetupCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(elementCreator);
    in(gridCompleteCommand);
    in(handBoosterAssets);
    in(statsManager);
    in(elementReplaceCommand);
}

void LevelSetupCommand::Execute() {
    startRoutine(setUp());
}

engine::Routine LevelSetupCommand::setUp() {
    statsManager->logLevelStart(player->LevelNumber);
    viewInterface->showGoals();
    player->turnAttemptCount = 0;
    // The price of extra moves follows this count, so each level starts again at the lowest price.
    player->extraMovesCount = 0;
    viewInterface->onPlayerMovesChanged(player->Moves, false);
    for (const auto& [type, asset] : handBoosterAssets->All()) viewInterface->handBoosterCreated(type, asset.Amount());
    // The board is handed to the view before `onLevelShown` lets the scene be seen.
    viewInterface->onGridInitialized(grid->toGridData());
    viewInterface->onLevelShown();
    co_await engine::seconds(kSetupPause);

    if (!player->GetPreLevelBoosterList().empty()) {
        co_await applyPreLevelBoosters();
        co_await engine::seconds(kSetupPause);
    }
    // The tutorial is queued before the first pass starts, and `isDone` is set only after both
    // calls.
    CheckTutorials(player->LevelNumber);
    gridCompleteCommand->Execute();
    isDone = true;
}

engine::Routine LevelSetupCommand::applyPreLevelBoosters() {
    for (const auto [kind, count] : kExtraMoves) {
        if (!isChosen(kind)) continue;
        co_await addMoves(count);
        // Spent after the moves have arrived: if the scene ends during the wait, the booster stays
        // in the stock.
        spend(kind);
    }

    // Tokens are kept instead of pointers, because a piece can leave the board during the waits
    // that follow.
    for (const IElement* piece : grid->findReplaceableElements()) candidates.push_back(piece->token());
    // With no replaceable piece at the start, neither booster is placed or spent.
    const bool hasRoom = !candidates.empty();
    for (const auto [kind, count] : kExtraBoosters) {
        if (!isChosen(kind) || !hasRoom) continue;
        co_await placeBoosters(kind, count);
        spend(kind);
    }

    // What could not be applied stays in the player's stock.
    const std::set<BoosterType> unused = player->GetPreLevelBoosterList();
    // Walks a copy, since each removal changes the player's own list.
    for (const BoosterType kind : unused) player->RemoveFromPreLevelBoosterList(kind);
}

engine::Routine LevelSetupCommand::addMoves(int count) {
    for (int i = 0; i < count; ++i) {
        co_await engine::seconds(kGiftInterval);
        viewInterface->onPlayerMovesChanged(++player->Moves, true);
    }
}

engine::Routine LevelSetupCommand::placeBoosters(BoosterType kind, int count) {
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const auto pick = candidates.begin() + engine::random().range(0, static_cast<int>(candidates.size()));
        const Token token = *pick;
        // Erased before the wait, so neither this booster nor the next can draw the same piece.
        // With 4 candidates, stripes take 3 and one is left for the super colours.
        candidates.erase(pick);
        co_await engine::seconds(kGiftInterval);

        // The board is already in play, so the piece may have been matched during the wait.
        IElement* piece = grid->getElement(token);
        // The grid confirms that it holds the piece before the pointer is followed. A skipped pick
        // still uses up its turn, so losing one piece of three places two boosters.
        if (!grid->ContainsElement(piece) || piece->IsActive()) continue;
        elementReplaceCommand->setReplacement(piece, kind == BoosterType::PRE_LEVEL_STRIPE_BOMBS
                                                         ? elementCreator->createRandomStripeBooster()
                                                         : elementCreator->createBooster(BoosterType::SUPER_COLOR));
        elementReplaceCommand->Execute();
    }
}

bool LevelSetupCommand::isChosen(BoosterType kind) const {
    return player->GetPreLevelBoosterList().contains(kind);
}

void LevelSetupCommand::spend(BoosterType kind) {
    // Leaving the list makes `isChosen` false from here on and keeps the final clean-up from
    // meeting this booster again.
    player->RemoveFromPreLevelBoosterList(kind);
    player->DecreaseBoosterAsset(kind);
}

}  // namespace quillo
