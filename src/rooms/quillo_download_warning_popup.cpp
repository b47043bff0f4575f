/*
 * Closes through the base class first, then asks the room root, if there is one, for the room
 * list; a cancel during closing is ignored.
 */
#include "rooms/quillo_download_warning_popup.h"

#include "rooms/quillo_room_root.h"

namespace quillo {

void QuilloDownloadWarningPopup::OnCancel() {
    if (isClosing()) return;
    PopupView::OnCancel();
    if (QuilloRoomRoot::instance) QuilloRoomRoot::instance->ShowRoomList();
}

}  // namespace quillo
