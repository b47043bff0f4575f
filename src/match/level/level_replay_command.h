#pragma once

#include "match/match_game_command.h"

namespace quillo {

class PopupCommand;
class PopupDismissCommand;

/// Starts the level again in a new match scene.
class LevelReplayCommand final : public MatchGameCommand {
public:
    void inject(engine::Injector& in) override;
    void Execute();

private:
    PopupDismissCommand* popupDismissCommand = nullptr;
};

/// Lets a replay go on if the player has a life, and else opens the life shop.
class LevelReplayRequestCommand final : public MatchGameCommand {
public:
    void inject(engine::Injector& in) override;
    void Execute();

private:
    PopupCommand* popupCommand = nullptr;
};

}  // namespace quillo
