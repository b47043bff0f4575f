#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class ParticleSystem;
class Skeleton;
}  // namespace engine

/// The blast of a stripe booster along its node's x axis: two rockets wind up and race apart, leaving trails. Its node
/// is active only while it plays.
///
/// Template fields: the skeletons `leftAction` and `rightAction`, each with an animation on track 0, and the particle
/// systems `explosion`, `leftFinalTrail` and `rightFinalTrail`.
class StripeEffect final : public engine::Component {
public:
    /// Runs at the end of each play.
    engine::Callback onComplete;

    void describe(engine::Fields& fields) override;

    /// `callback`, which may be empty, is made when the blast hits.
    void Play(engine::Callback callback);

private:
    void launch();
    void finish();

    engine::Handle<engine::ParticleSystem> leftFinalTrail, rightFinalTrail, explosion;
    engine::Handle<engine::Skeleton> leftAction, rightAction;
};

}  // namespace quillo
