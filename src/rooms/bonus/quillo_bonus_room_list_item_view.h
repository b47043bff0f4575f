#pragma once

#include "rooms/room_list/room_card_abstract.h"

namespace quillo {

namespace engine {
class Image;
class Label;
}  // namespace engine

class QuilloTextLocalization;

/// The card of a bonus room in the room list: its state, and a countdown while it is announced.
///
/// Template fields: `subject`, `background`, `enterButton`; and optionally `ComingSoonState`, `ActiveState`,
/// `ExpiredState`, `CompleteState`, `ComingSoonCountdown`, `ComingSoonCountdownTimer`. Handler: `OnClickItem`.
class QuilloBonusRoomListItemView final : public RoomCardAbstract {
public:
    void describe(engine::Fields& fields) override;
    void Init(RoomInventoryRef room, QuilloRoomListPopupView& popup) override;
    void OnClickEnter() override;
    void OnClickItem();

private:
    void tick();
    void InvalidateState() override;

    engine::Handle<QuilloTextLocalization> subject;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Node> ComingSoonState;
    engine::Handle<engine::Node> ActiveState;
    engine::Handle<engine::Node> ExpiredState;
    engine::Handle<engine::Node> CompleteState;
    engine::Handle<engine::Node> ComingSoonCountdown;
    engine::Handle<engine::Label> ComingSoonCountdownTimer;

    bool comingSoonIsTicking = false;
};

}  // namespace quillo
