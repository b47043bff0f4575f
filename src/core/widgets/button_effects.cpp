/*
 * Gives buttons and sprites their pressed scale, idle wobble and grey look. PressScale holds the
 * resting scale and the press flag; one subclass drives them from pointer events, the other by
 * polling the pointer every update.
 */
#include "core/widgets/button_effects.h"

#include "core/audio/sfx.h"
#include "core/util/utils.h"
#include "engine/resources/fields.h"
#include "engine/scene/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace quillo {

void PressScale::describe(engine::Fields& fields) {
    fields.field("from", from);
    fields.field("to", to);
}

void PressScale::onCreate() {
    // A button authored at scale 0 is one that grows in.
    if (node().localScale() != Vec2(0)) authoredScale = node().localScale();
}

void PressScale::onDisable() {
    // Ends a press that the disabling interrupts, so the node is back at its resting scale.
    if (std::exchange(isPressing, false)) showPressed(false);
}

void PressScale::showPressed(bool pressed) {
    // Computed from the authored scale, so repeated calls do not add up: 2 with a factor of 0.9 is
    // 1.8 each time.
    node().setLocalScale(authoredScale * (pressed ? to : from));
}

void ButtonClickEffect::onPointerDown(const engine::Pointer& /*pointer*/) {
    const auto* control = node().get<engine::Control>();
    // A node without a Control reacts to every press.
    isPressing = !control || control->usable();
    if (isPressing) showPressed(true);
}

void ButtonClickEffect::onPointerUp(const engine::Pointer& /*pointer*/) {
    if (std::exchange(isPressing, false)) showPressed(false);
}

void ButtonClickEffect::onPointerEnter(const engine::Pointer& /*pointer*/) {
    if (isPressing) showPressed(true);
}

void ButtonClickEffect::onPointerExit(const engine::Pointer& /*pointer*/) {
    // The flag stays set, so sliding back onto the button sinks it again.
    if (isPressing) showPressed(false);
}

void ButtonClickEffect_Sprite::describe(engine::Fields& fields) {
    PressScale::describe(fields);
    fields.field("sfx", sfx);
}

void ButtonClickEffect_Sprite::onUpdate() {
    const engine::Pointer& pointer = engine::input().pointer();
    if (!pointer.pressed && !isPressing) return;
    const auto* collider = node().get<engine::Collider>();
    const bool over = collider && collider->contains(pointer.world);

    if (pointer.pressed) {
        // Only a press that begins on the collider counts. Clearing wasOver makes the comparison
        // below see a change, so the sprite can sink in this same frame.
        isPressing = over;
        wasOver = false;
    }
    if (!isPressing) return;
    if (!pointer.down) {
        // A release ends the press wherever the pointer is by then.
        isPressing = false;
        showPressed(false);
        if (sfx) sfx->PlaySound();
    } else if (std::exchange(wasOver, over) != over) {
        // Reached only when the pointer crosses the collider's edge, so the interface is not
        // queried every frame.
        showPressed(over && !Utils::IsPointerOverUI());
    }
}

void ButtonIdleAnimation::describe(engine::Fields& fields) {
    fields.field("duration", duration);
}

void ButtonIdleAnimation::onStart() {
    // Every second beat is (1, 1), so a round ends at rest and the next starts without a jump.
    constexpr Vec2 kBeats[] = {{1.02f, 0.98f}, {1, 1}, {0.96f, 1.04f}, {1, 1}};
    const engine::Tween wobble = tween::sequence(*this).loops(engine::kForever);
    for (const Vec2 scale : kBeats) wobble.append(tween::scale(node(), scale, duration).ease(Ease::Linear));
}

void btnGray::describe(engine::Fields& fields) {
    fields.required("BtnImage", BtnImage);
    fields.field("customInteract", customInteract);
}

void btnGray::SetEnable(bool bAble) {
    if (auto* button = node().get<engine::Control>()) button->interactable = bAble;
    BtnImage->setGrey(!bAble);
}

void btnGray::SetCustomInteract(bool value) {
    customInteract = value;
    SetEnable(value);
}

}  // namespace quillo
