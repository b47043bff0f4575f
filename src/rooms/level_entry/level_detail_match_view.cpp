/*
 * Adapts the level details to a retry: cancelling rolls the level back through the match model,
 * and a mark for the lost life can be hidden.
 */
#include "rooms/level_entry/level_detail_match_view.h"

#include "core/loading/loading_view.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "match/model_interface.h"

namespace quillo {

void LevelDetailMatchView::inject(engine::Injector& injector) {
    LevelDetailView::inject(injector);
    injector(modelInterface);
}

void LevelDetailMatchView::describe(engine::Fields& fields) {
    LevelDetailView::describe(fields);
    fields.field("LifeReduction", LifeReduction);
}

void LevelDetailMatchView::OnCancel() {
    LoadingView::SetVisible(true);
    // The rollback is handed to Hide as its callback, with the loading view already up.
    Hide([this] { RollbackLevel(); });
}

void LevelDetailMatchView::RollbackLevel() {
    modelInterface->rollbackLevel();
}

// The flag is inverted: infinite lives hide the mark.
void LevelDetailMatchView::SetInfiniteLife(bool value) {
    VoskUtil::SetActive(LifeReduction, !value);
}

}  // namespace quillo
