/*
 * Extends the stored timer, closes the offer and fills the lives before the room, if there is one,
 * is told to check, because its checks read that state.
 */
#include "rooms/rewards/infinite_life.h"

#include "core/player/player.h"
#include "core/player/timer_utils.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

void grantInfiniteLife(Player& player, int minutes) {
    TimerUtils::AddTimeToTimer(minutes, TimerUtils::INFINITE_LIFE_EXPIRED_PREF);
    Player::SetSPStatus(1);
    player.AddLife(Player::kMaxLives);
    if (QuilloRoomRoot* room = QuilloRoomRoot::instance) {
        room->CheckInfiniteLifeEx();
        room->CheckAndShowSP();
    }
}

}  // namespace quillo
