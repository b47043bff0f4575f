#include "match/turns/element_swap_command.h"

#include <cstdlib>

#include "board/board.h"
#include "core/player/player.h"
#include "match/match_view_interface.h"
#include "match/turns/grid_complete_command.h"
#include "match/tutorial/tutorial_data.h"
#include "online/level_log_service.h"

namespace quillo {
namespace {

bool isFree(const IElement* element) {
    return element && element->IsPassive() && element->Holder().IsValid();
}

bool areNeighbours(CellHolder one, CellHolder other) {
    return one.layer == other.layer &&
           std::abs(one.rc.row - other.rc.row) + std::abs(one.rc.column - other.rc.column) == 1;
}

}  // namespace

bool ElementSwapCommand::Execute(ElementSwapData swapData) {
    IElement* origin = grid->getElement(swapData.origin);
    IElement* destination = grid->getElement(swapData.destination);
    // The view asks a frame after the swipe, by when a shuffle or the end of the level may have locked the board.
    if (player->Moves <= 0 || !grid->IsEnabled()) return false;
    if (!isFree(origin) || !isFree(destination) || !origin->IsMovable() || !destination->IsMovable()) return false;
    if (!areNeighbours(origin->Holder(), destination->Holder())) return false;
    const TutorialData* step = viewInterface->activeTutorialStep();
    if (step && !passTutorial(*step, step->asksForSwap(origin->RC(), destination->RC()))) return false;
    if (!grid->swapElement(origin, destination)) return false;

    origin->SetElementActive();
    destination->SetElementActive();
    ++player->turnAttemptCount;
    levelLogService->logElementSwap(origin, destination);

    const auto achieves = [&](IElement* piece) { return piece->asBoostable() || grid->HasMatches(piece, nullptr); };
    const bool accepted = achieves(origin) || achieves(destination);
    ElementActivity* activity =
        board->activities.Create(accepted ? "ElementSwapCommand OK" : "ElementSwapCommand FAIL");
    activity->Add(origin);
    activity->Add(destination);
    if (!accepted) {
        grid->swapElement(destination, origin);
        viewInterface->onElementSwapRefused(swapData);
        return false;
    }

    UserTurnCommand::Execute();
    // The cascade is started by what onSwapFinish strikes.
    activity->OnComplete({});
    viewInterface->onElementSwapped(swapData);
    SetPlayerTurnDone();
    return true;
}

void ElementSwapCommand::onSwapFinish(ElementSwapData swapData) {
    IElement* origin = grid->getElement(swapData.origin);
    IElement* destination = grid->getElement(swapData.destination);
    if (isFree(origin) && isFree(destination)) strikeSwapped(*origin, *destination);
    // The match may have been broken up while the pieces moved, and then nothing else would end the turn.
    if (grid->IsIdle()) gridCompleteCommand->Execute();
}

void ElementSwapCommand::strikeSwapped(IElement& origin, IElement& destination) {
    grid->HitAllMatches();

    // A blast that the matches have set off may have taken a booster already.
    const auto ready = [](IElement& piece) { return isFree(&piece) && piece.asBoostable(); };
    const bool originReady = ready(origin);
    const bool destinationReady = ready(destination);
    if (!originReady && !destinationReady) return;
    if (originReady) origin.SetElementActive();
    if (destinationReady) destination.SetElementActive();

    IElement* const pair[] = {&origin, &destination};
    grid->SpreadGrass(pair, pair);
    IElement& booster = originReady ? origin : destination;
    booster.asBoostable()->activate(originReady ? &destination : &origin, std::nullopt);
}

}  // namespace quillo
