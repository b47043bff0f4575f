#pragma once

#include "core/booster_type.h"
#include "core/player/player.h"
#include "engine/inject/container.h"

namespace quillo {

/// Chooses a booster for the next level, or takes the choice back.
class PreLevelBoosterEnableCommand {
public:
    void inject(engine::Injector& in) { in(player); }

    void Execute(BoosterType boosterType, bool enable) {
        enable ? player->AddToPreLevelBoosterList(boosterType) : player->RemoveFromPreLevelBoosterList(boosterType);
    }

private:
    Player* player = nullptr;
};

}  // namespace quillo
