#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/routine/routine.h"

namespace quillo {

namespace engine {
class Injector;
}

class Player;
class StatsManager;

/// Collects the gems that the refund server owes the player.
class RefoundManager {
public:
    void inject(engine::Injector& injector);

    /// Calls `callback` whether or not anything was owed, and `failedCallback` for no reply or an error status. An
    /// amount that is no number calls neither.
    engine::Routine checkRefunds(engine::Callback callback = {}, engine::Callback failedCallback = {});

    /// Tells the server that the gems were credited, and does not wait.
    void DeleteRefunds();

private:
    bool applyRefund(std::string_view reply);

    Player* player = nullptr;
    StatsManager* statsManager = nullptr;
};

}  // namespace quillo
