#pragma once

#include "rooms/level_entry/room_coroutine_abstract.h"

namespace quillo {

class FacebookManager;
class Player;
class PlayerGems;
class PlayerLifeTimer;
class TutorialSubject;

/// Follows the start of the room scene: gives its meters fresh values, and fetches the requests of friends.
class NextActionCommand final : public RoomCoroutineAbstract {
public:
    void inject(engine::Injector& injector) override;
    void Execute();

private:
    Player* player = nullptr;
    PlayerLifeTimer* playerLifeTimer = nullptr;
    PlayerGems* playerGems = nullptr;
    FacebookManager* facebookManager = nullptr;
    /// Held for the tutorials of the room, which announce nothing yet.
    TutorialSubject* tutorialSubject = nullptr;
};

}  // namespace quillo
