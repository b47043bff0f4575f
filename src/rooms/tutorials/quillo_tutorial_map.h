#pragma once

#include "rooms/tutorials/quillo_room_and_map_tutorial.h"

namespace quillo {

/// Introduces a map of clients. No scene has such a map yet.
class QuilloTutorialMap final : public QuilloRoomAndMapTutorial {
public:
    enum Step { SELECT_CLIENT, PLAY_CLIENT, COMPLETE };

    QuilloTutorialMap();

    /// Saves the first step.
    static void Reset();

private:
    int checkedStep(int step) const override {
        return step >= SELECT_CLIENT && step <= COMPLETE ? step : SELECT_CLIENT;
    }
};

}  // namespace quillo
