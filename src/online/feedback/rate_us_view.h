#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/popups/popup_view.h"

namespace quillo {

class QuilloTextLocalization;
class RoomScene;
class StatsManager;

/// Asks the player to rate the game, and pays for it exactly once: a second after the tap, or when it closes sooner.
class RateUsView final : public PopupView {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;
    void Hide(engine::Callback callback = {}) override;

    void OnRateUs();

    /// An index, drawn with these weights.
    static int ProbabilityRandomRumber(std::span<const int> weights);

private:
    enum class Stage { Asking, RewardDue, Paid };

    void onCreate() override;
    void onDestroy() override;
    void ShowWord();
    void payIfDue();

    StatsManager* statsManager = nullptr;
    RoomScene* roomScene = nullptr;
    engine::Handle<QuilloTextLocalization> description;
    engine::Handle<QuilloTextLocalization> closeBtn;
    engine::Handle<engine::Node> Girl;
    engine::Handle<engine::Node> Stars;
    engine::Handle<engine::Node> yesBtnObj;
    std::vector<std::string> reviewsList{
        "Hi! How did the room decoration go?Come quickly to score, earn gems",
        "Did you have fun?Every comment you make inspires us to move forward",
        "What did you think of our experience?Your comments will be greatly appreciated",
        "Write a 5-star review to get free gems",
    };
    int randomRate = 0;
    Stage stage = Stage::Asking;
};

}  // namespace quillo
