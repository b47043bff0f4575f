#pragma once

#include <memory>

#include "engine/base/event.h"

namespace quillo::platform {

class StandInCard;

/// Stands in for the store's in-app review with a card that says what it is. Nothing leaves the machine.
///
/// As on a phone, a review takes two steps: asking the store for a review flow, then launching it. Neither tells
/// whether the player wrote a review.
class Review final : public engine::Object {
public:
    /// See StandInCondition. When unavailable, the store refuses a flow; when failing, a flow cannot be launched.
    static constexpr const char* kConditionKey = "test-review-condition";

    enum class Error { NONE, STORE_UNAVAILABLE, LAUNCH_FAILED };

    /// One of the two steps. Its owner waits until it is done.
    struct Step {
        bool done = false;
        Error error = Error::NONE;
    };
    using StepRef = std::shared_ptr<const Step>;

    /// Done at once.
    StepRef requestReviewFlow() const;

    /// Shows the card, and is done when the card closes. While one is showing, a second is done at once, as the store
    /// shows its dialog only now and then.
    StepRef launchReviewFlow();

private:
    engine::Handle<StandInCard> card;
};

/// The run's review service.
Review& review();

}  // namespace quillo::platform
