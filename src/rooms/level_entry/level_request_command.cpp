/*
 * Lets the player into a level only with at least one life left: the result then becomes SUCCEED,
 * and otherwise stays NONE while the life shop opens.
 */
#include "rooms/level_entry/level_request_command.h"

#include "core/player/player.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "engine/inject/container.h"

namespace quillo {

void LevelRequestCommand::inject(engine::Injector& injector) {
    LevelMapCommandAbstract::inject(injector);
    injector(player);
    injector(popupCommand);
}

void LevelRequestCommand::Execute() {
    // SetResult notifies on a change alone, so a second success in a row would go unannounced
    // without this.
    ResetResult();
    if (player->Lives() > 0) {
        SetResult(Result::SUCCEED);
    } else {
        popupCommand->Open(PopupType::LIFE_SHOP);
    }
}

}  // namespace quillo
