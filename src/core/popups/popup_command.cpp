/*
 * Builds popups from the templates named after their kinds and takes them off the top of the
 * shared stack again. A popup reaches the stack only after its template has loaded, its view has
 * passed the type check and init has run. Both commands need inject first.
 */
#include "core/popups/popup_command.h"

#include "core/player/player.h"
#include "core/popups/popup_stack.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/stage.h"

namespace quillo {

void PopupCommand::inject(engine::Injector& injector) {
    injector(player);
    injector(popups);
}

engine::Node* PopupCommand::GetPopupParent() {
    return engine::stage().findTagged("MainCanvas");
}

PopupView* PopupCommand::create(PopupType popupType, bool (*isWanted)(PopupView*)) {
    const std::string name(toString(popupType));
    engine::Node* node = nullptr;
    try {
        node = &engine::instantiate("prefab/popups/" + name, GetPopupParent());
    } catch (const engine::LoadError& error) {
        engine::log::error("[PopupCommand] cannot open {}: {}", name, error.what());
        return nullptr;
    }
    node->name = name;

    auto* popup = node->get<PopupView>();
    // The dynamic_cast behind this also fails for a null popup, so a root without any view ends
    // here too. Passing it is what makes the static_cast in Create valid.
    if (!isWanted(popup)) {
        engine::log::error("[PopupCommand] the template of {} lacks the view that was asked for", name);
        node->destroy();
        return nullptr;
    }
    popup->popupType = popupType;
    popup->init();
    popups->push(*popup);
    return popup;
}

void PopupDismissCommand::inject(engine::Injector& injector) {
    injector(popups);
}

void PopupDismissCommand::Execute(bool dismissAll) {
    while (PopupView* popup = popups->top()) {
        // Taking the popup off here makes the next top() return the one below it, so dismissing
        // all can reach the end.
        popups->remove(*popup);
        popup->Hide();
        if (!dismissAll) return;
    }
}

}  // namespace quillo
