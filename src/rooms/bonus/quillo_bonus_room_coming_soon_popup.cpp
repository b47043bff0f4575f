/*
 * Fills the popup with a room's caption and picture and runs a countdown on its labels. The
 * starting value is taken from the scheduler once, on creation; from then on the popup counts its
 * own seconds.
 */
#include "rooms/bonus/quillo_bonus_room_coming_soon_popup.h"

#include "core/localization/quillo_text_localization.h"
#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rooms/bonus/quillo_bonus_room.h"
#include "rooms/rewards/offer_countdown.h"

namespace quillo {

void QuilloBonusRoomComingSoonPopup::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("Caption", Caption);
    fields.required("Background", Background);
    fields.field("timer_hh", timer_hh);
    fields.field("timer_mm", timer_mm);
    fields.field("timer_ss", timer_ss);
    fields.handler("OnOK", this, &QuilloBonusRoomComingSoonPopup::OnOK);
}

void QuilloBonusRoomComingSoonPopup::onCreate() {
    // With no scheduler the count starts at zero, so the loop is skipped and the labels are
    // blanked at once.
    const QuilloBonusRoom* scheduler = QuilloBonusRoom::Instance;
    engine::startRoutine(*this, countDown(scheduler ? scheduler->comingSoonSeconds() : 0));
}

void QuilloBonusRoomComingSoonPopup::SetRoom(const RoomInventoryRef& room) {
    // Without a room the caption and picture stay as the template has them.
    if (!room) return;
    Caption->SetText(room->subject);
    Background->setSprite(room->roomListImage);
}

engine::Routine QuilloBonusRoomComingSoonPopup::countDown(std::int64_t seconds) {
    const auto show = [this](const OfferTime& time) {
        VoskUtil::ChangeText(timer_hh, time[0]);
        VoskUtil::ChangeText(timer_mm, time[1]);
        VoskUtil::ChangeText(timer_ss, time[2]);
    };
    for (; seconds > 0; --seconds) {
        show(formatTimeLeft(seconds));
        co_await engine::seconds(1);
    }
    // Also reached when the count runs out; the popup stays open until it is dismissed.
    show({});
}

}  // namespace quillo
