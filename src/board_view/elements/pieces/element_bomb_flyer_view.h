#pragma once

#include <vector>

#include "board_view/elements/pieces/element_bomb_view.h"

namespace quillo {

class AudioSFX;
namespace engine {
class ParticleSystem;
}

/// The flyer, which takes off from its cell, circles out in a spiral and dives onto its target.
///
/// Template fields: `explosionSkeleton` ("idle", "start" and "end"), `rocketship` (the node that flies) with its
/// `rocketshipSkeleton` ("flying"), `defeatPoint`, `startParticle`, `stopParticle` and `audioAddCoins`.
class ElementBombFlyerView final : public ElementBombView {
public:
    /// In world units.
    static constexpr float SPEED = 6;
    static constexpr float MAX_RADIUS = 2.2f;
    static constexpr float ALTITUDE_SCALE = 1.2f;

    struct FlightPath {
        /// Without the start.
        std::vector<Vec2> points;
        /// What the flight is timed by.
        float distance = 0;
    };

    /// `heading` is the flyer's rotation. The longer the frame, the sooner the spiral widens.
    static FlightPath BuildFlightPath(Vec2 start, float heading, Vec2 target, int flyerCount, float frameDuration);

    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;

    /// Of several flyers, the first calls `onHitNear` as it ignites and the last `onTakeoff`. Each calls `onComplete`
    /// when it hits, and is then deleted and reported.
    engine::Routine StartFlying(int flyerIndex, int flyerCount, Vec2 endPosition, engine::Callback onHitNear,
                                engine::Callback onTakeoff, engine::Callback onComplete);

private:
    void onCreate() override;
    engine::Routine ignite(bool isFirst, engine::Callback onHitNear);
    engine::Tween fly(FlightPath path);
    engine::Routine strike(Vec2 target, engine::Callback onHit);

    engine::Handle<engine::ParticleSystem> startParticle, stopParticle;
    engine::Handle<engine::Skeleton> explosionSkeleton, rocketshipSkeleton;
    engine::Handle<engine::Node> rocketship, defeatPoint;
    engine::Handle<AudioSFX> audioAddCoins;
    Vec2 initialRocketshipPosition{0};
    float initialRocketshipRotation = 0;
};

}  // namespace quillo
