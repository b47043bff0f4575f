#pragma once

#include "rooms/level_entry/level_map_command_abstract.h"

namespace quillo {

class Player;
class PopupCommand;

/// Asks to play a level: succeeds if the player has a life, and opens the life shop if not.
class LevelRequestCommand final : public LevelMapCommandAbstract {
public:
    void inject(engine::Injector& injector) override;
    void Execute();

private:
    Player* player = nullptr;
    PopupCommand* popupCommand = nullptr;
};

}  // namespace quillo
