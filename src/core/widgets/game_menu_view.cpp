/*
 * Folds a menu out of the settings button and back in. The buttons start stacked on it; SetVisible
 * records the state, sends them to their anchors or back, and leaves them usable only while the
 * menu is open.
 */
#include "core/widgets/game_menu_view.h"

#include "core/util/vosk_util.h"
#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"

namespace quillo {

void GameMenuView::describe(engine::Fields& fields) {
    sound.describe(fields);
    fields.required("bSettings", bSettings);
    fields.required("bgmAnchor", bgmAnchor);
    fields.required("sfxAnchor", sfxAnchor);
    fields.field("gHome", gHome);
    fields.field("homeAnchor", homeAnchor);
    fields.field("gShroud", gShroud);
    fields.field("onHome", onHome);
    fields.handler("OnSettingsClicked", this, &GameMenuView::OnSettingsClicked);
    fields.handler("OnHomeButtonClicked", this, &GameMenuView::OnHomeButtonClicked);
}

void GameMenuView::onCreate() {
    // gHome is an optional field, hence the null test.
    for (engine::Node* button : {&sound.toggleBGM->node(), &sound.toggleSFX->node(), gHome.get()}) {
        if (button) button->setWorldPosition(bSettings->node().worldPosition());
    }
}

void GameMenuView::onStart() {
    sound.refresh();
}

void GameMenuView::SetVisible(bool value) {
    visible = value;
    if (value) sound.refresh();  // the settings popup may have changed them
    VoskUtil::SetActive(gShroud, value);
    // When closing, all buttons share the settings button as their destination.
    const engine::Node* folded = &bSettings->node();
    SetButtonVisible(&sound.toggleBGM->node(), value ? bgmAnchor.get() : folded, value);
    SetButtonVisible(&sound.toggleSFX->node(), value ? sfxAnchor.get() : folded, value);
    SetButtonVisible(gHome, value ? homeAnchor.get() : folded, value);
}

void GameMenuView::SetButtonVisible(engine::Node* button, const engine::Node* anchor, bool show) {
    constexpr float kFoldDuration = 0.25f;
    if (!button || !anchor) return;
    // A fold still in flight would otherwise run on and deactivate the button after the menu has
    // reopened.
    tween::kill(*button);
    // Activated before the flight so that it is seen on the way out; when folding, deactivation
    // waits for onComplete.
    if (show) button->setActive(true);
    // Switched off at once when folding, so the button cannot be used on its way back.
    if (auto* control = button->get<engine::Control>()) control->interactable = show;
    tween::move(*button, anchor->worldPosition(), kFoldDuration)
        .ease(show ? Ease::OutBack : Ease::InBack)
        .onComplete([button, show] { button->setActive(show); });
}

void GameMenuView::SetEnabled(bool value) {
    if (bSettings) bSettings->interactable = value;
}

void GameMenuView::OnHomeButtonClicked() {
    // The menu starts to close before any listener runs.
    SetVisible(false);
    if (onHome.listenerNames().empty()) {
        engine::Engine::current().quitRequested = true;
    } else {
        onHome();
    }
}

}  // namespace quillo
