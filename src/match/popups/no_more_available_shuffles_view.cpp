/*
 * Closes on either button and moves on to the level-detail popup. OnOkay hides this popup and
 * OnClose cancels it; both do so before offerRetry opens the next one and tells it to show no lost
 * life.
 */
#include "match/popups/no_more_available_shuffles_view.h"

#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "match/room_ports.h"

namespace quillo {
namespace {

void offerRetry(PopupCommand& popupCommand) {
    // No life was lost, so the popup must not show one.
    if (auto* detail = dynamic_cast<LevelRetryPopup*>(popupCommand.Open(PopupType::LEVEL_DETAIL_MATCH))) {
        // Reached only if the opened popup is a LevelRetryPopup; for any other kind, or for null,
        // the cast gives null.
        detail->SetInfiniteLife(true);
    }
}

}  // namespace

void NoMoreAvailableShufflesView::inject(engine::Injector& in) {
    PopupView::inject(in);
    in(popupCommand);
}

void NoMoreAvailableShufflesView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.handler("OnOkay", this, &NoMoreAvailableShufflesView::OnOkay);
    fields.handler("OnClose", this, &NoMoreAvailableShufflesView::OnClose);
}

void NoMoreAvailableShufflesView::OnOkay() {
    Hide();
    offerRetry(*popupCommand);
}

void NoMoreAvailableShufflesView::OnClose() {
    OnCancel();
    offerRetry(*popupCommand);
}

}  // namespace quillo
