#pragma once

#include "engine/scene/component.h"
#include "rooms/model/room_inventory.h"

namespace quillo {

class QuilloRoomListPopupView;

/// What the room list asks of the card of a main or a bonus room.
class RoomCardAbstract : public engine::Component {
public:
    virtual void Init(RoomInventoryRef room, QuilloRoomListPopupView& popup) = 0;
    virtual void OnFocused(bool value) = 0;
};

}  // namespace quillo
