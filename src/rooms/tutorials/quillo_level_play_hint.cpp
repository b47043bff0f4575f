/*
 * Shows a one-step tutorial that has no key: the base keeps its step at 0, so a click on the
 * bubble never completes it and disabling hides it. The base's UpdateState calls both overrides
 * below, for the slide and for the text.
 */
#include "rooms/tutorials/quillo_level_play_hint.h"

#include "engine/resources/fields.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

namespace {

constexpr const char* kCoinsText = "Not enough coins. Beat design levels to earn more coins!";
constexpr const char* kCouponsText = "Not enough coupons. Beat design levels to earn more coupons!";
constexpr float kArrowRise = 300;
constexpr Vec2 kOffScreen{-3000, 0};
constexpr float kSlideSeconds = 0.5f;

}  // namespace

QuilloLevelPlayHint::QuilloLevelPlayHint() : QuilloRoomAndMapTutorial({kCoinsText}, kArrowRise) {}

void QuilloLevelPlayHint::describe(engine::Fields& fields) {
    QuilloRoomAndMapTutorial::describe(fields);
    fields.field("onOK", onOK);
    fields.handler("OnButtonOkClick", this, &QuilloLevelPlayHint::OnButtonOkClick);
    fields.handler("OnButtonCloseClick", this, &QuilloLevelPlayHint::OnButtonCloseClick);
}

void QuilloLevelPlayHint::OnButtonOkClick() {
    // Hidden before the listeners run, so one that enables the hint again is not undone.
    SetEnabled(false);
    onOK();
}

void QuilloLevelPlayHint::SetBubblePositon(Vec2 position) {
    // A slide still running would go on moving the bubble against the new one.
    tween::kill(*tutorialBubble);
    tutorialBubble->setLocalPosition(kOffScreen);
    tween::moveLocal(*tutorialBubble, position, kSlideSeconds).ease(engine::Ease::OutBack);
}

std::string_view QuilloLevelPlayHint::GetBubbleText(int /*step*/) const {
    // The text given to the constructor only sets the number of steps.
    return QuilloRoomRoot::instance && QuilloRoomRoot::instance->IsBonusRoom() ? kCouponsText : kCoinsText;
}

}  // namespace quillo
