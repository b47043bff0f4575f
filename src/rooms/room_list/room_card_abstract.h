#pragma once

#include "engine/scene/component.h"
#include "rooms/model/room_inventory.h"

namespace quillo {

namespace engine {
class Button;
}  // namespace engine

class QuilloRoomListPopupView;

/// What the room list asks of the card of a main or a bonus room, and what the two cards share: the room they show,
/// the list they sit in, and an enter button that is only offered on the card in focus.
class RoomCardAbstract : public engine::Component {
public:
    virtual void Init(RoomInventoryRef room, QuilloRoomListPopupView& popup) = 0;
    void OnFocused(bool value);
    virtual void OnClickEnter() = 0;

protected:
    void onCreate() override;
    /// Keeps the room and the list, and names the card after the room.
    void bind(RoomInventoryRef room, QuilloRoomListPopupView& popup);
    virtual void InvalidateState() = 0;

    engine::Handle<engine::Button> enterButton;
    engine::Handle<QuilloRoomListPopupView> roomListPopupView;
    RoomInventoryRef roomInventory;
    bool IsFocused = false;
};

}  // namespace quillo
