/*
 * Offers extra moves, and settles the cost when the player gives up. The setters have to run
 * before onStart, which picks the goal list or leaves the room to the coupon warning. Playing on
 * and replaying go through the model, whereas OnClose takes the life itself and opens the retry
 * popup. Show and Hide also switch the gem meter, so it comes and goes with the popup.
 */
#include "match/popups/out_of_moves_view.h"

#include "board/level/level_config.h"
#include "core/player/player.h"
#include "core/player/timer_utils.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"
#include "match/hud/objective_abstract_view.h"
#include "match/model_interface.h"
#include "match/room_ports.h"

namespace quillo {

void OutOfMovesView::inject(engine::Injector& in) {
    PopupView::inject(in);
    in(popupCommand);
    in(modelInterface);
    in(player);
}

void OutOfMovesView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.field("txtPrice", txtPrice);
    fields.field("goalListView", goalListView);
    fields.field("LostCouponsMessage", LostCouponsMessage);
    fields.field("CouponAmount", CouponAmount);
    fields.handler("OnPlayOn", this, &OutOfMovesView::OnPlayOn);
    fields.handler("OnClose", this, &OutOfMovesView::OnClose);
    fields.handler("LevelReplay", this, &OutOfMovesView::LevelReplay);
}

void OutOfMovesView::SetPrice(int price) {
    VoskUtil::ChangeText(txtPrice, price);
}

void OutOfMovesView::SetBeans(int value) {
    coupons = value;
    VoskUtil::SetActive(LostCouponsMessage, value > 0);
    VoskUtil::ChangeText(CouponAmount, "X" + std::to_string(value));
}

void OutOfMovesView::Show(engine::Callback callback) {
    SetGemMeterVisible(true);
    PopupView::Show(std::move(callback));
}

void OutOfMovesView::Hide(engine::Callback callback) {
    SetGemMeterVisible(false);
    PopupView::Hide(std::move(callback));
}

void OutOfMovesView::OnPlayOn() {
    modelInterface->addMoves();
}

void OutOfMovesView::OnPlayOnAD() {
    modelInterface->addMovesForAD();
}

void OutOfMovesView::OnClose() {
    LevelConfig::current().Objective().ResetGoalProgress();
    const auto expiry = TimerUtils::GetTimerExpired(TimerUtils::INFINITE_LIFE_EXPIRED_PREF);
    // Lives are infinite only if an expiry is stored and still lies ahead; one that equals the
    // present moment already costs a life.
    const bool infiniteLives = expiry && *expiry > platform::now();
    if (!infiniteLives) player->DecreaseLife();
    // Closing first spares the next popup a veil over this one.
    Hide();
    if (auto* detail = dynamic_cast<LevelRetryPopup*>(popupCommand->Open(PopupType::LEVEL_DETAIL_MATCH))) {
        // Passes on the answer found before the life was taken, so that the popup agrees with the
        // charge even if the timer runs out in between.
        detail->SetInfiniteLife(infiniteLives);
    }
}

void OutOfMovesView::LevelReplay() {
    modelInterface->replayLevel();
}

void OutOfMovesView::onStart() {
    // The list and the coupon warning exclude each other: with 3 coupons the list is hidden, with
    // 0 it is shown and filled from the goals given to SetLevelObjective.
    VoskUtil::SetActive(goalListView, coupons <= 0);
    if (coupons <= 0 && goalListView && ObjectiveAbstractView::current) {
        ObjectiveAbstractView::current->BuildGoalsList(*goalListView, levelObjectiveData.goals);
    }
}

}  // namespace quillo
