#pragma once

#include <cstdint>

#include "match/match_game_command.h"

namespace quillo {

class DatabaseManager;
class IPlayerAsset;
class PlayerGems;
class StatsManager;

enum class GameResult : std::uint16_t { DEFAULT, WIN, OUT_OF_MOVES, NO_MORE_AVAILABLE_SHUFFLES };

/// Ends a level: locks the board, pays a win and has the fitting popup shown.
class GameOverCommand final : public MatchGameCommand {
public:
    static constexpr int kCoinsPerRemainingMove = 5;

    void inject(engine::Injector& in) override;

    /// DEFAULT only locks the board.
    void Execute(GameResult gameResult);
    /// Unlocks the board of a level that has been given more moves.
    void Resume();

    /// DEFAULT while the level runs.
    GameResult Result() const { return result; }
    /// Whether the level has ended but its popup is still to come.
    bool IsAnnouncing() const { return announcement.running(); }

    int getStarCount() const;

private:
    engine::Routine announce(GameResult gameResult);
    void offerExtraMoves();
    void payWin();

    IPlayerAsset* playerScore = nullptr;
    StatsManager* statsManager = nullptr;
    DatabaseManager* databaseManager = nullptr;  ///< Null in a headless match.
    PlayerGems* playerGems = nullptr;
    GameResult result = GameResult::DEFAULT;
    engine::RoutineHandle announcement;
};

/// The gems that extra moves cost after so many purchases in one level. It doubles each time, up to the largest int.
int extraMovesPrice(int extraMovesCount);

}  // namespace quillo
