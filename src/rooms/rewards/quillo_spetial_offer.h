#pragma once

#include <string_view>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "platform/clock.h"

namespace quillo {

namespace engine {
class Label;
}

/// The button of the special offer, which is made once, for 72 hours, when the player has reached level 19.
class QuilloSpetialOffer final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// Starts the offer when it is due, and shows or hides the button. False once its time has run out.
    bool CheckSPAvailable(int level);

    /// Opens the offer's popup.
    void ClickTag();
    void ShowHide();

private:
    engine::Routine showUntil(platform::Instant expiry);
    void showCaption(std::string_view text);

    engine::Handle<engine::Label> InfiniteLifeTimer;
};

}  // namespace quillo
