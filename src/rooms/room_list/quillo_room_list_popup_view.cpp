/*
 * Fills the lists of main and bonus rooms, brings the right card into focus and leads the player
 * into a room. Building and opening are separate steps: building notes which card to focus and
 * which to unlock, and opening uses those notes up, so a list has to be built before it is opened.
 * Preferences remember which unlockings have been shown. The shroud and the room's UI follow the
 * popup as it comes and goes.
 */
#include "rooms/room_list/quillo_room_list_popup_view.h"

#include "core/player/player.h"
#include "core/quillo_const.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "platform/preferences.h"
#include "rooms/bonus/quillo_bonus_room.h"
#include "rooms/quillo_room_root.h"
#include "rooms/room_list/quillo_room_list_item_view.h"
#include "rooms/widgets/quillo_room_shroud.h"

namespace quillo {

namespace {

constexpr const char* UNLOCKING_ROOM_VIEWED = "unlocking-room-viewed-";
constexpr float kRevealDelay = 0.7f;
constexpr float kBonusSnapDelay = 0.2f;

void showRoomShroud(bool value) {
    if (QuilloRoomShroud::Instance) QuilloRoomShroud::Instance->SetVisible(value);
}

}  // namespace

void QuilloRoomListPopupView::inject(engine::Injector& injector) {
    PopupView::inject(injector);
    injector(player);
}

void QuilloRoomListPopupView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("mainList", mainList);
    fields.required("bonusList", bonusList);
    fields.required("listSwitch", listSwitch);
    fields.handler("OpenMainRoomList", this, &QuilloRoomListPopupView::OpenMainRoomList);
    fields.handler("OpenBonusRoomList", this, &QuilloRoomListPopupView::OpenBonusRoomList);
    fields.handler("BuildBonusRoomList", this, &QuilloRoomListPopupView::BuildBonusRoomList);
    fields.handler("OnMainRoomListScrollChanged", [this] { mainList.OnScrollChanged(); });
    fields.handler("OnBonusRoomListScrollChanged", [this] { bonusList.OnScrollChanged(); });
}

void QuilloRoomListPopupView::BuildMainRoomList() {
    const int lastComplete = player->GetLastCompleteRoom();
    for (int number = 1; number <= QuilloConst::ROOMCOUNT; ++number) {
        RoomInventoryRef room = RoomProgress::LoadRoomInventory(number);
        auto* card = room ? dynamic_cast<QuilloRoomListItemView*>(mainList.addCard()) : nullptr;
        // A room that cannot be loaded, or a card of another type, is passed over and the rest of
        // the list is still built.
        if (!card) continue;
        card->Init(std::move(room), *this);

        // With room 3 as the last complete one, room 4 is next. Room 1 never counts as next, since
        // it is open from the start.
        const bool isNext = number > 1 && number - 1 == lastComplete;
        // Must be read before the line below marks the room as viewed, or the unlocking would
        // never play.
        const bool revealsNow = isNext && !GetUnlockingRoomViewed(number);
        if (number == 1 || isNext) SetUnlockingRoomViewed(number, true);
        // With room 3 complete, rooms 1 to 3 are open and room 5 is locked. Room 4 starts locked
        // if its unlocking is still to be played, and open if it was viewed before.
        card->SetUnlocked(number == 1 || number <= lastComplete || (isNext && !revealsNow));
        if (revealsNow) mainRoomToUnlock = card;
        if (number == player->CurrentRoomNumber()) mainRoomToSnap = &card->node();
    }
}

void QuilloRoomListPopupView::BuildBonusRoomList() {
    // The handler may fire more than once; the flag keeps the cards from being added again.
    if (std::exchange(bonusListIsBuilt, true)) return;
    QuilloBonusRoom::ForEachRoom([this](const std::string& name) {
        RoomInventoryRef room = RoomProgress::LoadRoomInventory(name);
        RoomCardAbstract* card = room ? bonusList.addCard() : nullptr;
        if (!card) return;
        card->Init(std::move(room), *this);
        // The first active room wins. If there is none, the first card is taken after the loop.
        if (!bonusRoomToSnap && RoomProgress::GetRoomState(name) == RoomState::ACTIVE) bonusRoomToSnap = &card->node();
    });
    if (!bonusRoomToSnap) bonusRoomToSnap = &bonusList.first();
}

void QuilloRoomListPopupView::showList(bool bonus) {
    mainList.setVisible(!bonus);
    bonusList.setVisible(bonus);
    listSwitch->setFillOrigin(bonus ? 1 : 0);
}

void QuilloRoomListPopupView::OpenMainRoomList() {
    showList(false);
    // Both notes are taken out, so the focus and the unlocking they stand for happen at one
    // opening and not at later ones.
    const auto toSnap = std::exchange(mainRoomToSnap, nullptr);
    const auto toUnlock = std::exchange(mainRoomToUnlock, nullptr);
    // A card about to be unlocked comes before the current room, so that its lock flies off in
    // view.
    mainList.SetItemFocused(toUnlock ? &toUnlock->node() : toSnap.get(), true);
    if (toUnlock) engine::after(*toUnlock, kRevealDelay, [toUnlock] { toUnlock->Unlock(); });
}

void QuilloRoomListPopupView::OpenBonusRoomList() {
    showList(true);
    engine::after(*this, kBonusSnapDelay,
                  [this] { bonusList.SetItemFocused(std::exchange(bonusRoomToSnap, nullptr), true); });
}

void QuilloRoomListPopupView::OnMainRoomClicked(RoomCardAbstract& card) {
    mainList.SetItemFocused(&card.node(), true);
}

void QuilloRoomListPopupView::OnBonusRoomClicked(RoomCardAbstract& card) {
    bonusList.SetItemFocused(&card.node(), true);
}

void QuilloRoomListPopupView::EnterRoom(const RoomInventory& room) {
    // The name is copied, because the room is only a reference and the callback runs after the
    // popup has been hidden. The room root is looked up at that time too, and may be gone by then.
    Hide([name = room.name] {
        QuilloRoomRoot* root = QuilloRoomRoot::instance;
        if (!root) return;
        root->LoadRoom(name, false);
        root->ShowUI();
    });
}

void QuilloRoomListPopupView::OnCancel() {
    // Leaving without a choice has to bring the room's UI back as well; EnterRoom does so in its
    // own callback.
    if (QuilloRoomRoot::instance) QuilloRoomRoot::instance->ShowUI();
    PopupView::OnCancel();
}

void QuilloRoomListPopupView::SlideIn(Vec2 endPosition, float duration, engine::Ease easeType,
                                      engine::Callback callback) {
    // The shroud goes up before the popup starts to move.
    showRoomShroud(true);
    PopupView::SlideIn(endPosition, duration, easeType, std::move(callback));
}

void QuilloRoomListPopupView::SlideOut(Vec2 toPos, float duration, engine::Ease easeType, engine::Callback callback) {
    // The shroud stays for the whole slide and is taken away before the caller's callback runs, so
    // that callback finds it already gone.
    PopupView::SlideOut(toPos, duration, easeType, [callback = std::move(callback)] {
        showRoomShroud(false);
        VoskUtil::Call(callback);
    });
}

void QuilloRoomListPopupView::SetUnlockingRoomViewed(int roomNumber, bool value) {
    // One entry for each room: room 4 is kept under "unlocking-room-viewed-4", as 1 or 0.
    platform::prefs().setInt(UNLOCKING_ROOM_VIEWED + std::to_string(roomNumber), value ? 1 : 0);
}

bool QuilloRoomListPopupView::GetUnlockingRoomViewed(int roomNumber) {
    return platform::prefs().getInt(UNLOCKING_ROOM_VIEWED + std::to_string(roomNumber)) != 0;
}

bool QuilloRoomListPopupView::AllRoomsCompletedButLast() {
    for (int number = 1; number <= QuilloConst::ROOMCOUNT; ++number) {
        if (!RoomProgress::InvalidateRoomComplete(number)) return false;
    }
    return true;
}

}  // namespace quillo
