#pragma once

#include <vector>

#include "core/popups/popup_view.h"

namespace quillo {

namespace engine {
class Image;
}

class PopupADCongratsCommand;
class PopupDismissCommand;

/// The daily sign-in reward. Its seven days follow each other for as long as the player comes back every day.
class DailyBonusDayView final : public PopupView {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    void OnClickGetReward() { GetSignInReward(false); }
    void OnClickGetRewardWithAD() { GetSignInReward(true); }

private:
    void onCreate() override;
    void GetSignInReward(bool withBuff);

    Player* player = nullptr;
    PopupDismissCommand* popupDismissCommand = nullptr;
    PopupADCongratsCommand* popupADCongratsCommand = nullptr;
};

/// One day of the sign-in popup: ticked off, today's, or greyed because it is still ahead.
class DailyBonusDayItemView final : public engine::View {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

private:
    void onStart() override;

    Player* player = nullptr;
    int Days = 1;
    std::vector<engine::Handle<engine::Image>> imgIcon;
    engine::Handle<engine::Node> imgSelect;
    engine::Handle<engine::Node> todayMark;
    Color GrayColor;
};

}  // namespace quillo
