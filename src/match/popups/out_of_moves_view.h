#pragma once

#include "board/goals/goal_data.h"
#include "core/popups/popup_view.h"

namespace quillo {

namespace engine {
class Label;
}

class GoalListView;
class ModelInterface;
class PopupCommand;

/// Offers more moves, and shows what is still missing or the coupons that giving up would lose.
class OutOfMovesView final : public PopupView {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;

    void SetPrice(int price);
    void SetLevelObjective(LevelObjectiveData objective) { levelObjectiveData = std::move(objective); }
    void SetBeans(int value);

    void Show(engine::Callback callback = {}) override;
    void Hide(engine::Callback callback = {}) override;

    void OnPlayOn();
    /// For the advert button, once its advert has paid out.
    void OnPlayOnAD();
    /// Gives up, which costs a life.
    void OnClose();
    void LevelReplay();

private:
    void onStart() override;

    PopupCommand* popupCommand = nullptr;
    ModelInterface* modelInterface = nullptr;
    Player* player = nullptr;

    engine::Handle<engine::Label> txtPrice;
    engine::Handle<GoalListView> goalListView;
    engine::Handle<engine::Node> LostCouponsMessage;
    engine::Handle<engine::Label> CouponAmount;

    LevelObjectiveData levelObjectiveData;
    int coupons = 0;
};

}  // namespace quillo
