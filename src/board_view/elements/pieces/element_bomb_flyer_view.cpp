/*
 * Runs a flyer's whole attack as one routine: StartFlying ignites it, waits for its turn in the
 * queue, flies the path from BuildFlightPath, strikes the target and then starts the destruction.
 * The rocketship node does the flying, while the explosion skeleton plays the ignition at the cell
 * and the impact at the target. Both are moved on the way, so init puts them back, using the pose
 * that onCreate stored.
 */
#include "board_view/elements/pieces/element_bomb_flyer_view.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_sfx.h"
#include "core/util/utils.h"
#include "engine/base/run.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {
namespace {

constexpr Vec2 kUp{0, 1};

}  // namespace

void ElementBombFlyerView::describe(engine::Fields& fields) {
    ElementBombView::describe(fields);
    fields.required("explosionSkeleton", explosionSkeleton);
    fields.required("rocketship", rocketship);
    fields.required("rocketshipSkeleton", rocketshipSkeleton);
    fields.field("defeatPoint", defeatPoint);
    fields.field("startParticle", startParticle);
    fields.field("stopParticle", stopParticle);
    fields.field("audioAddCoins", audioAddCoins);
}

void ElementBombFlyerView::onCreate() {
    // Taken before any flight has moved the node, as init restores this pose.
    initialRocketshipPosition = rocketship->localPosition();
    initialRocketshipRotation = rocketship->localRotation();
}

void ElementBombFlyerView::init(const ElementData& data) {
    // A tween that is still running would overwrite the pose set below.
    tween::kill(*rocketship);
    rocketship->setActive(false);
    rocketship->setLocalScale(1);
    rocketship->setLocalPosition(initialRocketshipPosition);
    rocketship->setLocalRotation(initialRocketshipRotation);
    // Undoes strike, which leaves this node at the target and last among its siblings.
    explosionSkeleton->node().setLocalPosition({0, 0});
    explosionSkeleton->node().moveFirst();
    explosionSkeleton->play("idle", true);
    ElementBombView::init(data);
}

ElementBombFlyerView::FlightPath ElementBombFlyerView::BuildFlightPath(Vec2 start, float heading, Vec2 target,
                                                                       int flyerCount, float frameDuration) {
    constexpr float kDegreesPerSegment = 5;
    constexpr float kDiveAngle = 45;
    constexpr float kStopShort = 0.5f;
    constexpr int kPointsPerSegment = 20;

    // It turns clockwise until it nearly faces the target, with one more round if that is soon or it has company.
    const Vec2 toTarget = target - start;
    const Vec2 ahead = engine::rotated(kUp, heading);
    // Measured clockwise from the heading, in degrees: 0 is straight ahead and 90 is to the right.
    const float angle = engine::angleOf({engine::dot(toTarget, ahead), engine::cross(toTarget, ahead)});
    // A lone flyer with its target at 90 turns 45 degrees. With the target straight ahead it turns
    // 0 - 45 + 360 = 315.
    const float turn = angle - kDiveAngle + (angle < 90 || flyerCount > 1 ? 360.0f : 0.0f);
    // With the start and the end added, the controls number 3n + 1, which is what n joined cubic
    // segments need. A turn of 45 gives 29 spiral points, so 31 controls and 10 segments.
    const int spiralPoints = 3 * static_cast<int>(std::ceil(turn / kDegreesPerSegment)) + 2;

    FlightPath path;
    std::vector<Vec2> controls{start};
    float radius = 0;
    for (int i = 0; i < spiralPoints; ++i) {
        // Each step closes a fixed share of the gap to MAX_RADIUS. At 1/60 the first radius is
        // about 0.04, and after 29 steps it is about 0.85. The cap of 1 keeps a long frame from
        // overshooting.
        radius += (MAX_RADIUS - radius) * std::min(frameDuration, 1.0f);
        const float turned = turn * static_cast<float>(i) / static_cast<float>(spiralPoints);
        const Vec2 point = start + engine::rotated(ahead, -turned) * radius;
        path.distance += engine::distance(controls.back(), point);
        controls.push_back(point);
    }
    // The distance adds up straight lines between the controls and runs to the target itself, so
    // it is somewhat longer than the curve that is flown.
    path.distance += engine::distance(controls.back(), target);
    // The path ends half a unit before the target, on the line of approach.
    controls.push_back(target - engine::normalized(target - controls.back()) * kStopShort);

    for (std::size_t i = 0; i + 3 < controls.size(); i += 3) {
        // Starts at 1 because point 0 of a segment is the last point of the one before, or the
        // start of the flight.
        for (int step = 1; step <= kPointsPerSegment; ++step) {
            path.points.push_back(Utils::CalculateCubicBezierPoint(controls[i], controls[i + 1], controls[i + 2],
                                                                   controls[i + 3],
                                                                   static_cast<float>(step) / kPointsPerSegment));
        }
    }
    return path;
}

engine::Routine ElementBombFlyerView::StartFlying(int flyerIndex, int flyerCount, Vec2 endPosition,
                                                  engine::Callback onHitNear, engine::Callback onTakeoff,
                                                  engine::Callback onComplete) {
    constexpr float kQueueInterval = 0.55f;
    constexpr float kTakeoffDelay = 0.1f;
    // The frame that shapes the spiral is a nominal one, so that a slow machine shows the same flight.
    constexpr float kFrameDuration = 1.0f / 60;

    markLeaving();
    co_await ignite(flyerIndex == 0, std::move(onHitNear));
    rocketship->setActive(true);
    rocketshipSkeleton->play("flying", true);
    // The later flyers do not wait in ignite, so this delay alone spaces them: 1.1 seconds for
    // index 1, 1.65 for index 2.
    if (flyerIndex > 0) co_await engine::seconds(static_cast<float>(flyerIndex + 1) * kQueueInterval);

    if (flyerIndex + 1 == flyerCount && onTakeoff) engine::after(*this, kTakeoffDelay, std::move(onTakeoff));
    // Read only after the waiting, so that the path begins where the rocketship is when it leaves.
    const Vec2 start = rocketship->worldPosition();
    co_await fly(BuildFlightPath(start, rocketship->worldRotation(), endPosition, flyerCount, kFrameDuration))
        .completion();
    co_await strike(endPosition, std::move(onComplete));
    startDestroying();
}

engine::Routine ElementBombFlyerView::ignite(bool isFirst, engine::Callback onHitNear) {
    constexpr float kHitNearShare = 0.4f;
    constexpr float kLiftOffTime = 0.44f;
    const engine::TrackEntryRef ignition = explosionSkeleton->play("start");
    if (!isFirst) {
        // Later flyers jump to the end of the ignition and make no near hit.
        ignition->trackTime = ignition->duration();
        co_return;
    }
    if (startParticle) startParticle->restart();
    co_await ignition->past(kHitNearShare * ignition->duration());
    if (onHitNear) onHitNear();
    // Counted from the start of the animation, not from the callback.
    co_await ignition->past(kLiftOffTime);
}

engine::Tween ElementBombFlyerView::fly(FlightPath path) {
    // SPEED is an average, since the easing starts slowly and ends fast. For 12 units the flight
    // takes 2 seconds: half a second growing, one second at full size and half a second shrinking.
    const float duration = path.distance / SPEED;
    tween::sequence(*rocketship)
        .append(tween::scale(*rocketship, ALTITUDE_SCALE, duration / 4))
        .interval(duration / 2)
        .append(tween::scale(*rocketship, 1, duration / 4));

    // Shared, because the update callback outlives this function and needs the previous position
    // each time.
    const auto lastPosition = std::make_shared<Vec2>(rocketship->worldPosition());
    return tween::path(*rocketship, std::move(path.points), duration).ease(Ease::InQuad).onUpdate([this, lastPosition] {
        node().moveLast();
        const Vec2 position = rocketship->worldPosition();
        const Vec2 step = position - std::exchange(*lastPosition, position);
        // A step of zero has no direction, so the last rotation is kept. The art points up, hence
        // a step to the right gives -90.
        if (step != Vec2(0)) rocketship->setWorldRotation(engine::angleOf(step) - engine::angleOf(kUp));
    });
}

engine::Routine ElementBombFlyerView::strike(Vec2 target, engine::Callback onHit) {
    constexpr float kVanishShare = 0.25f;
    constexpr float kHitShare = 0.6f;
    engine::Node& explosion = explosionSkeleton->node();
    explosion.setWorldPosition(target);
    if (defeatPoint) explosion.setLocalPosition(explosion.localPosition() + defeatPoint->localPosition());
    explosion.moveLast();
    const engine::TrackEntryRef impact = explosionSkeleton->play("end");
    if (audioAddCoins) audioAddCoins->PlaySound();
    if (stopParticle) stopParticle->restart();

    // The rocketship stays visible for the first quarter of the impact. The hit is called at 60
    // percent, and the routine returns only when the animation is over.
    co_await impact->past(kVanishShare * impact->duration());
    rocketship->setActive(false);
    co_await impact->past(kHitShare * impact->duration());
    if (onHit) onHit();
    co_await impact->completion();
}

}  // namespace quillo
