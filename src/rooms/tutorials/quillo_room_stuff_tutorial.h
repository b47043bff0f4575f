#pragma once

#include "rooms/tutorials/quillo_room_and_map_tutorial.h"

namespace quillo {

/// The first tutorial: buying the floor, choosing it, and on to the first level.
class QuilloRoomStuffTutorial final : public QuilloRoomAndMapTutorial {
public:
    enum Step { SHOW_PRICE, BUY_STUFF, SELECT_STUFF_VARIANT, ACCEPT_STUFF_VARIANT, PLAY_LEVEL, COMPLETE };

    QuilloRoomStuffTutorial();

    /// Saves the first step.
    static void Reset();
};

}  // namespace quillo
