/*
 * Runs the platform's review flow in two steps, first the request and then the launch, waiting for
 * each to finish. Failures are logged and end the routine normally.
 */
#include "online/feedback/quillo_rate_us_util.h"

#include "engine/base/log.h"
#include "platform/review.h"

namespace quillo {
namespace {

using platform::Review;

// The lambda keeps its own `StepRef`, since it is polled after this function has returned.
engine::Wait finished(const Review::StepRef& step) {
    return engine::until([step] { return step->done; });
}

void logFailure(Review::Error error) {
    engine::log::warning("requestFlowOperation Error:{}", static_cast<int>(error));
}

}  // namespace

engine::Routine QuilloRateUsUtil::OpenAndroidReview() {
    Review& review = platform::review();
    const Review::StepRef request = review.requestReviewFlow();
    co_await finished(request);
    // The launch depends on a successful request, so an error here ends the routine before any
    // dialog is opened.
    if (request->error != Review::Error::NONE) {
        logFailure(request->error);
        co_return;
    }
    const Review::StepRef launch = review.launchReviewFlow();
    co_await finished(launch);
    if (launch->error == Review::Error::NONE) {
        engine::log::info("OpenAndroidReview End!");
    } else {
        logFailure(launch->error);
    }
}

}  // namespace quillo
