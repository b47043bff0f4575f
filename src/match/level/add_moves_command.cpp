/*
 * Turns a purchase or an advert into a batch of moves. Both entries start the same routine, and
 * `adding` keeps a second one from starting while it runs. The routine closes the popup, counts
 * the moves up one by one, and only then unlocks the board.
 */
#include "match/level/add_moves_command.h"

#include "core/player/player.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "engine/inject/container.h"
#include "match/level/game_over_command.h"
#include "match/match_view_interface.h"
#include "match/turns/grid_complete_command.h"

namespace quillo {
namespace {

constexpr float kMoveInterval = 0.3f;

}  // namespace

void AddMovesCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(gridCompleteCommand);
    in(gameOverCommand);
    in(popupCommand);
    in(popupDismissCommand);
}

void AddMovesCommand::Execute() {
    if (IsAdding()) return;
    const int price = extraMovesPrice(player->extraMovesCount);
    if (player->Gems() < price) {
        popupCommand->Open(PopupType::GEM_SHOP);
        return;
    }
    player->AddGems(-std::int64_t{price});
    adding = startRoutine(addMoves());
}

void AddMovesCommand::addMovesForAD() {
    if (!IsAdding()) adding = startRoutine(addMoves());
}

engine::Routine AddMovesCommand::addMoves() {
    popupDismissCommand->Execute(true);
    for (int i = 0; i < kMovesPerPurchase; ++i) {
        co_await engine::seconds(kMoveInterval);
        viewInterface->onPlayerMovesChanged(++player->Moves, false);
    }
    // Adverts pass here too, so they also raise the next price: 30 gems at a count of 0, 60 at 1.
    ++player->extraMovesCount;
    // Sets the result back to DEFAULT and unlocks the board before the pass below runs on it.
    gameOverCommand->Resume();
    // The board was not searched for a move while none were left.
    gridCompleteCommand->Execute();
}

}  // namespace quillo
