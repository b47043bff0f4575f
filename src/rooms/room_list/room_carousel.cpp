/*
 * Keeps one item of a scrolling row in focus. Scrolling by hand and focusing from code both end in
 * SetItemFocused, which shrinks the old item, grows the new one and, if asked, slides the content
 * to centre it. While that slide runs, OnScrollChanged does nothing.
 */
#include "rooms/room_list/room_carousel.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "rooms/room_list/room_card_abstract.h"

namespace quillo {

void RoomCarousel::describe(engine::Fields& fields) {
    fields.required("scrollView", scrollView);
    fields.required("comingSoonBanner", comingSoonBanner);
    fields.field("cardTemplate", cardTemplate);
}

void RoomCarousel::setVisible(bool value) {
    scrollView->node().setActive(value);
}

RoomCardAbstract* RoomCarousel::addCard() {
    if (!cardTemplate) return nullptr;
    try {
        engine::Node& card = engine::instantiate(*cardTemplate, &scrollView->content());
        comingSoonBanner->moveLast();
        OnRoomFocused(card, false);
        return card.get<RoomCardAbstract>();
    } catch (const engine::LoadError& error) {
        engine::log::error("[RoomCarousel] {}", error.what());
        return nullptr;
    }
}

engine::Node& RoomCarousel::first() const {
    return scrollView->content().child(0);
}

void RoomCarousel::OnRoomFocused(engine::Node& item, bool value) {
    // An earlier scale tween may still be running when the focus moves on quickly, and would pull
    // against the new one.
    tween::kill(item);
    tween::scale(item, value ? 1 : UNFOCUSED_ROOM_SCALE, FOCUSING_DURATION);
    if (auto* slot = item.get<engine::LayoutElement>())
        slot->minWidth = value ? FOCUSED_ROOM_WIDTH : UNFOCUSED_ROOM_WIDTH;
    if (auto* card = item.get<RoomCardAbstract>()) card->OnFocused(value);
}

void RoomCarousel::SetItemFocused(engine::Node* target, bool forceCenterAlign) {
    if (!target || target == focused) return;
    if (focused) OnRoomFocused(*focused, false);
    OnRoomFocused(*target, true);
    focused = target;
    if (!forceCenterAlign) return;

    // The change of focus altered two minimum widths, so positions read before a new layout would
    // be out of date.
    engine::updateLayouts();
    // With the viewport at x = -600 and the target at 1560, the content goes to 600 - 1560 = -960.
    const float x = target == &first() ? 0 : -scrollView->viewport().localPosition().x - target->localPosition().x;
    scrollView->stopMovement();
    centring.kill();
    centring = tween::moveLocalX(scrollView->content(), x, FOCUSING_DURATION);
}

void RoomCarousel::OnScrollChanged() {
    if (centring.active()) return;  // the cards that slide past must not take the focus
    const engine::Node& content = scrollView->content();
    const float centre = -scrollView->viewport().localPosition().x - content.localPosition().x;
    for (engine::Node* item : content.children()) {
        // Half a width is 480: with the centre at 1560, an item at 1100 takes the focus and one at
        // 1080 does not. If nothing is that close, the focus stays where it was.
        if (std::abs(item->localPosition().x - centre) < UNFOCUSED_ROOM_WIDTH / 2) return SetItemFocused(item, false);
    }
}

}  // namespace quillo
