#pragma once

#include "core/popups/popup_view.h"

namespace quillo {

namespace engine {
class Label;
}

class PopupCommand;
struct CloudGameState;

/// Shows the device's progress beside the cloud's, and lets the player take the latter. Cancelling keeps the former.
class QuilloSyncRequestPopupView final : public PopupView {
public:
    /// Opens the popup for a state found in the cloud. Either answer switches background sync on.
    static void Offer(PopupCommand& popupCommand, const Player& player, const CloudGameState& stored);

    void describe(engine::Fields& fields) override;

    void SetCurrentLevel(int level);
    void SetCurrentCoinsAmount(int coins);
    void SetLoadingLevel(int level);
    void SetLoadingCoinsAmount(int coins);

    /// Runs once the popup has gone, if the player chose the cloud's progress.
    void SetOnLoad(engine::Callback callback) { callbackOnLoad = std::move(callback); }
    void OnLoad() { Hide(callbackOnLoad); }

private:
    engine::Handle<engine::Label> currentLevel;
    engine::Handle<engine::Label> currentCoins;
    engine::Handle<engine::Label> loadingLevel;
    engine::Handle<engine::Label> loadingCoins;
    engine::Callback callbackOnLoad;
};

}  // namespace quillo
