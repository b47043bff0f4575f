#pragma once

#include "rooms/level_entry/room_coroutine_abstract.h"

namespace quillo {

class LoadSelfDataFromServerCommand;

/// Asks for the player's own server data, one frame into each room scene.
class StartCommand final : public RoomCoroutineAbstract {
public:
    void inject(engine::Injector& injector) override;
    void Execute() { StartCoroutine(loadNextFrame()); }

private:
    engine::Routine loadNextFrame();

    LoadSelfDataFromServerCommand* loadSelfDataFromServerCommand = nullptr;
};

}  // namespace quillo
