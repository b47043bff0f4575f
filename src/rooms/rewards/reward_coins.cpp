/*
 * Flies a coin along a curve with one tween, turning it towards the side it moves to, and switches
 * it off on arrival.
 */
#include "rooms/rewards/reward_coins.h"

#include "core/util/utils.h"
#include "core/util/vosk_util.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace quillo {

void RewardCoin::Init(Vec2 origin, Vec2 c, Vec2 endPosition, engine::Callback onComplete) {
    const auto fly = [=, this](float t) {
        constexpr float kQuarterTurn = 90;
        const Vec2 position = Utils::CalculateQuadraticBezierPoint(origin, c, endPosition, t);
        // Must come before the move, since it compares the new point with the place where the coin
        // still is.
        node().setLocalRotation(position.x < node().worldPosition().x ? -kQuarterTurn : kQuarterTurn);
        node().setWorldPosition(position);
    };
    node().setWorldPosition(origin);
    tween::value(*this, 0, 1, DURATION, fly).ease(Ease::Linear).onComplete([this, onComplete = std::move(onComplete)] {
        // The coin is still active during the callback, so it does not yet count as free for the
        // pool.
        VoskUtil::Call(onComplete);
        node().setActive(false);
    });
}

}  // namespace quillo
