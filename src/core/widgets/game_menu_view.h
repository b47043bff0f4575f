#pragma once

#include "core/audio/mute_toggles.h"
#include "engine/base/event.h"
#include "engine/inject/view.h"

namespace quillo {

namespace engine {
class Button;
}  // namespace engine

/// The menu that folds out of a settings button: two sound toggles and a Home button. A toggle that is on means muted.
class GameMenuView : public engine::View {
public:
    /// With no handler connected to it, Home quits the game.
    engine::Event<> onHome;

    void describe(engine::Fields& fields) override;

    void OnSettingsClicked() { SetVisible(!visible); }
    virtual void SetVisible(bool value);

    /// Enables or disables the settings button.
    void SetEnabled(bool value);

    void OnHomeButtonClicked();

protected:
    void onCreate() override;
    void onStart() override;

    /// Flies a button out to `anchor`, or back to it and out of sight. Either may be null.
    void SetButtonVisible(engine::Node* button, const engine::Node* anchor, bool show);

    engine::Handle<engine::Button> bSettings;
    MuteToggles sound;
    engine::Handle<engine::Node> bgmAnchor;
    engine::Handle<engine::Node> sfxAnchor;
    engine::Handle<engine::Node> gHome;
    engine::Handle<engine::Node> homeAnchor;
    engine::Handle<engine::Node> gShroud;
    bool visible = false;
};

}  // namespace quillo
