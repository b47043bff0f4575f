/*
 * Extends the base menu with three extras, calling the base's version in each override so that its
 * own parts keep working. The extras are optional fields.
 */
#include "rooms/widgets/quillo_room_menu_view.h"

#include "core/game_version.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"
#include "online/feedback/quillo_rate_us_util.h"

namespace quillo {

void QuilloRoomMenuView::inject(engine::Injector& injector) {
    GameMenuView::inject(injector);
    // OnLang uses this pointer unchecked, so injection has to come before the first tap.
    injector(popup);
}

void QuilloRoomMenuView::describe(engine::Fields& fields) {
    GameMenuView::describe(fields);
    fields.field("versionText", versionText);
    fields.field("RateUsButton", RateUsButton);
    fields.field("LangButton", LangButton);
    fields.handler("OnLang", this, &QuilloRoomMenuView::OnLang);
    // Needs a lambda, because OpenAndroidReview returns a routine that does nothing for the menu
    // until startRoutine takes it.
    fields.handler("OnRateUs", [this] { engine::startRoutine(*this, QuilloRateUsUtil::OpenAndroidReview()); });
}

void QuilloRoomMenuView::onStart() {
    GameMenuView::onStart();
    VoskUtil::ChangeText(versionText, kGameVersion);
}

void QuilloRoomMenuView::SetVisible(bool value) {
    // The base has no handles to these three, so they are switched here to fold with it.
    VoskUtil::SetActive(versionText, value);
    VoskUtil::SetActive(RateUsButton, value);
    VoskUtil::SetActive(LangButton, value);
    GameMenuView::SetVisible(value);
}

void QuilloRoomMenuView::OnLang() {
    popup->Open(PopupType::DRAVIK_LANG_SELECT);
}

}  // namespace quillo
