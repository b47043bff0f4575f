#pragma once

#include "core/popups/popup_view.h"

namespace quillo {

/// Says that a room could not be downloaded. Closing it leads to the room list.
class QuilloDownloadWarningPopup final : public PopupView {
public:
    using PopupView::OnCancel;
    void OnCancel() override;
};

}  // namespace quillo
