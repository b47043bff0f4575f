#pragma once

#include "rooms/room_list/room_card_abstract.h"

namespace quillo {

namespace engine {
class Image;
}  // namespace engine

class QuilloTextLocalization;

/// The card of a main room: its picture, its client and their request. Handler: `OnClickItem`.
class QuilloRoomListItemView final : public RoomCardAbstract {
public:
    void describe(engine::Fields& fields) override;

    void Init(RoomInventoryRef room, QuilloRoomListPopupView& popup) override;
    void SetUnlocked(bool value);
    bool IsLocked() const { return roomIsLocked; }

    /// Throws the lock off the card, which is unlocked once it is gone.
    void Unlock();

    void OnClickEnter() override;
    void OnClickItem();

private:
    void InvalidateState() override;

    engine::Handle<QuilloTextLocalization> subject;
    engine::Handle<QuilloTextLocalization> description;
    engine::Handle<QuilloTextLocalization> HouseType;
    engine::Handle<QuilloTextLocalization> Location;
    engine::Handle<engine::Image> backgroundImage;
    engine::Handle<engine::Image> clientAvatar;
    engine::Handle<engine::Image> houseIcon;
    engine::Handle<engine::Node> lockIcon;

    bool roomIsLocked = true;
};

}  // namespace quillo
