#pragma once

#include "rooms/tutorials/quillo_room_and_map_tutorial.h"

namespace quillo {

namespace engine {
class Image;
}

/// Explains the progress ring and the star item, one step at a time: OK hides it until it is enabled again.
/// Template fields: `buttonOk`, `shroud`. Handler: `OnOK`.
class QuilloRoomBonusStuffTutorial final : public QuilloRoomAndMapTutorial {
public:
    enum Step { ROOM_PROGRESS, BONUS_STUFF, COMPLETE };

    QuilloRoomBonusStuffTutorial();
    void describe(engine::Fields& fields) override;

    /// Saves the first step.
    static void Reset();

    bool HasStep(int step) const { return GetStep() == step; }
    void OnOK();

private:
    void UpdateState() override;

    engine::Handle<engine::Node> buttonOk;
    engine::Handle<engine::Image> shroud;
};

}  // namespace quillo
