#include "rooms/level_entry/quillo_level_view.h"

#include "core/player/player.h"
#include "core/popups/popup_command.h"
#include "core/quillo_global.h"
#include "core/util/vosk_util.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/level/game_over_command.h"
#include "match/model_interface.h"
#include "platform/analytics.h"

namespace quillo {

void QuilloLevelView::inject(engine::Injector& injector) {
    injector(modelInterface);
    injector(popupCommand);
    injector(gameOverCommand);
    injector(player);
}

void QuilloLevelView::describe(engine::Fields& fields) {
    fields.required("levelText", levelText);
    fields.field("background", background);
    fields.handler("OnLevelRollbackButtonClicked", this, &QuilloLevelView::OnLevelRollbackButtonClicked);
}

void QuilloLevelView::onStart() {
    if (const engine::SpriteRef& capture = QuilloGlobal::current().RoomCapture)
        VoskUtil::SetSprite(background, capture);
    VoskUtil::ChangeText(levelText, player->LevelNumber);
    platform::analytics().setUserLevel(player->CurrentRoomNumber());
    platform::analytics().startLevel(std::to_string(player->LevelNumber));
}

void QuilloLevelView::onUpdate() {
    if (engine::input().keyPressed("Z")) {
        engine::log::info("Z");
        gameOverCommand->Execute(GameResult::WIN);
    }
    if (engine::input().keyPressed("R")) modelInterface->replayLevel();
}

void QuilloLevelView::OnLevelRollbackButtonClicked() {
    popupCommand->Open(PopupType::QUIT_LEVEL);
}

}  // namespace quillo
