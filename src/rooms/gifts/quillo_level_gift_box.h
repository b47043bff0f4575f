#pragma once

#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Label;
}

struct LevelGift;

/// The level gift on the room's HUD, labelled with the level that opens it. Template field: `targetLevel`.
class QuilloLevelGiftBox final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;
    void SelLevelGift(const LevelGift& gift);

private:
    engine::Handle<engine::Label> targetLevel;
};

}  // namespace quillo
