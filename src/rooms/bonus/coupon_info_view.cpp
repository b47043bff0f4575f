/*
 * Wires the popup's button to the bonus room: a press asks the room scheduler, if there is one, to
 * enter, then hides the popup.
 */
#include "rooms/bonus/coupon_info_view.h"

#include "engine/resources/fields.h"
#include "rooms/bonus/quillo_bonus_room.h"

namespace quillo {

void CouponInfoView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.handler("OnGoToEvent", this, &CouponInfoView::OnGoToEvent);
}

void CouponInfoView::OnGoToEvent() {
    if (QuilloBonusRoom::Instance) QuilloBonusRoom::Instance->EnterBonusRoom();
    Hide();
}

}  // namespace quillo
