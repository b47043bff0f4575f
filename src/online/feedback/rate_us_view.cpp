/*
 * Shows a randomly drawn prompt and pays a reward after the player agrees to rate. The stage moves
 * from `Asking` to `RewardDue` on the tap and to `Paid` on payment. `ShowWord`, `Hide` and
 * `onDestroy` all call `payIfDue`; the first to find the reward due pays it, and the later ones do
 * nothing.
 */
#include "online/feedback/rate_us_view.h"

#include <numeric>

#include "core/localization/quillo_text_localization.h"
#include "core/services/stats_manager.h"
#include "engine/base/random.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "online/feedback/quillo_rate_us_util.h"
#include "online/room_scene.h"

namespace quillo {
namespace {

constexpr int kPromptWeight = 25;
constexpr float kRewardDelay = 1;

}  // namespace

void RateUsView::inject(engine::Injector& injector) {
    PopupView::inject(injector);
    injector(statsManager);
    injector(roomScene);
}

void RateUsView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("description", description);
    fields.required("closeBtn", closeBtn);
    fields.required("Girl", Girl);
    fields.required("Stars", Stars);
    fields.required("yesBtnObj", yesBtnObj);
    // The list is optional, and the prompts in the header stand if it is absent. An empty one is
    // refused because `onCreate` indexes into it.
    if (const auto prompts = fields.take("reviewsList")) {
        prompts->read(reviewsList);
        if (reviewsList.empty()) prompts->fail("expected at least one prompt");
    }
    fields.handler("OnRateUs", this, &RateUsView::OnRateUs);
}

void RateUsView::onCreate() {
    // Equal weights make each prompt equally likely. The index is kept because `OnRateUs` logs
    // which prompt was shown.
    randomRate = ProbabilityRandomRumber(std::vector(reviewsList.size(), kPromptWeight));
    description->SetText(reviewsList[randomRate]);
}

int RateUsView::ProbabilityRandomRumber(std::span<const int> weights) {
    // The draw is reduced by each weight until it falls below zero. With four weights of 25, a
    // draw of 60 goes to 35, 10 and then -15, which gives index 2.
    int draw = engine::presentationRandom().range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (int index = 0; index < std::ssize(weights); ++index) {
        draw -= weights[index];
        if (draw < 0) return index;
    }
    return 0;
}

void RateUsView::OnRateUs() {
    // A second tap finds a later stage and is ignored, so it cannot start another review or
    // reward.
    if (stage != Stage::Asking || !roomScene->isOpen()) return;
    // Set before the delay starts, so that closing the popup within that second still pays.
    // Payment does not depend on how the review ends.
    stage = Stage::RewardDue;
    statsManager->logRate(randomRate);
    engine::startRoutine(*this, QuilloRateUsUtil::OpenAndroidReview());
    roomScene->setRated();
    engine::after(*this, kRewardDelay, [this] { ShowWord(); });
}

void RateUsView::ShowWord() {
    payIfDue();
    Girl->setActive(false);
    Stars->setActive(true);
    yesBtnObj->setActive(false);
    closeBtn->SetText("Okay");
}

void RateUsView::Hide(engine::Callback callback) {
    payIfDue();
    PopupView::Hide(std::move(callback));
}

void RateUsView::onDestroy() {
    // Covers a popup that is destroyed without `Hide` having been called.
    payIfDue();
    PopupView::onDestroy();
}

void RateUsView::payIfDue() {
    // If the room scene is not open the stage stays at `RewardDue`, so a later call can still pay.
    if (stage != Stage::RewardDue || !roomScene->isOpen()) return;
    stage = Stage::Paid;
    roomScene->addRateReward();
}

}  // namespace quillo
