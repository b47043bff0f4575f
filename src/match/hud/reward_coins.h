#pragma once

#include "core/util/copy_pool.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"

namespace quillo {

/// The coins that fly from the moves counter after a win.
class RewardCoins final : public CopyPool {
public:
    static inline engine::Handle<RewardCoins> instance;

private:
    void onCreate() override { instance = this; }
};

/// One flying coin. It hides when it lands, which gives it back to its pool.
class RewardCoin final : public engine::Component {
public:
    static constexpr float DURATION = 0.4f;

    /// The three world points of a quadratic curve.
    void Init(Vec2 origin, Vec2 c, Vec2 endPosition, engine::Callback onComplete);
};

}  // namespace quillo
