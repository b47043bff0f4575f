#pragma once

#include "core/element_color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo {

/// Destroys its node once the particle system there has died out.
class ParticleAutoDestruct final : public engine::Component {
    void onUpdate() override;
};

/// Deactivates its node once the particle system there has died out, so that the effect can be used again.
class ParticleAutoDisable final : public engine::Component {
    void onUpdate() override;
};

/// Tints the particle system on its node, and destroys the node after one emission. Template field: `elementColor`.
class destroyParticle final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// Has an effect only before the component starts.
    void SetColor(ElementColor newColor);

private:
    void onStart() override;

    Color elementColor{1, 1, 1, 0.5f};
};

}  // namespace quillo
