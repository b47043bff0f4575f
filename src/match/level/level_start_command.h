#pragma once

#include "match/match_game_command.h"

namespace quillo {

class ILevelConfigService;
class LevelSetupCommand;

/// Has the board of the loaded level built, then set up. A level that gives no board is left, at no cost.
class LevelStartCommand final : public MatchGameCommand {
public:
    void inject(engine::Injector& in) override;
    void Execute();

private:
    void onLevelConfigComplete(bool built);

    ILevelConfigService* levelConfigService = nullptr;
    LevelSetupCommand* levelSetupCommand = nullptr;
};

}  // namespace quillo
