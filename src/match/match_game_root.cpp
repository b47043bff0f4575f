/*
 * Loads the match scene, scales the board's node when it starts, and opens the quit popup from the
 * settings menu.
 */
#include "match/match_game_root.h"

#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/quillo_const.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/scene/stage.h"

namespace quillo {

void MatchGameRoot::LoadScene() {
    engine::stage().loadScene(SCENE);
}

void MatchGameRoot::describe(engine::Fields& fields) {
    ContextView::describe(fields);
    fields.required("gGrid", gGrid);
    // Templates refer to the handler by this string, so the two must change together.
    fields.handler("OnSettingsMenuHome", this, &MatchGameRoot::OnSettingsMenuHome);
}

void MatchGameRoot::inject(engine::Injector& in) {
    ContextView::inject(in);
    in(popup);
}

void MatchGameRoot::onStart() {
    gGrid->setLocalScale(QuilloConst::GRID_SCALE());
}

void MatchGameRoot::OnSettingsMenuHome() {
    popup->Open(PopupType::QUIT_LEVEL);
}

}  // namespace quillo
