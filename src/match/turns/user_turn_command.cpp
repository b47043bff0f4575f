/*
 * Holds the board for a turn and requests its first cascade pass, while the price and the tutorial
 * check are separate steps for the derived commands.
 */
#include "match/turns/user_turn_command.h"

#include "board/board.h"
#include "core/player/player.h"
#include "engine/inject/container.h"
#include "match/match_view_interface.h"
#include "match/turns/grid_complete_command.h"
#include "match/tutorial/tutorial_data.h"
#include "online/level_log_service.h"

namespace quillo {

void UserTurnCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(board);
    in(gridCompleteCommand);
    in(levelLogService);
}

void UserTurnCommand::Execute() {
    board->RetainTurnMechanics();
    grid->HoldForTurn(true);
    // A turn that starts nothing still ends, and gives the board back.
    gridCompleteCommand->Execute();
}

void UserTurnCommand::SetPlayerTurnDone() {
    viewInterface->onPlayerMovesChanged(--player->Moves, true);
    // ForceGridRelease reads Moves itself, so the count must have been lowered by now.
    if (player->Moves == 0) gridCompleteCommand->ForceGridRelease(true);
}

bool UserTurnCommand::passTutorial(const TutorialData& step, bool askedFor) {
    // A notification lets other turns pass and stays on screen.
    if (!askedFor) return step.IsNotificationType();
    viewInterface->hideTutorial();
    return true;
}

}  // namespace quillo
