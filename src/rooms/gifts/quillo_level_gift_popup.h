/*
 * Declares a popup that keeps its own copy of a gift and switches between panels: Show activates
 * one of two for the gift's state, and opening the box brings in the reward panel. The gift must
 * be set first, because Show, and later the claim, read it from the member.
 */
#pragma once

#include "core/popups/popup_view.h"
#include "engine/routine/routine.h"
#include "rooms/model/reward.h"

namespace quillo {

namespace engine {
class Skeleton;
}

class QuilloRewardItem;
class QuilloTextLocalization;

/// Shows the level gift: shut until its level is reached, and then to be opened and claimed.
///
/// Handlers: `OnOpen`, `OnClaimReward`, `OnPlay`.
class QuilloLevelGiftPopup final : public PopupView {
public:
    // Seconds that one item is in the air, not counting the delay before it starts.
    static constexpr float FLIGHT_DURATION = 1;

    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    /// Comes before Show.
    void SetLevelReward(const LevelGift& gift) { levelGift = gift; }
    void Show(engine::Callback callback = {}) override;

    void OnOpen();
    void OnClaimReward();
    void OnPlay();

private:
    engine::Routine unpack();

    // Set by inject, which must run before Show reads the player's progress.
    Player* player = nullptr;
    LevelGift levelGift;

    engine::Handle<engine::Node> UnqualifiedGift;
    engine::Handle<engine::Node> QualifiedGift;
    engine::Handle<engine::Node> rewardPanel;
    engine::Handle<QuilloTextLocalization> objective;
    engine::Handle<engine::Skeleton> UnqualifiedBox;
    // Optional, like the other box; without it OnOpen does nothing.
    engine::Handle<engine::Skeleton> QualifiedBox;
    engine::Handle<engine::Node> BoxOpenButton;
    engine::Handle<engine::Node> RewardClaimButton;
    engine::Handle<engine::Node> RewardRaysCircle;
    engine::Handle<QuilloRewardItem> gem;
    engine::Handle<QuilloRewardItem> prebooster;
    engine::Handle<QuilloRewardItem> hammer;
    engine::Handle<QuilloRewardItem> brush;
};

}  // namespace quillo
