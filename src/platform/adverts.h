#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/routine/routine.h"

namespace quillo::platform {

class StandInCard;

/// Stands in for a phone's rewarded videos with a card that counts five seconds down and can be closed early. Nothing
/// leaves the machine. A video that is watched raises opened, started, ended, rewarded and closed, in that order.
class Adverts final : public engine::Object {
public:
    /// See StandInCondition. When failing, a video is on offer but cannot be shown.
    static constexpr const char* kConditionKey = "test-adverts-condition";

    engine::Event<> opened;
    engine::Event<> closed;
    engine::Event<bool> availabilityChanged;
    engine::Event<> started;
    engine::Event<> ended;
    /// These two give the placement's name.
    engine::Event<const std::string&> rewarded;
    engine::Event<const std::string&> clicked;
    /// Gives the reason.
    engine::Event<const std::string&> showFailed;

    void start(const std::string& appKey);
    bool isRewardedVideoAvailable() const;
    void showRewardedVideo();

private:
    engine::Routine play();

    bool running = false;
    engine::Handle<StandInCard> card;
};

/// The run's advert service.
Adverts& adverts();

}  // namespace quillo::platform
