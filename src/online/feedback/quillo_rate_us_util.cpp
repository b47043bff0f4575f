#include "online/feedback/quillo_rate_us_util.h"

#include "engine/base/log.h"
#include "platform/stand_in_card.h"

namespace quillo {

engine::Routine QuilloRateUsUtil::OpenAndroidReview() {
    const engine::Handle<platform::StandInCard> card = &platform::StandInCard::show(
        {.icon = "ui/icon-star",
         .title = "Test review",
         .text = "On a phone the store would ask for your review here. Nothing is sent from this computer.",
         .cancel = "Close"});
    co_await engine::until([&card] { return !card; });
    engine::log::info("OpenAndroidReview End!");
}

}  // namespace quillo
