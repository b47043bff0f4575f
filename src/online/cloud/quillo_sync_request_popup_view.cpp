/*
 * Asks the player to choose between the device's progress and a stored cloud state. `Offer` opens
 * the popup, fills the four labels and attaches what each answer does. Loading goes through
 * `QuilloFirebase`, while cancelling changes no progress.
 */
#include "online/cloud/quillo_sync_request_popup_view.h"

#include "core/player/player.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"
#include "online/cloud/quillo_firebase.h"

namespace quillo {

void QuilloSyncRequestPopupView::Offer(PopupCommand& popupCommand, const Player& player, const CloudGameState& stored) {
    auto* popup = popupCommand.Open<QuilloSyncRequestPopupView>(PopupType::DRAVIK_SYNC_REQUEST);
    // Without a popup nobody can answer, so background sync stays as it was.
    if (!popup) return;
    popup->SetCurrentLevel(player.LastPlayedLevelNumber);
    popup->SetCurrentCoinsAmount(player.Coins());
    popup->SetLoadingLevel(stored.level);
    popup->SetLoadingCoinsAmount(stored.coinsAmount);
    popup->SetOnCancel([] { QuilloFirebase::BackgroudSyncIsEnabled() = true; });
    // `stored` is captured by value because the answer comes after `Offer` has returned and the
    // caller's state may be gone.
    popup->SetOnLoad([stored] {
        // The state is applied before background sync is switched on. `RestartRoom` is passed as
        // the callback for when the rooms have been restored.
        if (auto* cloud = QuilloFirebase::Instance()) cloud->LoadGameState(stored, QuilloFirebase::RestartRoom);
        QuilloFirebase::BackgroudSyncIsEnabled() = true;
    });
}

// The setters use the labels without a check, so all four are required here. `OnLoad` is bound by
// name for the popup's button data.
void QuilloSyncRequestPopupView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("currentLevel", currentLevel);
    fields.required("currentCoins", currentCoins);
    fields.required("loadingLevel", loadingLevel);
    fields.required("loadingCoins", loadingCoins);
    fields.handler("OnLoad", this, &QuilloSyncRequestPopupView::OnLoad);
}

void QuilloSyncRequestPopupView::SetCurrentLevel(int level) {
    currentLevel->setText(std::to_string(level));
}

void QuilloSyncRequestPopupView::SetCurrentCoinsAmount(int coins) {
    currentCoins->setText(std::to_string(coins));
}

void QuilloSyncRequestPopupView::SetLoadingLevel(int level) {
    loadingLevel->setText(std::to_string(level));
}

void QuilloSyncRequestPopupView::SetLoadingCoinsAmount(int coins) {
    loadingCoins->setText(std::to_string(coins));
}

}  // namespace quillo
