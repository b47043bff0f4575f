#include "rooms/rewards/reward_coins.h"

#include <algorithm>
#include <cmath>
#include "core/util/utils.h"
#include "core/util/vosk_util.h"
#include "engine/base/run.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace quillo {

void RewardCoin::Init(Vec2 origin, Vec2 c, Vec2 end, engine::Callback onArrival) {
    node().setWorldPosition(origin);
    startPosition = origin;
    controlPoint = c;
    endPosition = end;
    onComplete = std::move(onArrival);
    currentDuration = 0;
}

void RewardCoin::onUpdate() {
    constexpr float kStill = 0.0001f;
    currentDuration = std::min(currentDuration + engine::deltaTime(), DURATION);
    const Vec2 position =
        Utils::CalculateQuadraticBezierPoint(startPosition, controlPoint, endPosition, currentDuration / DURATION);
    const float dx = position.x - node().worldPosition().x;
    node().setWorldPosition(position);
    node().setLocalRotation(std::abs(dx) < kStill ? 180 : std::copysign(90.0f, dx));
    if (currentDuration < DURATION) return;
    VoskUtil::Call(std::exchange(onComplete, nullptr));
    node().setActive(false);
}

void RewardCoins::describe(engine::Fields& fields) {
    fields.required("pooledObject", pooledObject);
    fields.field("poolAmount", poolAmount);
    fields.field("willGrow", willGrow);
}

void RewardCoins::onCreate() {
    instance = this;
    for (int i = 0; i < poolAmount; ++i) addCoin();
}

engine::Node* RewardCoins::GetPooledObject() {
    for (engine::Node* coin : pool) {
        if (coin && !coin->activeSelf()) return coin;
    }
    return willGrow ? &addCoin() : nullptr;
}

engine::Node& RewardCoins::addCoin() {
    engine::Node& coin = engine::instantiate(*pooledObject, &node());
    coin.setActive(false);
    pool.emplace_back(&coin);
    return coin;
}

}  // namespace quillo
