/*
 * Turns a beam's glow to face its travel and sets it slightly behind.
 */
#include "board_view/effects/ps_rainbow_beam.h"

#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"

namespace quillo {

void PsRainbowBeam::describe(engine::Fields& fields) {
    fields.required("psGlow", psGlow);
}

void PsRainbowBeam::onCreate() {
    // Kept so that each Init offsets from the same place and shifts do not add up.
    glowHome = psGlow->node().localPosition();
}

void PsRainbowBeam::Init(Vec2 moveDirection) {
    constexpr float kGlowLag = 0.35f;
    engine::Node& glow = psGlow->node();
    glow.setActive(moveDirection != Vec2(0));
    // A zero direction has no angle or unit length, so the glow stays hidden.
    if (!glow.activeSelf()) return;
    glow.setWorldRotation(engine::angleOf(moveDirection) - 180);
    glow.setLocalPosition(glowHome - engine::normalized(moveDirection) * kGlowLag);
    psGlow->restart();
}

void PsRainbowBeam::DisableGlow() {
    psGlow->stop();
}

}  // namespace quillo
