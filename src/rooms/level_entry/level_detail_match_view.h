#pragma once

#include "rooms/level_entry/level_detail_view.h"

namespace quillo {

class ModelInterface;

/// The level's details after the player has given up on it: Play tries again, and cancelling goes back to the room.
class LevelDetailMatchView final : public LevelDetailView {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    using LevelDetailView::OnCancel;
    void OnCancel() override;
    void RollbackLevel();

    /// Hides the mark of the lost life while lives are infinite.
    void SetInfiniteLife(bool value);

private:
    ModelInterface* modelInterface = nullptr;
    engine::Handle<engine::Node> LifeReduction;
};

}  // namespace quillo
