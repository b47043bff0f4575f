#include "rooms/level_entry/quillo_level_view.h"

#include "core/player/player.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/quillo_global.h"
#include "core/util/vosk_util.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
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
    fields.field("word", word);
    fields.field("background", background);
    fields.handler("OnLevelRollbackButtonClicked", this, &QuilloLevelView::OnLevelRollbackButtonClicked);
}

void QuilloLevelView::onStart() {
    if (const engine::SpriteRef& capture = QuilloGlobal::current().RoomCapture)
        VoskUtil::SetSprite(background, capture);
    VoskUtil::ChangeText(levelText, player->LevelNumber);
    CentreHeading();
    platform::analytics().setUserLevel(player->CurrentRoomNumber());
    platform::analytics().startLevel(std::to_string(player->LevelNumber));
}

/// The word ends at the right of its box and the number starts at the left of its own, so a short number or a long word
/// would leave the pair off to one side: both move until the texts together sit in the middle of the header.
void QuilloLevelView::CentreHeading() {
    if (!word || !levelText) return;
    engine::Node& wordNode = word->node();
    engine::Node& numberNode = levelText->node();
    if (wordNode.parent() != numberNode.parent() || !wordNode.parent()) return;
    const float left = wordNode.localPosition().x + wordNode.rect().max.x - word->layout().size.x;
    const float right = numberNode.localPosition().x + numberNode.rect().min.x + levelText->layout().size.x;
    const engine::Rect header = wordNode.parent()->rect();
    const engine::Vec2 shift((header.min.x + header.max.x - left - right) / 2, 0);
    wordNode.setLocalPosition(wordNode.localPosition() + shift);
    numberNode.setLocalPosition(numberNode.localPosition() + shift);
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
