/*
 * Plays one blast on two tween sequences: one launches the trails, flies them apart and clears up,
 * the other makes the caller's callback on the way. `finish` puts everything back to rest, so the
 * same blast can be played again.
 */
#include "board_view/effects/stripe_effect.h"

#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"

namespace quillo {
namespace {

// The rig "rigs/boosters/rocket-blast" moves its rocket by the same figures.
constexpr float kWindUp = 0.32f;
constexpr float kHitAfterLaunch = 0.3f;
constexpr float kFlightDuration = 1.8f;
constexpr float kFlightDistance = 2000;

}  // namespace

void StripeEffect::describe(engine::Fields& fields) {
    fields.required("leftFinalTrail", leftFinalTrail);
    fields.required("rightFinalTrail", rightFinalTrail);
    fields.required("explosion", explosion);
    fields.required("leftAction", leftAction);
    fields.required("rightAction", rightAction);
}

void StripeEffect::Play(engine::Callback callback) {
    node().setActive(true);
    // A reused blast has its animations where the last play left them, so both are wound back.
    for (const engine::Skeleton* half : {leftAction.get(), rightAction.get()}) {
        if (const auto entry = half->current()) entry->trackTime = 0;
    }
    // Launches at 0.32 s and ends at 0.32 + 1.8 = 2.12 s.
    tween::sequence(*this)
        .interval(kWindUp)
        .callback([this] { launch(); })
        .append(tween::moveLocalX(leftFinalTrail->node(), kFlightDistance, kFlightDuration))
        .join(tween::moveLocalX(rightFinalTrail->node(), -kFlightDistance, kFlightDuration))
        .onComplete([this] { finish(); });
    // Due at 0.32 + 0.3 = 0.62 s, while the trails still fly.
    if (callback) tween::sequence(*this).interval(kWindUp + kHitAfterLaunch).onComplete(std::move(callback));
}

void StripeEffect::launch() {
    explosion->restart();
    leftFinalTrail->restart();
    rightFinalTrail->restart();
}

void StripeEffect::finish() {
    // The next flight starts from the middle again.
    leftFinalTrail->node().setLocalPosition({0, 0});
    rightFinalTrail->node().setLocalPosition({0, 0});
    node().setActive(false);
    // Comes last: in `StripeEffectPool` this gives the blast back, so it must be at rest by then.
    if (onComplete) onComplete();
}

}  // namespace quillo
