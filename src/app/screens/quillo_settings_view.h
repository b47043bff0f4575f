#pragma once

#include "core/audio/mute_toggles.h"
#include "core/popups/popup_view.h"
#include "engine/routine/routine.h"

namespace quillo {

class PopupCommand;
class StatsManager;

/// The settings popup: sound, language, the Facebook connection, and the ways to reach the game's makers.
class QuilloSettingsView final : public PopupView {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    void OnFBConnectionPress();
    void OnLanguagePress();
    void OnRateUsClicked();
    void OnFeedBackClicked();
    void OnInfoClicked();

    /// Opens a mail whose subject says how far the player is.
    void OnSupportClicked();

    /// The answer given on the title screen stands: nothing in the game depends on it.
    void OnDataCollectClicked() {}

    /// Sets the indicator from the client's login state.
    void InitFBButton();

private:
    void onCreate() override;
    void onStart() override;

    void InitCallback();
    void OnFacebookLoginComplete();
    void SetStateUsLoggedIn(bool isLoggedIn);
    void LogoutFacebook();
    engine::Routine CheckForSuccussfulLogout();
    void RequestGameStateSync();
    /// Offers the data-collection button in the EU alone.
    void InitDataCollectionData();

    PopupCommand* popup = nullptr;
    Player* player = nullptr;
    StatsManager* statsManager = nullptr;

    engine::Event<> onStarted;
    MuteToggles sound;
    engine::Handle<engine::Node> RateUsButton;
    engine::Handle<engine::Node> DataCollectionBtn;
    // Connected, not connected, and connecting.
    engine::Handle<engine::Node> FBGreen;
    engine::Handle<engine::Node> FBRed;
    engine::Handle<engine::Node> FBYellow;
};

}  // namespace quillo
