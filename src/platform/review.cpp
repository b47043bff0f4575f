/*
 * Answers both review steps with a shared Step that the caller watches until it is done. The test
 * condition is read again at each step, so a flow can be granted and its launch still fail.
 */
#include "platform/review.h"

#include "engine/base/run.h"
#include "platform/stand_in_card.h"
#include "platform/stand_in_condition.h"

namespace quillo::platform {

Review::StepRef Review::requestReviewFlow() const {
    const bool available = standInCondition(kConditionKey) != StandInCondition::Unavailable;
    return std::make_shared<const Step>(
        Step{.done = true, .error = available ? Error::NONE : Error::STORE_UNAVAILABLE});
}

Review::StepRef Review::launchReviewFlow() {
    if (standInCondition(kConditionKey) == StandInCondition::Failing) {
        return std::make_shared<const Step>(Step{.done = true, .error = Error::LAUNCH_FAILED});
    }
    if (card) return std::make_shared<const Step>(Step{.done = true});

    // The card's callback shares this step with the caller and marks it done through its own
    // pointer. Either way of closing the card counts, so the argument is ignored.
    auto step = std::make_shared<Step>();
    card = &StandInCard::show(
        {.icon = "ui/icon-star",
         .title = "Test review",
         .text = "On a phone the store would ask for your review here. Nothing is sent from this computer.",
         .cancel = "Close"},
        *this, [step](bool) { step->done = true; });
    return step;
}

Review& review() {
    return engine::perRun<Review>();
}

}  // namespace quillo::platform
