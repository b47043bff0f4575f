/*
 * Keeps another element's view under a cover and hands it back when the cover breaks.
 * RetainElement puts the view under protege and takes away its cell; onFinishDestroying returns it
 * to the board, completes its action and then finishes the cover itself. The cover's two images
 * are refreshed from the data on init and on a change.
 */
#include "board_view/elements/covers/element_retain_abstract_view.h"

#include <utility>

#include "board/element_kinds.h"
#include "board_view/element_sprite_provider.h"
#include "board_view/grid_view.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"

namespace quillo {
namespace {

void setSprite(engine::Image* image, const engine::SpriteRef& sprite) {
    if (!image) return;
    // Without a sprite the image is switched off, not left blank.
    image->setEnabled(sprite != nullptr);
    image->setSprite(sprite);
}

}  // namespace

void ElementRetainAbstractView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("TopImage", TopImage);
    fields.field("BackImage", BackImage);
    fields.field("protege", protege);
    fields.field("destroyEffect", destroyEffect);
}

void ElementRetainAbstractView::inject(engine::Injector& in) {
    ElementSpecialView::inject(in);
    in(elementSpriteProvider);
}

void ElementRetainAbstractView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    retainElement = nullptr;
    resetSprite(data);
}

void ElementRetainAbstractView::onChanged(const ElementData& data) {
    resetSprite(data);
    attachBubble(data);
    ElementSpecialView::onChanged(data);
}

void ElementRetainAbstractView::startDestroying() {
    // With no burst to wait for, the cover finishes at once.
    if (playBurst(destroyEffect)) {
        finishDestroyingSoon();
    } else {
        onFinishDestroying();
    }
}

void ElementRetainAbstractView::onFinishDestroying() {
    if (ElementViewAbstract* held = ReleaseElement()) {
        // A kakapo may have traded places with it while the cover was breaking.
        const bool hasSetOff = held->holder.IsValid() && held->holder != holder;
        // A view that has gained a cell of its own keeps that cell and its own position. Otherwise
        // it takes over the cover's cell and position.
        if (!hasSetOff) held->holder = holder;
        gridView->SetElementPosition(*held, (hasSetOff ? held->node() : node()).worldPosition());
        gridView->SetElementActionComplete(held->token);
    }
    ElementSpecialView::onFinishDestroying();
}

void ElementRetainAbstractView::OnSelectedSpecial() {
    if (retainElement) retainElement->OnSelectedSpecial();
}

void ElementRetainAbstractView::RetainElement(ElementViewAbstract& view) {
    retainElement = &view;
    // Without a cell while it is held, the view can later be recognised as having set off if it
    // has gained a valid one.
    view.holder = CellHolder::Undefined;
    if (!protege) return;
    view.node().setParent(protege, engine::Keep::Local);
    view.node().setLocalPosition(Vec2(0));
}

ElementViewAbstract* ElementRetainAbstractView::ReleaseElement() {
    // A view that has since been moved out from under protege no longer counts as held, so the
    // cover will not reposition it.
    if (!protege || !retainElement || !retainElement->node().isWithin(*protege)) return nullptr;
    return std::exchange(retainElement, nullptr);
}

void ElementRetainAbstractView::resetSprite(const ElementData& data) {
    setSprite(TopImage, elementSpriteProvider->fetch(data));
    // The back image shows the element in option; with type NONE there is nothing to fetch and the
    // image is turned off.
    setSprite(BackImage,
              data.option.elementType == ElementType::NONE ? nullptr : elementSpriteProvider->fetch(data.option));
}

}  // namespace quillo
