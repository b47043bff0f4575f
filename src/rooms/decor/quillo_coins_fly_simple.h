#pragma once

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class ParticleSystem;
}

/// Flies its node, with a coin or coupon and two trails, from the HUD to a bought item. Touches are blocked meanwhile.
class QuilloCoinsFlySimple final : public engine::Component {
public:
    static constexpr float TOTAL_DURATION = 1.0f;

    void describe(engine::Fields& fields) override;

    /// Calls back once touches are let through again. Guard a callback whose owner may go first.
    void PlayAnimation(Vec2 destination, engine::Callback onComplete);

private:
    void onCreate() override;

    engine::Handle<engine::Node> originStartPosition;
    engine::Handle<engine::Node> coinIconFX;
    engine::Handle<engine::ParticleSystem> starsTrailFX;
    engine::Handle<engine::ParticleSystem> coinsTrailFX;
};

}  // namespace quillo
