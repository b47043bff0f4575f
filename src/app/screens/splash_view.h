#pragma once

#include <vector>

#include "core/audio/mute_toggles.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/inject/view.h"
#include "engine/tween/ease.h"

namespace quillo {

namespace engine {
class Button;
}

/// The title screen. Play appears once the terms are accepted and, in the EU, the data-collection prompt is answered.
class SplashView final : public engine::View {
public:
    void describe(engine::Fields& fields) override;

    /// The consent gate.
    void CheckGDPR();
    void inidSoundButtons() { sound.refresh(); }

    void OnPrivacyAndTermUseAcceptClick();
    void AcceptDataCollecting() { answerDataCollecting(true); }
    void DeclineDataCollecting() { answerDataCollecting(false); }
    void OnPrivacyClicked() { showDocument(privacyPolicy); }
    void OnTermUseClicked() { showDocument(termsOfUse); }
    void OnDocumentClosed() { showDocument(nullptr); }
    void OnPlayButtonClick();
    void OnSettingsClicked();

    /// Returns whether the button was shown before.
    bool SetPlayActive(bool value);

private:
    void onCreate() override;
    void onStart() override { onShown(); }

    void InitGDPR();
    /// Like the root's activation, but says so when the client cannot start.
    static void initFB();
    void answerDataCollecting(bool accepted);
    void showDocument(const engine::Node* document);
    void ShowSettings();
    void HideSettings();
    static void AnimateButton(engine::Node& gButton, Vec2 anchoredPos, Ease easeType, engine::Callback callback = {});

    engine::Event<> onShown;
    engine::Handle<engine::Button> playButton;
    engine::Handle<engine::Node> privacyAndTermUseAccept;
    engine::Handle<engine::Node> privacyPolicy;
    engine::Handle<engine::Node> termsOfUse;
    engine::Handle<engine::Node> gdprPopup;
    /// Switched on only outside the EU.
    std::vector<engine::Handle<engine::Node>> analyticsObjects;
    MuteToggles sound;
    bool isVisible = false;  ///< the sound toggles
};

}  // namespace quillo
