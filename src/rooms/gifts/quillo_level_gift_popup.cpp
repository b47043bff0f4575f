/*
 * Runs a level gift from its shut box to the claim. Show compares the player's progress with the
 * gift's level, picks the matching panel and fills in the reward amounts. OnOpen plays the box
 * animation and starts unpack, which throws the rewards out of the box and then offers the claim
 * button. Claiming and playing both close the popup and pass the work on to the room root, if
 * there is one.
 */
#include "rooms/gifts/quillo_level_gift_popup.h"

#include <algorithm>

#include "core/localization/quillo_text_localization.h"
#include "core/player/player.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/scene/canvas.h"
#include "engine/skeleton/skeleton.h"
#include "rooms/gifts/quillo_reward_item.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

namespace {

constexpr const char* kOpenAnimation = "open";

// Turns from 0 to 5 degrees in 4 s, to -5 in 8 s and back to 0 in 4 s. The middle turn covers
// twice the angle in twice the time, which keeps the speed even, and ending at 0 lets the 16 s
// loop repeat without a jump.
void wobble(engine::Skeleton* box) {
    constexpr float kDegrees = 5;
    constexpr float kSeconds = 4;
    if (!box) return;
    const auto turn = [&](float to, float seconds) {
        return tween::rotate(box->node(), to, seconds).ease(engine::Ease::Linear);
    };
    tween::sequence(*box)
        .append(turn(kDegrees, kSeconds))
        .append(turn(-kDegrees, 2 * kSeconds))
        .append(turn(0, kSeconds))
        .loops(engine::kForever);
}

/// Throws the item in a high arc from `start` to where it stands now. The arc is as high as the screen lets the item
/// stay in sight.
void FlyRewardItem(engine::Node& item, Vec2 start, float delay) {
    // Divided because the positions below are in world units, while the 1300 is in canvas units.
    constexpr float kHeight = 1300 / engine::kCanvasUnitsPerWorldUnit;
    constexpr float kSeconds = QuilloLevelGiftPopup::FLIGHT_DURATION;
    constexpr auto kEase = engine::Ease::OutSine;
    if (!item.activeInHierarchy()) return;
    // Must be read before the item is moved to `start`, or its destination would be lost.
    const Vec2 end = item.worldPosition();
    // The parent's scale is used, as unpack has set the item's own to 0 by now.
    const float scale = item.parent() ? item.parent()->worldScale().y : 1;
    // Keeps half the item's height below the top of the view: with the top at 5 and an item 1 unit
    // tall, the peak is at most 4.5.
    const float highest = engine::camera().view().max.y - item.size().y * scale / 2;
    const Vec2 peak(end.x + (start.x - end.x) / 2, std::min(start.y + kHeight, highest));
    item.setWorldPosition(start);
    tween::scale(item, 1, kSeconds).ease(kEase).delay(delay);
    tween::path(item, {peak, end}, kSeconds, tween::Path::CatmullRom).ease(kEase).delay(delay);
}

}  // namespace

void QuilloLevelGiftPopup::inject(engine::Injector& injector) {
    PopupView::inject(injector);
    injector(player);
}

void QuilloLevelGiftPopup::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("UnqualifiedGift", UnqualifiedGift);
    fields.required("QualifiedGift", QualifiedGift);
    fields.required("Reward", rewardPanel);
    fields.required("objective", objective);
    fields.field("UnqualifiedBox", UnqualifiedBox);
    fields.field("QualifiedBox", QualifiedBox);
    fields.required("BoxOpenButton", BoxOpenButton);
    fields.required("RewardClaimButton", RewardClaimButton);
    fields.required("RewardRaysCircle", RewardRaysCircle);
    fields.required("gem", gem);
    fields.required("prebooster", prebooster);
    fields.required("hammer", hammer);
    fields.required("brush", brush);
    fields.handler("OnOpen", this, &QuilloLevelGiftPopup::OnOpen);
    fields.handler("OnClaimReward", this, &QuilloLevelGiftPopup::OnClaimReward);
    fields.handler("OnPlay", this, &QuilloLevelGiftPopup::OnPlay);
}

void QuilloLevelGiftPopup::Show(engine::Callback callback) {
    // Equality counts: a gift for level 20 can be opened once the last played level is 20.
    const bool qualified = player->LastPlayedLevelNumber >= levelGift.targetLevel;
    UnqualifiedGift->setActive(!qualified);
    QualifiedGift->setActive(qualified);
    rewardPanel->setActive(false);
    objective->SetText("Reach level {0} to open gift!", levelGift.targetLevel);
    wobble(UnqualifiedBox);
    wobble(QualifiedBox);
    gem->SetAmount(levelGift.reward.gemAmount);
    prebooster->SetAmount(levelGift.reward.preboosterAmount);
    hammer->SetAmount(levelGift.reward.hammerAmount);
    brush->SetAmount(levelGift.reward.brushAmount);
    // Comes last, so that the panels and amounts are already set when the popup appears.
    PopupView::Show(std::move(callback));
}

void QuilloLevelGiftPopup::OnOpen() {
    if (!QualifiedBox) return;
    BoxOpenButton->setActive(false);
    if (!QualifiedBox->hasAnimation(kOpenAnimation)) return;
    // The shut box stays in view until its animation ends, while unpack is already running. The
    // rays that unpack hides at its start are shown here.
    QualifiedBox->play(kOpenAnimation)->completed.subscribe(*this, [this] {
        QualifiedGift->setActive(false);
        RewardRaysCircle->setActive(true);
    });
    engine::startRoutine(*this, unpack());
}

engine::Routine QuilloLevelGiftPopup::unpack() {
    constexpr float kFirstFlightDelay = 1.5f;
    constexpr float kFlightInterval = 0.15f;
    constexpr float kClaimDelay = 2.5f;
    RewardRaysCircle->setActive(false);
    RewardClaimButton->setActive(false);
    rewardPanel->setActive(true);

    const std::vector<QuilloRewardItem*> items = rewardPanel->getAllInChildren<QuilloRewardItem>();
    if (items.empty()) co_return;
    std::vector<engine::Node*> flyers;
    for (const QuilloRewardItem* item : items) {
        // The first child is what flies, so an item without one, or with an inactive one, is
        // passed over.
        if (item->node().childCount() == 0 || !item->node().child(0).activeSelf()) continue;
        flyers.push_back(&item->node().child(0));
        // Scaled to nothing rather than deactivated, because FlyRewardItem skips inactive nodes
        // and needs the place where each one stands.
        flyers.back()->setLocalScale(0);
    }
    // The items take their places, and the popup its own, since the flights are in world units.
    co_await engine::until([this] { return !isOpening(); });
    co_await engine::endOfFrame();

    // Flights start at 1.5, 1.65, 1.8 and 1.95 s for four items, and each lasts FLIGHT_DURATION.
    // The claim button at 2.5 s thus appears as the first item lands, 0.45 s before the fourth
    // does.
    float delay = kFirstFlightDelay;
    for (engine::Node* flyer : flyers) {
        FlyRewardItem(*flyer, QualifiedBox->node().worldPosition(), delay);
        delay += kFlightInterval;
    }
    co_await engine::seconds(kClaimDelay);
    RewardClaimButton->setActive(true);
}

void QuilloLevelGiftPopup::OnClaimReward() {
    Hide();
    if (QuilloRoomRoot::instance) QuilloRoomRoot::instance->ClaimLevelReward(levelGift);
}

void QuilloLevelGiftPopup::OnPlay() {
    Hide();
    if (QuilloRoomRoot::instance) QuilloRoomRoot::instance->OnLevelPlayClick();
}

}  // namespace quillo
