#include "match/hud/reward_coins.h"

#include <cmath>

#include "core/util/utils.h"
#include "core/util/vosk_util.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace quillo {

namespace {

/// The coin's turn in degrees, from its step to the right: it leans the way it goes, and stands on its head while it
/// only rises or falls.
float heading(float dx) {
    constexpr float kStill = 0.0001f;
    constexpr float kQuarterTurn = 90;
    if (std::abs(dx) < kStill) return 2 * kQuarterTurn;
    return dx < 0 ? -kQuarterTurn : kQuarterTurn;
}

}  // namespace

void RewardCoin::Init(Vec2 origin, Vec2 c, Vec2 endPosition, engine::Callback onComplete) {
    const auto fly = [=, this](float t) {
        const Vec2 position = Utils::CalculateQuadraticBezierPoint(origin, c, endPosition, t);
        node().setLocalRotation(heading(position.x - node().worldPosition().x));
        node().setWorldPosition(position);
    };
    node().setWorldPosition(origin);
    tween::value(*this, 0, 1, DURATION, fly).ease(Ease::Linear).onComplete([this, onComplete = std::move(onComplete)] {
        VoskUtil::Call(onComplete);
        node().setActive(false);
    });
}

}  // namespace quillo
