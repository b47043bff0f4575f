/*
 * Flies coins from a small pool and checks where they land, how they are turned and when they can
 * be used again. The pool helper builds a pool from JSON, and fly takes a coin from it, activates
 * it and records in landedAt where it was when its callback ran.
 */
#include "match/hud/reward_coins.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/node.h"
#include "support/engine/engine_test.h"

namespace quillo {
namespace {

struct RewardCoinsTest : EngineTest {
    RewardCoinsTest() {
        registerComponent<RewardCoins>("RewardCoins");
        registerComponent<RewardCoin>("RewardCoin");
        files.write("coin.json", R"({"RewardCoin": {}})");
    }

    RewardCoins& pool(bool willGrow) {
        // The doubled braces are how fmt writes a literal brace; only the lone pair takes the
        // value of willGrow.
        engine::Node& node = build(fmt::format(R"({{"RewardCoins": {{"pooledObject": "coin", "willGrow": {}}}}})",
                                               willGrow ? "true" : "false"));
        frames();
        return *node.get<RewardCoins>();
    }

    /// Flies a coin of the pool, and notes where it was when it landed.
    engine::Node& fly(RewardCoins& coins, Vec2 from, Vec2 control, Vec2 to) {
        engine::Node& coin = *coins.GetPooledObject();
        coin.setActive(true);
        coin.get<RewardCoin>()->Init(from, control, to, [this, &coin] { landedAt = coin.worldPosition(); });
        return coin;
    }

    std::optional<Vec2> landedAt;
};

TEST_F(RewardCoinsTest, ACoinLandsExactlyOnItsTargetAfterItsFlightAndGoesBackToThePool) {
    RewardCoins& coins = pool(true);
    const Vec2 target(3.7f, -1.3f);
    engine::Node& coin = fly(coins, {-2, 0}, {3.7f, 5}, target);
    // Stops two frames short of the landing. The three frames waited below then pass it by one,
    // which pins the duration to within a few frames.
    wait(RewardCoin::DURATION - 2 * kFrameSeconds);
    EXPECT_FALSE(landedAt);
    EXPECT_EQ(coin.localRotation(), 90);  // heading right
    wait(3 * kFrameSeconds);
    EXPECT_EQ(landedAt, target);
    EXPECT_FALSE(coin.activeSelf());
    // The pool hands out the very same node, so the landed coin is used again and no new one is
    // made.
    EXPECT_EQ(coins.GetPooledObject(), &coin);
}

TEST_F(RewardCoinsTest, ACoinTurnsTheWayItGoes) {
    const struct {
        Vec2 to;
        float rotation;
    } kCases[] = {{{-4, 0}, -90}, {{4, 0}, 90}, {{0, 4}, 180}};
    RewardCoins& coins = pool(true);
    for (const auto& [to, rotation] : kCases) {
        // The control point is halfway to the target, (2, 0) for (4, 0), so the path is straight
        // and the angle can be compared exactly at any moment of the flight.
        engine::Node& coin = fly(coins, {0, 0}, (Vec2(0) + to) / 2.0f, to);
        frames(3);
        EXPECT_EQ(coin.localRotation(), rotation) << to.x << " " << to.y;
        wait(RewardCoin::DURATION);
    }
}

TEST_F(RewardCoinsTest, APoolThatMayNotGrowRunsOut) {
    for (const bool willGrow : {true, false}) {
        RewardCoins& coins = pool(willGrow);
        fly(coins, {0, 0}, {1, 5}, {2, 0});
        fly(coins, {0, 0}, {1, 5}, {2, 0});
        // Two coins are in the air, and that is all the pool starts with: a third request makes a
        // new coin or returns null.
        EXPECT_EQ(coins.GetPooledObject() != nullptr, willGrow);
        wait(RewardCoin::DURATION + kFrameSeconds);
        // By now both coins have landed, so even the pool that may not grow has one to give.
        EXPECT_NE(coins.GetPooledObject(), nullptr);
    }
}

}  // namespace
}  // namespace quillo
