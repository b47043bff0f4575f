#include "match/turns/grid_complete_command.h"

#include "board/board.h"
#include "core/player/player.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "match/level/game_over_command.h"
#include "match/match_view_interface.h"
#include "match/turns/grid_shuffle_command.h"

namespace quillo {
namespace {

constexpr float kWatchInterval = 0.1f;
/// How long the board may stand still before the last turn is taken to have stalled.
constexpr float kStallSeconds = 3;
/// The same while an effect holds the turn: rockets and rainbows may take longer than that.
constexpr float kHeldStallSeconds = 15;
/// More for each piece that queues above a column: a whole board may refill through one.
constexpr float kStallSecondsPerQueuedPiece = 0.2f;
constexpr float kStallGraceSeconds = 1;

}  // namespace

void GridCompleteCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(board);
    in(gameOverCommand);
    in(gridShuffleCommand);
    filler.inject(in);
}

void GridCompleteCommand::OnPostConstruct() {
    startRoutine(serveRequests());
}

void GridCompleteCommand::ReleaseTurn() {
    --turnHolds;
    Execute();
}

bool GridCompleteCommand::IsSettled() const {
    return gridCompleteRequests == 0 && turnHolds == 0 && grid->IsIdle();
}

engine::Routine GridCompleteCommand::serveRequests() {
    while (true) {
        co_await engine::nextFrame();
        if (gridCompleteRequests > 0) {
            --gridCompleteRequests;
            runPass();
        }
    }
}

void GridCompleteCommand::runPass() {
    ++passCount;
    grid->HitAllMatches();
    grid->clearSpawnableMechanics();
    // Routes that are waiting, such as a kakapo's, are played before anything falls.
    if (board->routes.Count() == 0) filler.fillColumns();

    if (board->routes.Count() > 0) {
        grid->ResetElementFlyerTargets();
        filler.upgradeSpawns();
        startMovement();
    } else if (IsSettled()) {
        grid->ReleaseAllMechanics();
        ReleaseGrid(false);
    }
}

void GridCompleteCommand::startMovement() {
    ElementActivity* activity = board->activities.Create("GridCompleteCommand");
    longestQueue = 0;
    for (int i = 0; i < board->routes.Count(); ++i) {
        const auto& record = board->routes.getElementRoute(i);
        activity->Add(record.element);
        record.element->SetElementActive();
        longestQueue = std::max(longestQueue, -record.route.front().rc.row);
    }
    board->activities.CollectEmpty(activity);
    viewInterface->onElementMoved(false);
}

void GridCompleteCommand::ReleaseGrid(bool force) {
    if (!force && !(IsSettled() && grid->IsEnabled())) return;
    ForceGridRelease(false);
    // Before what follows takes the board again: a win, a shuffle or a loss.
    grid->HoldForTurn(false);

    if (viewInterface->hasTutorial()) viewInterface->showTutorial();
    if (board->objective.checkOnCleared()) {
        gameOverCommand->Execute(GameResult::WIN);
    } else if (player->Moves == 0) {
        gameOverCommand->Execute(GameResult::OUT_OF_MOVES);
    } else {
        offerNextMove();
    }
}

void GridCompleteCommand::offerNextMove() {
    const ElementMatches move = grid->randomCandidateMatches();
    if (!move.Success()) {
        gridShuffleCommand->Execute();
    } else if (!viewInterface->isTutorialActivated()) {
        std::vector<Token> tokens(move.size());
        std::ranges::transform(move, tokens.begin(), &IElement::token);
        viewInterface->OnElementSwapHinted(tokens);
    }
}

void GridCompleteCommand::ForceGridRelease(bool force) {
    watchdog.stop();
    watchdog = force && player->Moves == 0 ? startRoutine(watchLastTurn()) : engine::RoutineHandle();
}

engine::Routine GridCompleteCommand::watchLastTurn() {
    // One animation may follow another of as many elements, so a pass counts as progress too.
    const auto progress = [this] { return std::pair(grid->ActivityReferenceCount(), passCount); };
    const auto patience = [this] {
        return (turnHolds > 0 ? kHeldStallSeconds : kStallSeconds) + kStallSecondsPerQueuedPiece * longestQueue;
    };
    for (float unchanged = 0; unchanged < patience();) {
        const auto noted = progress();
        co_await engine::seconds(kWatchInterval);
        unchanged = progress() == noted ? unchanged + kWatchInterval : 0;
    }
    engine::log::warning("[GridCompleteCommand] the last turn has stalled with {} active elements",
                         grid->ActivityReferenceCount());

    // A release that goes through stops this routine at its next wait.
    ReleaseGrid(false);
    co_await engine::seconds(kStallGraceSeconds);
    ReleaseGrid(false);
    co_await engine::nextFrame();
    if (gameOverCommand->Result() == GameResult::DEFAULT) ReleaseGrid(true);
}

}  // namespace quillo
