#pragma once

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class ParticleSystem;
}

/// The burst of a destroyed element: the particle system and the sound, if any, on its node. It outlasts the element's
/// view.
class ElementDestroyView final : public engine::Component {
public:
    /// Runs once each time the burst has died out.
    engine::Callback onComplete;

    /// The tint is for the node's own system, not for those below it.
    void Play(Color tint = engine::kWhite);

private:
    void onCreate() override;
    void onUpdate() override;

    engine::Handle<engine::ParticleSystem> ps;
    Color ownColor;
    bool playingIsStarted = false;
};

}  // namespace quillo
