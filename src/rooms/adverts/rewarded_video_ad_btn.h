#pragma once

#include <optional>
#include <string>

#include "engine/inject/view.h"

namespace quillo {

namespace engine {
class Button;
}

class Player;
class PopupADCongratsCommand;
class PopupDismissCommand;

/// A button that plays a video advert for a reward, and is greyed while there is none to play. Template fields:
/// `rewardType`, `btnVideo`, and `LEVEL_DETAIL`, the screen that grants the reward, if the button is not on it.
class RewardedVideoAdBtn final : public engine::View {
public:
    enum class RewardType {
        Start,  ///< extra moves at the start of the level
        Over,   ///< five more moves when they have run out
        Win,    ///< extra coins
        Lives,
        Sign,  ///< the sign-in reward, doubled
        Turntable,
        watchAd,  ///< gems, a few times a day
    };

    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    void OnClickVideo();
    void OnWatchVideo();

private:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    std::string watchKey() const;
    void Lock(bool locked);
    bool grantReward();
    bool grantDailyGems();

    template <class Screen, class... Arguments>
    bool grantThrough(void (Screen::*grant)(Arguments...), Arguments... arguments);

    Player* player = nullptr;
    PopupDismissCommand* popupDismissCommand = nullptr;
    PopupADCongratsCommand* popupADCongratsCommand = nullptr;

    RewardType rewardType = RewardType::Start;
    engine::Handle<engine::Button> btnVideo;
    engine::Handle<engine::Node> LEVEL_DETAIL;
    std::optional<bool> isLock;
};

}  // namespace quillo
