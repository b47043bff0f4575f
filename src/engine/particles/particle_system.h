#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/graphic.h"

namespace quillo::engine {

struct ParticleStyle;

/// Emits sprites that fly, spin and fade. Its colour tints them all. Playing, stopping, clearing and being alive take
/// in the systems below its node; disabling it stops and clears it. Its fields are in docs/templates.md.
///
/// A frame only notes which particles are born. Where they are is worked out when they are drawn.
class ParticleSystem final : public Graphic {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    /// Emits from the beginning. Particles that are under way fly on.
    void play();
    /// Emits no more.
    void stop();
    /// Removes the particles that are under way.
    void clear();
    void restart();

    /// Played and not stopped, and not yet died out.
    bool isPlaying() const { return playing_ && isAlive(); }
    /// Emitting, or with particles under way.
    bool isAlive() const;
    /// From the start of one emission to the death of its last particle.
    float duration() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void describe(Fields& fields) override;
    void draw(DrawList& list) const override;

private:
    struct Particle {
        double born;
        std::uint64_t seed;
        /// The emitter's transform at that time, for a system in world space.
        Affine toWorld;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void forEachSystem(void (*act)(ParticleSystem&));
    void beginEmitting();
    void emitDue(float seconds);
    void drawParticle(DrawList& list, const Particle& particle) const;

    std::unique_ptr<ParticleStyle> style_;
    std::vector<Handle<ParticleSystem>> below_;
    std::vector<Particle> particles_;  // oldest first
    double clock_ = 0;
    double emissionStart_ = 0;
    int emitted_ = 0;
    Vec2 lastOrigin_{0};
    bool burstDue_ = false;
    bool emitting_ = false;
    bool playing_ = false;
};

}  // namespace quillo::engine
