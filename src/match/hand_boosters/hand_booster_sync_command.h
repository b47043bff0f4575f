#pragma once

#include "core/booster_type.h"
#include "match/match_game_command.h"

namespace quillo {

class HandBoosterAssets;

/// Copies the player's stock of a hand booster into the level's, after a purchase or a gift.
class HandBoosterSyncCommand final : public MatchGameCommand {
public:
    void inject(engine::Injector& in) override;
    void Execute(BoosterType handBoosterType);

private:
    HandBoosterAssets* handBoosterAssets = nullptr;
};

}  // namespace quillo
