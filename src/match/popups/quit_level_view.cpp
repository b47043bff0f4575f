/*
 * Leaves a level in a fixed order: the loading screen comes up, the escape command runs, the popup
 * is raised in the sorting order, and the cancel comes last with a callback that loads the room.
 * Resuming just hides the popup.
 */
#include "match/popups/quit_level_view.h"

#include "core/loading/loading_view.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "match/level/level_escape_command.h"
#include "match/model_interface.h"

namespace quillo {

void QuitLevelView::inject(engine::Injector& in) {
    PopupView::inject(in);
    in(modelInterface);
    in(levelEscapeCommand);
}

void QuitLevelView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.handler("OnResume", this, &QuitLevelView::OnResume);
    fields.handler("OnQuit", this, &QuitLevelView::OnQuit);
}

void QuitLevelView::OnQuit() {
    constexpr int kAboveTheLevel = 6;
    LoadingView::SetVisible(true);
    levelEscapeCommand->Execute();
    node().setSortingOrder(kAboveTheLevel);
    OnCancel([model = modelInterface] { model->rollbackLevel(); });
}

}  // namespace quillo
