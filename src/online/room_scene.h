#pragma once

#include "engine/routine/routine.h"

namespace quillo {

/// What the online services, which outlive scenes, ask of the room scene. While no room scene is open, each request
/// is dropped.
class RoomScene {
public:
    virtual bool isOpen() const = 0;
    /// The routine ends with the scene.
    virtual void runRoutine(engine::Routine routine) = 0;
    /// Begins the visit again, as after the player's save was replaced.
    virtual void Restart() = 0;
    /// The rating prompt was answered.
    virtual void setRated() = 0;
    /// Pays for a rating, and shows the new balances.
    virtual void addRateReward() = 0;

protected:
    ~RoomScene() = default;
};

}  // namespace quillo
