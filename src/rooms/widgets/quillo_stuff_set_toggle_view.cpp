/*
 * Cycles an index through the variants, telling listeners before it changes the caption.
 */
#include "rooms/widgets/quillo_stuff_set_toggle_view.h"

#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"
#include "rooms/decor/quillo_room_stuff_view.h"

namespace quillo {

void QuilloStuffSetToggleView::describe(engine::Fields& fields) {
    fields.field("caption", caption);
    fields.handler("Toggle", this, &QuilloStuffSetToggleView::Toggle);
}

void QuilloStuffSetToggleView::Toggle() {
    // With three variants the presses give 0, 1, 2, then -1 again; the caption counts from one, so
    // index 0 reads "1".
    if (++stuffSetIndex == QuilloRoomStuffView::VARIANT_COUNT) stuffSetIndex = kPlayerSet;
    onToggle(stuffSetIndex);
    VoskUtil::ChangeText(caption, stuffSetIndex == kPlayerSet ? "Player" : std::to_string(stuffSetIndex + 1));
}

}  // namespace quillo
