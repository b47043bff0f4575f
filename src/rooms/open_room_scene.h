#pragma once

#include "online/room_scene.h"

namespace quillo {

/// Answers for the room scene that is open, if any. It is bound for the whole run.
class OpenRoomScene final : public RoomScene {
public:
    bool isOpen() const override;
    void runRoutine(engine::Routine routine) override;
    void Restart() override;
    void setRated() override;
    void addRateReward() override;
};

}  // namespace quillo
