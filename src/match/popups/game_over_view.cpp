/*
 * Ends a level in one of two ways: a retry only hides the popup, while a cancel first asks the
 * model for the room and then closes with the caller's callback.
 */
#include "match/popups/game_over_view.h"

#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "match/model_interface.h"

namespace quillo {

void GameOverView::inject(engine::Injector& in) {
    PopupView::inject(in);
    in(modelInterface);
}

void GameOverView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.handler("OnRetry", this, &GameOverView::OnRetry);
}

void GameOverView::OnCancel(engine::Callback callback) {
    modelInterface->rollbackLevel();
    PopupView::OnCancel(std::move(callback));
}

}  // namespace quillo
