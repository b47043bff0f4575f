/*
 * Shows an element as one sprite, with an optional bean marker on top. The sprite is looked up
 * again on each change, while the bean is set from the data only in init. Destroying, flying to a
 * goal and Remove each tell the grid about an active bean first, while the view is still in place.
 */
#include "board_view/elements/pieces/quillo_element_simple_view.h"

#include "board_view/element_sprite_provider.h"
#include "board_view/grid_view.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"

namespace quillo {

void QuilloElementSimpleView::describe(engine::Fields& fields) {
    ElementViewAbstract::describe(fields);
    fields.required("skin", skin);
    fields.field("bean", bean);
    fields.field("destroyEffect", destroyEffect);
}

void QuilloElementSimpleView::inject(engine::Injector& in) {
    ElementViewAbstract::inject(in);
    in(elementSpriteProvider);
}

void QuilloElementSimpleView::init(const ElementData& data) {
    constexpr int kReadyBursts = 49;
    ElementViewAbstract::init(data);
    // startDestroying shrinks the skin to 0, so a reused view would otherwise stay invisible.
    skin->node().setLocalScale(1);
    SetSkin(data);
    SetBean(data.hasBean);
    elementDestroyViewPool = gridView->GetElementDestroyViewPool(destroyEffect, kReadyBursts);
}

void QuilloElementSimpleView::SetSkin(const ElementData& data) {
    skin->setSprite(elementSpriteProvider->fetch(data));
    // Without a sprite the image is switched off, and the log names both paths that were expected.
    skin->setEnabled(skin->sprite() != nullptr);
    if (skin->sprite()) return;
    const std::string path = ElementSpriteProvider::spritePath(data.type, static_cast<ElementColor>(data.color));
    engine::log::error("[QuilloElementSimpleView] {} at charge {} shows nothing: there is no sprite {} or {}_{}",
                       toString(data.type), data.charge, path, path, data.charge);
}

void QuilloElementSimpleView::onChanged(const ElementData& data) {
    SetSkin(data);
    attachBubble(data);
    ElementViewAbstract::onChanged(data);
}

void QuilloElementSimpleView::OnEndMovingJump(const engine::Tween& sequence, bool isWaterTrack) {
    constexpr Vec2 kSquash{0.12f, -0.16f};
    constexpr float kSquashDuration = 0.24f;
    constexpr int kSquashVibrato = 13;
    ElementViewAbstract::OnEndMovingJump(sequence, isWaterTrack);
    // Joined to the landing sequence, so the squash plays along with it. It widens the skin by
    // 0.12 and flattens it by 0.16 at first.
    if (!isWaterTrack) sequence.join(tween::punchScale(skin->node(), kSquash, kSquashDuration, kSquashVibrato, 0.5f));
}

void QuilloElementSimpleView::startDestroying() {
    sendBean();
    const Color tint = Utils::GetElementColor(static_cast<ElementColor>(shown().color));
    // The pool's return value times both the shrinking and the end of the destruction. Without a
    // pool it is 0, so neither takes any time.
    const float delay = elementDestroyViewPool ? elementDestroyViewPool->Play(node().worldPosition(), tint) : 0;
    tween::scale(skin->node(), 0, delay).ease(Ease::InBack).ownedBy(*this);
    finishDestroyingAfter(delay);
}

void QuilloElementSimpleView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    sendBean();
    ElementViewAbstract::startFlyingToGoal(goalView, goalData);
}

bool QuilloElementSimpleView::Remove() {
    sendBean();
    // Only the bean is dealt with here, and the base version is not called.
    return false;
}

void QuilloElementSimpleView::sendBean() {
    if (HasBean()) gridView->beanLeaving(*this);
}

bool QuilloElementSimpleView::HasBean() const {
    // The marker's active state is the only record of the bean. A template without a marker never
    // has one, even after SetBean(true).
    return bean && bean->activeSelf();
}

void QuilloElementSimpleView::SetBean(bool value) {
    if (bean) bean->setActive(value);
}

}  // namespace quillo
