#pragma once

#include "rooms/level_entry/room_coroutine_abstract.h"

namespace quillo {

class LevelLoadCommand;
class Player;

/// Takes a player who has never won a level straight into one.
class FirstMapCreatedCommand final : public RoomCoroutineAbstract {
public:
    void inject(engine::Injector& injector) override;
    void Execute();

private:
    Player* player = nullptr;
    LevelLoadCommand* levelLoadCommand = nullptr;
};

}  // namespace quillo
