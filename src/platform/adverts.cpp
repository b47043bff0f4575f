/*
 * Plays a mock rewarded video as a countdown card and raises the events that go with it. start has
 * to come first, since no video is available until then. showRewardedVideo refuses or opens the
 * card, play counts down and grants the reward, and the card's own callback raises closed.
 */
#include "platform/adverts.h"

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/scene/node.h"
#include "platform/stand_in_card.h"
#include "platform/stand_in_condition.h"

namespace quillo::platform {

void Adverts::start(const std::string& appKey) {
    if (std::exchange(running, true)) return;
    engine::log::debug("[Adverts] started {} an application key", appKey.empty() ? "without" : "with");
    availabilityChanged(isRewardedVideoAvailable());
}

bool Adverts::isRewardedVideoAvailable() const {
    return running && standInCondition(kConditionKey) != StandInCondition::Unavailable;
}

void Adverts::showRewardedVideo() {
    if (card) return showFailed("A video is playing already");
    if (!isRewardedVideoAvailable()) return showFailed("No video is available");
    // The failing condition passes the availability check above, so it has to be tested apart.
    if (standInCondition(kConditionKey) == StandInCondition::Failing) return showFailed("The video cannot be played");

    card = &StandInCard::show({.icon = "ui/icon-video",
                               .title = "Advert",
                               .text = "This card stands in for a video advert. Wait for its end to get the reward.",
                               .cancel = "Skip"},
                              *this, [this](bool) { closed(); });
    // The card is stored before listeners run, so one that asks for another video at this point is
    // refused.
    opened();
    engine::startRoutine(*card, play());
}

engine::Routine Adverts::play() {
    constexpr int kVideoSeconds = 5;
    started();
    // Shows 5 down to 1, for a second each.
    for (int left = kVideoSeconds; left > 0; --left) {
        card->setDetail(std::to_string(left));
        co_await engine::seconds(1);
    }
    if (card->node().isBeingDestroyed()) co_return;  // skipped in this very frame
    ended();
    rewarded("DefaultRewardedVideo");
    card->close(true);
}

Adverts& adverts() {
    return engine::perRun<Adverts>();
}

}  // namespace quillo::platform
