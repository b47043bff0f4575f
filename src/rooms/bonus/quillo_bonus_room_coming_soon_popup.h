#pragma once

#include <cstdint>

#include "core/popups/popup_view.h"
#include "engine/routine/routine.h"
#include "rooms/model/room_inventory.h"

namespace quillo {

namespace engine {
class Image;
class Label;
}  // namespace engine

class QuilloTextLocalization;

/// Announces the next bonus room, and counts down to it by itself.
///
/// Template fields: `Caption`, `Background`; and optionally `timer_hh`, `timer_mm`, `timer_ss`. Handler: `OnOK`.
class QuilloBonusRoomComingSoonPopup final : public PopupView {
public:
    void describe(engine::Fields& fields) override;
    void SetRoom(const RoomInventoryRef& room);
    void OnOK() { Hide(); }

private:
    void onCreate() override;
    engine::Routine countDown(std::int64_t seconds);

    engine::Handle<QuilloTextLocalization> Caption;
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Label> timer_hh;
    engine::Handle<engine::Label> timer_mm;
    engine::Handle<engine::Label> timer_ss;
};

}  // namespace quillo
