#pragma once

#include "core/booster_type.h"
#include "match/match_game_command.h"

namespace quillo {

class HandBoosterAssets;
class HandBoosterSelection;

/// Picks a hand booster up or puts it down. With none of the kind left, it opens the shop.
class HandBoosterSelectCommand final : public MatchGameCommand {
public:
    void inject(engine::Injector& in) override;
    void Execute(BoosterType handBoosterType);

private:
    HandBoosterAssets* handBoosterAssets = nullptr;
    HandBoosterSelection* handBoosterSelection = nullptr;
};

}  // namespace quillo
