/*
 * Ends particle effects in three ways. Two components ask each frame whether the system has died
 * out, then destroy or deactivate the node; the third sets a tint at start and destroys the node
 * by a timer.
 */
#include "core/widgets/particle_lifetimes.h"

#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace quillo {

namespace {

// A node without a particle system does not count as died out, so it stays.
bool hasDiedOut(const engine::Node& node) {
    const auto* particles = node.get<engine::ParticleSystem>();
    return particles && !particles->isAlive();
}

}  // namespace

void ParticleAutoDestruct::onUpdate() {
    if (hasDiedOut(node())) node().destroy();
}

void ParticleAutoDisable::onUpdate() {
    if (hasDiedOut(node())) node().setActive(false);
}

void destroyParticle::describe(engine::Fields& fields) {
    fields.field("elementColor", elementColor);
}

void destroyParticle::SetColor(ElementColor newColor) {
    // Indexed by the enum's number, so the order must follow ElementColor.
    constexpr Color kColors[] = {{1, 1, 1},          {1, 0, 0}, {0, 0, 0.8f},      {1, 0.5f, 1},
                                 {0.4f, 0.2f, 0.6f}, {0, 1, 0}, {1, 0.92f, 0.016f}};
    constexpr float kAlpha = 0.8f;
    elementColor = kColors[static_cast<std::size_t>(newColor)].withAlpha(kAlpha);
}

void destroyParticle::onStart() {
    auto* particles = node().get<engine::ParticleSystem>();
    if (!particles) return;
    particles->setColor(elementColor);
    engine::after(*this, particles->duration(), [this] { node().destroy(); });
}

}  // namespace quillo
