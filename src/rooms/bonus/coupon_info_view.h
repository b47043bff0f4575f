#pragma once

#include "core/popups/popup_view.h"

namespace quillo {

/// Explains coupons, and leads to the bonus room that takes them. Handler: `OnGoToEvent`.
class CouponInfoView final : public PopupView {
public:
    void describe(engine::Fields& fields) override;
    void OnGoToEvent();
};

}  // namespace quillo
