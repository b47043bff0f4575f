/*
 * Reads the stored expiry of infinite lives and takes a life when there is none or its timer is no
 * longer active.
 */
#include "match/level/level_escape_command.h"

#include "core/player/player.h"
#include "core/player/timer_utils.h"
#include "engine/inject/container.h"

namespace quillo {

void LevelEscapeCommand::inject(engine::Injector& injector) {
    injector(player);
}

void LevelEscapeCommand::Execute() {
    const auto expiry = TimerUtils::GetTimerExpired(TimerUtils::INFINITE_LIFE_EXPIRED_PREF);
    // The empty case is tested first, so `*expiry` is never read without a value.
    if (!expiry || !TimerUtils::getTimerIsActive(*expiry, TimerUtils::INFINITE_LIFE_EXPIRED_PREF)) {
        player->DecreaseLife();
    }
}

}  // namespace quillo
