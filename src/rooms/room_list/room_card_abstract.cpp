/*
 * Connects a room card to its list and its enter button: a press goes to the concrete card's
 * OnClickEnter, and a change of focus is stored before InvalidateState, which takes no argument,
 * runs.
 */
#include "rooms/room_list/room_card_abstract.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "rooms/room_list/quillo_room_list_popup_view.h"

namespace quillo {

void RoomCardAbstract::OnFocused(bool value) {
    IsFocused = value;
    InvalidateState();
}

void RoomCardAbstract::onCreate() {
    enterButton->onClick.subscribe(*this, [this] { OnClickEnter(); }, "OnClickEnter");
}

void RoomCardAbstract::bind(RoomInventoryRef room, QuilloRoomListPopupView& popup) {
    roomInventory = std::move(room);
    roomListPopupView = &popup;
    if (roomInventory) node().name = "Room " + roomInventory->name;
}

}  // namespace quillo
