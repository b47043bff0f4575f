#pragma once

#include "core/popups/popup_view.h"
#include "rooms/rewards/offer_countdown.h"

namespace quillo {

namespace engine {
class Label;
}

/// The special offer's popup: its countdown, and a product tile that does the selling.
class SpecialOfferOneView final : public PopupView {
public:
    void describe(engine::Fields& fields) override;
    void OnBuy() { OnCancel(); }

private:
    void onCreate() override;
    engine::Routine countDown(platform::Instant expiry);
    void showTime(const OfferTime& time);

    std::array<engine::Handle<engine::Label>, std::tuple_size_v<OfferTime>> timers;
};

}  // namespace quillo
