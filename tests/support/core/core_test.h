#pragma once

#include <memory>

#include "core/components.h"
#include "core/player/player.h"
#include "core/player/player_subjects.h"
#include "core/services/stats_manager.h"
#include "engine/inject/container.h"
#include "support/platform/platform_test.h"

namespace quillo {

/// A running platform that knows the core's components.
class CoreTest : public PlatformTest {
protected:
    CoreTest() { registerCoreComponents(engine::perRun<engine::ComponentRegistry>()); }
};

/// Binds the player and all that it asks for.
inline void bindPlayer(engine::Container& container) {
    container.bind<Player>().asSingleton();
    container.bind<PlayerGems>().asSingleton();
    container.bind<PlayerBalances>().asSingleton();
    container.bind<PlayerLife>().asSingleton();
    container.bind<PlayerLifeTimer>().asSingleton();
    container.bind<PlayerBoosterAsset>().asSingleton();
    container.bind<StatsManager>().asSingleton();
}

}  // namespace quillo
