#pragma once

#include "match/room_ports.h"
#include "rooms/level_entry/level_detail_view.h"

namespace quillo {

class ModelInterface;

/// The level's details after the player has given up on it: Play tries again, and cancelling goes back to the room.
class LevelDetailMatchView final : public LevelDetailView, public LevelRetryPopup {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    using LevelDetailView::OnCancel;
    void OnCancel() override;
    void RollbackLevel();

    void SetInfiniteLife(bool value) override;

private:
    ModelInterface* modelInterface = nullptr;
    engine::Handle<engine::Node> LifeReduction;
};

}  // namespace quillo
