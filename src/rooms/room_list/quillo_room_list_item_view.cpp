/*
 * Draws the card of a main room and plays its unlocking. Init binds the room and fills the texts
 * and pictures; after that the locked flag and the focus decide what InvalidateState shows. Unlock
 * holds the card in its locked state while the lock flies off, and only then frees it. Clicks are
 * passed on to the popup that owns the list.
 */
#include "rooms/room_list/quillo_room_list_item_view.h"

#include "core/localization/quillo_text_localization.h"
#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/scene/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rooms/room_list/quillo_room_list_popup_view.h"

namespace quillo {

void QuilloRoomListItemView::describe(engine::Fields& fields) {
    fields.field("subject", subject);
    fields.field("description", description);
    fields.field("HouseType", HouseType);
    fields.field("Location", Location);
    fields.field("clientAvatar", clientAvatar);
    fields.field("houseIcon", houseIcon);
    // The required parts are used below without a check; the labels and the other two pictures may
    // be absent.
    fields.required("backgroundImage", backgroundImage);
    fields.required("lockIcon", lockIcon);
    fields.required("enterButton", enterButton);
    fields.handler("OnClickItem", this, &QuilloRoomListItemView::OnClickItem);
}

void QuilloRoomListItemView::Init(RoomInventoryRef room, QuilloRoomListPopupView& popup) {
    // Comes first, because the lines below read the room through `roomInventory`.
    bind(std::move(room), popup);
    const auto translate = [](QuilloTextLocalization* label, const std::string& key) {
        if (label) label->SetText(key);
    };
    translate(subject, roomInventory->subject);
    translate(description, roomInventory->description);
    translate(HouseType, roomInventory->houseType);
    translate(Location, roomInventory->location);
    backgroundImage->setSprite(roomInventory->roomListImage);
    VoskUtil::SetSprite(clientAvatar, roomInventory->clientAvatar);
    VoskUtil::SetSprite(houseIcon, roomInventory->houseIcon);
}

void QuilloRoomListItemView::SetUnlocked(bool value) {
    roomIsLocked = !value;
    InvalidateState();
}

void QuilloRoomListItemView::InvalidateState() {
    constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
    lockIcon->setActive(roomIsLocked);
    // The enter button needs both an unlocked room and the focus, so a change of either has to
    // come through here.
    enterButton->node().setActive(!roomIsLocked && IsFocused);
    backgroundImage->setColor(roomIsLocked ? kLockedTint : engine::kWhite);
}

void QuilloRoomListItemView::Unlock() {
    constexpr float kSeconds = 0.5f;
    constexpr float kThrowDistance = 1000 / engine::kCanvasUnitsPerWorldUnit;
    constexpr float kTilt = 20;
    constexpr int kOverOtherCards = 20;
    constexpr auto kEase = engine::Ease::InSine;
    // Puts the lock and the dark tint in place, so that the animation has something to throw off
    // and to brighten. The card also refuses to be entered until the end.
    SetUnlocked(false);

    const Vec2 from = lockIcon->worldPosition();
    // The lock lands to the right of its place, at the bottom edge of the camera's view.
    const Vec2 to(from.x + kThrowDistance, engine::camera().view().min.y);
    lockIcon->setSortingOrder(kOverOtherCards);
    // The jump's height grows with the drop: for a fall of 5 units it is 5.5. All three tweens run
    // together, and the card is unlocked when they have ended.
    tween::sequence(*this)
        .append(tween::jump(*lockIcon, to, (from.y - to.y) * 1.1f, 1, kSeconds).ease(kEase))
        .join(tween::rotate(*lockIcon, kTilt, kSeconds).ease(kEase))
        .join(tween::color(*backgroundImage, engine::kWhite, kSeconds).ease(kEase))
        .onComplete([this] { SetUnlocked(true); });
}

void QuilloRoomListItemView::OnClickEnter() {
    // Checks the lock itself as well, and does not rely on the button being hidden.
    if (roomListPopupView && !roomIsLocked) roomListPopupView->EnterRoom(*roomInventory);
}

void QuilloRoomListItemView::OnClickItem() {
    // A locked card can be brought into focus too; only entering it is refused.
    if (roomListPopupView) roomListPopupView->OnMainRoomClicked(*this);
}

}  // namespace quillo
