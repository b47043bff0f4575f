#pragma once

#include <vector>
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/resources/template.h"
#include "engine/scene/component.h"

namespace quillo {

/// A coin that flies along a curve and then puts itself away.
class RewardCoin final : public engine::Component {
public:
    static constexpr float DURATION = 0.4f;

    /// World points; `c` is the curve's control point. Guard a callback whose owner may go first.
    void Init(Vec2 origin, Vec2 c, Vec2 end, engine::Callback onArrival);

private:
    void onUpdate() override;

    float currentDuration = 0;
    Vec2 startPosition{0};
    Vec2 controlPoint{0};
    Vec2 endPosition{0};
    engine::Callback onComplete;
};

/// The scene's pool of RewardCoin objects. Template fields: `pooledObject`, `poolAmount` and `willGrow`.
class RewardCoins final : public engine::Component {
public:
    static inline engine::Handle<RewardCoins> instance;

    void describe(engine::Fields& fields) override;

    /// An inactive coin, for the caller to activate. None if all are in flight and the pool may not grow.
    engine::Node* GetPooledObject();

private:
    void onCreate() override;
    engine::Node& addCoin();

    engine::TemplateRef pooledObject;
    int poolAmount = 2;
    bool willGrow = true;
    std::vector<engine::Handle<engine::Node>> pool;
};

}  // namespace quillo
