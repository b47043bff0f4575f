#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace quillo {

/// Asks the schedule server which bonus room comes next, and when. The game itself goes by BonusRoomSchedule.
class TolvBonusRoomChecker final : public engine::Component {
public:
    /// Calls back with false, whatever the outcome. A reply that names no bonus room or no time changes nothing.
    static engine::Routine checkBonusRoom(std::function<void(bool)> callback);

    /// "brNA" and "brstNA" until the server has answered.
    static std::string GetNextRoom();
    static std::string GetNextRoomActivated();
};

}  // namespace quillo
