/*
 * Closes a level in two stages. `Execute` records the result and locks the board at once, while
 * the `announce` routine waits a frame and then pays out or has a popup shown. A win goes through
 * the banner before `payWin` changes the player's totals and saves them. Running out of moves can
 * be undone by `Resume`, which clears the result and unlocks the board.
 */
#include "match/level/game_over_command.h"

#include <algorithm>
#include <limits>
#include <string>

#include "board/grid.h"
#include "board/level/level_config.h"
#include "core/player/player.h"
#include "core/player/player_asset.h"
#include "core/player/player_subjects.h"
#include "core/services/stats_manager.h"
#include "core/util/saturated.h"
#include "engine/inject/container.h"
#include "match/match_view_interface.h"
#include "online/server/database_manager.h"
#include "platform/analytics.h"

namespace quillo {
namespace {

constexpr std::int64_t kFirstExtraMovesPrice = 30;

}  // namespace

int extraMovesPrice(int extraMovesCount) {
    // The shift is done in 64 bits and clamped to 0..31, so even 30 << 31 does not overflow before
    // `saturated` cuts it to an int. A count of 2 gives 120; from 27 on the price stays at the
    // largest int.
    return saturated(kFirstExtraMovesPrice << std::clamp(extraMovesCount, 0, std::numeric_limits<int>::digits));
}

void GameOverCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(playerScore, PlayerAssetType::SCORE);
    in(statsManager);
    in.optional(databaseManager);
    in(playerGems);
}

void GameOverCommand::Execute(GameResult gameResult) {
    result = gameResult;
    // Locks the board now rather than in the routine, so no frame passes with the level ended and
    // the board still open.
    grid->RetainDisabled(true);
    announcement = startRoutine(announce(gameResult));
}

void GameOverCommand::Resume() {
    result = GameResult::DEFAULT;
    grid->RetainDisabled(false);
}

int GameOverCommand::getStarCount() const {
    const auto& starScores = LevelConfig::current().Data().starScores;
    // Starts from all stars and drops one for each threshold above the score, which relies on
    // ascending thresholds. With 100, 200 and 300, a score of 250 fails only the last and gives 2;
    // a score equal to a threshold earns its star.
    int stars = static_cast<int>(starScores.size());
    while (stars > 0 && playerScore->Amount() < starScores[stars - 1]) --stars;
    return stars;
}

engine::Routine GameOverCommand::announce(GameResult gameResult) {
    co_await engine::nextFrame();
    switch (gameResult) {
        case GameResult::DEFAULT:
            break;
        case GameResult::WIN:
            // Moves the count across: with 7 moves left, `RemainingMoves` becomes 7 and `Moves` 0.
            // `payWin` therefore has to read `RemainingMoves`.
            player->RemainingMoves = std::exchange(player->Moves, 0);
            co_await viewInterface->NotifyPlayerOnWinning();
            payWin();
            break;
        case GameResult::OUT_OF_MOVES:
            offerExtraMoves();
            break;
        case GameResult::NO_MORE_AVAILABLE_SHUFFLES:
            statsManager->logLevelDataLeft(0, player->LevelNumber, player->Moves);
            viewInterface->showNoMoreShuffles();
            break;
    }
}

void GameOverCommand::offerExtraMoves() {
    statsManager->logLevelDataLeft(0, player->LevelNumber, player->Moves);
    viewInterface->showOutOfMoves({.price = extraMovesPrice(player->extraMovesCount),
                                   .objective = LevelConfig::current().Objective().ToLevelObjectiveData(),
                                   .beans = viewInterface->collectedBeans()});
    // The popup's gem meter starts from the amount, with nothing to count up.
    playerGems->SetAmount(player->Gems(), false);
    platform::analytics().failLevel(std::to_string(player->LevelNumber));
}

void GameOverCommand::payWin() {
    const LevelWinData win{.levelNumber = player->LevelNumber,
                           .reward = LevelConfig::current().Data().reward,
                           .remainingMoves = player->RemainingMoves,
                           .beans = viewInterface->collectedBeans()};
    const int level = win.levelNumber;
    statsManager->logWinLevel(level);
    statsManager->logLevelDataLeft(1, level, win.remainingMoves);

    // A reward of 50 with 7 moves left pays 50 + 5 * 7 = 85. The constant is widened first, so the
    // product cannot overflow an int.
    const std::int64_t coins = win.reward + std::int64_t{kCoinsPerRemainingMove} * win.remainingMoves;
    player->AddBeans(win.beans);
    player->AddCoins(coins);
    player->SuccessfullyBeatLastLevel = true;

    // A level that was never won reads -1 in both lists, so these writes are what marks it as completed.
    player->LastPlayedScore = playerScore->Amount();
    player->LastPlayedStars = getStarCount();
    // Score and stars each keep their best value. A first win with 0 points and 0 stars is still
    // written, since 0 is greater than -1.
    if (player->LastPlayedScore > player->GetScore(level)) player->SetScore(level, player->LastPlayedScore);
    if (player->LastPlayedStars > player->GetStars(level)) player->SetStars(level, player->LastPlayedStars);

    viewInterface->showLevelCompleted(win);
    // Widened before the addition, so the largest level number stays where it is instead of
    // overflowing. The local `level` still names the won level for the calls below.
    player->SetLastPlayedLevelNumber(saturated(std::int64_t{level} + 1));
    // Saving follows all the changes to the player above, and is skipped when no manager was
    // injected.
    if (databaseManager) {
        databaseManager->SaveLevelScore(level, player->LastPlayedScore, player->LastPlayedStars);
        databaseManager->SaveSelfData();
    }
    platform::analytics().finishLevel(std::to_string(level));
}

}  // namespace quillo
