#pragma once

#include "core/popups/popup_view.h"
#include "engine/routine/routine.h"
#include "platform/clock.h"

namespace quillo {

namespace engine {
class Label;
}

/// Shows how long the player's infinite lives will last.
class QuilloInfiniteLifePopup final : public PopupView {
public:
    void describe(engine::Fields& fields) override;
    void OnOK();

private:
    void onCreate() override;
    engine::Routine countDown(platform::Instant expiry);

    engine::Handle<engine::Label> InfiniteLifeTimer;
};

}  // namespace quillo
