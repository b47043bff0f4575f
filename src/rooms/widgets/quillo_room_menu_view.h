#pragma once

#include "core/widgets/game_menu_view.h"

namespace quillo {

namespace engine {
class Label;
}

class PopupCommand;

/// The room's fold-out menu, which adds the version, a rate-us button and a language button.
/// Handlers: `OnLang`, `OnRateUs`.
class QuilloRoomMenuView final : public GameMenuView {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    void SetVisible(bool value) override;
    void OnLang();

private:
    void onStart() override;

    PopupCommand* popup = nullptr;
    engine::Handle<engine::Label> versionText;
    engine::Handle<engine::Node> RateUsButton;
    engine::Handle<engine::Node> LangButton;
};

}  // namespace quillo
