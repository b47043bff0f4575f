#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class ParticleSystem;
}

/// One beam of a super colour. It steers the glow at the beam's head, the template field `psGlow`.
class PsRainbowBeam final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// Shows the glow, pointing back along the way. A beam that goes nowhere has none.
    void Init(Vec2 moveDirection);
    /// Stops the glow. What it has left behind fades by itself.
    void DisableGlow();

private:
    void onCreate() override;

    engine::Handle<engine::ParticleSystem> psGlow;
    Vec2 glowHome{0};
};

}  // namespace quillo
