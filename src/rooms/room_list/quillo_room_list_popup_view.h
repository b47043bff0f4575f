#pragma once

#include <string>

#include "core/popups/popup_view.h"
#include "rooms/model/room_inventory.h"
#include "rooms/room_list/room_carousel.h"

namespace quillo {

namespace engine {
class Image;
}

class QuilloRoomListItemView;

/// Lets the player choose a main or a bonus room. A main room that has just become available is revealed once.
class QuilloRoomListPopupView final : public PopupView {
public:
    QuilloRoomListPopupView() { usesSharedShroud = false; }
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    void OpenMainRoomList();
    void OpenBonusRoomList();
    /// Only the first call builds it.
    void BuildBonusRoomList();

    void OnMainRoomClicked(RoomCardAbstract& card);
    void OnBonusRoomClicked(RoomCardAbstract& card);
    /// Closes the list, and then loads the room.
    void EnterRoom(const RoomInventory& room);

    using PopupView::OnCancel;
    void OnCancel() override;
    void SlideIn(Vec2 endPosition, float duration, engine::Ease easeType, engine::Callback callback) override;
    void SlideOut(Vec2 toPos, float duration, engine::Ease easeType, engine::Callback callback) override;

    static void SetUnlockingRoomViewed(int roomNumber, bool value);
    static bool GetUnlockingRoomViewed(int roomNumber);
    static bool AllRoomsCompletedButLast();

private:
    void onCreate() override { BuildMainRoomList(); }
    void onStart() override { OpenMainRoomList(); }
    void BuildMainRoomList();
    void showList(bool bonus);

    Player* player = nullptr;
    RoomCarousel mainList;
    RoomCarousel bonusList;
    engine::Handle<engine::Image> listSwitch;
    bool bonusListIsBuilt = false;

    // Each is used once, when its list first opens.
    engine::Handle<engine::Node> mainRoomToSnap;
    engine::Handle<engine::Node> bonusRoomToSnap;
    engine::Handle<QuilloRoomListItemView> mainRoomToUnlock;
};

}  // namespace quillo
