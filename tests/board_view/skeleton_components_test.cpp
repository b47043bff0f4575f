/*
 * Builds nodes with skeleton components from JSON and moves time on or taps the screen to see when
 * their animations start, repeat and end. All of them share one rig, and the waits are worked out
 * from its two durations.
 */
#include "board_view/components.h"
#include "board_view/skeletons/skeleton_player_with_interval.h"
#include "engine/skeleton/skeleton.h"
#include "support/engine/engine_test.h"

namespace quillo {
namespace {

class SkeletonComponentsTest : public EngineTest {
protected:
    SkeletonComponentsTest() {
        // The components have to be known before build reads their names from JSON.
        registerBoardViewComponents(engine::perRun<engine::ComponentRegistry>());
        files.write("rig.json",
                    R"({"bones": [], "animations": {"animation": {"duration": 1.5}, "idle": {"duration": 9}}})");
    }
};

TEST_F(SkeletonComponentsTest, DestroyerGoesAfterOnePlayAndLeavesItsParticles) {
    files.write("puff.json", "{}");
    // At double speed the 1.5 second animation ends after 0.75 seconds, between the two checks.
    // The handle turns false once the node is destroyed, where a plain reference would dangle.
    const engine::Handle effect = &build(R"({"position": [3, 4], "Skeleton": {"rig": "rig", "timeScale": 2},
        "SkeletonDestroyer": {"skeleton": ".", "afterParticle": "puff"}})");
    wait(0.7f);
    EXPECT_TRUE(effect);
    wait(0.1f);
    EXPECT_FALSE(effect);
    // The particles appear where the effect stood.
    EXPECT_EQ(engine::stage().findNode("puff")->localPosition(), Vec2(3, 4));
}

TEST_F(SkeletonComponentsTest, ClickerPlaysOnlyForATapOnItsCollider) {
    const auto* skeleton = build(R"({"size": [2, 2], "Collider": {}, "Skeleton": {"rig": "rig"},
        "SkeletonClicker": {"skeleton": ".", "animationName": "idle"}})")
                               .get<engine::Skeleton>();
    // The collider is two units wide around the origin, so a tap at x = 3 misses it.
    tap({3, 0});
    EXPECT_EQ(skeleton->current(), nullptr);
    tap({0, 0});
    ASSERT_NE(skeleton->current(), nullptr);
    EXPECT_TRUE(skeleton->current()->loops());
}

TEST_F(SkeletonComponentsTest, IntervalPlayersRepeatAfterTheirPauseUntilStopped) {
    const auto player = [&](const char* kind) {
        // Doubled braces are fmt's way of writing a single one.
        const std::string json = fmt::format(
            R"({{"Skeleton": {{"rig": "rig", "animation": "idle"}}, "{}": {{"intervalMin": 3, "intervalMax": 3}}}})",
            kind);
        return build(json).get<engine::Skeleton>();
    };
    const engine::Skeleton* inScene = player("SkeletonPlayerWithInterval");
    const engine::Skeleton* inUi = player("SkeletonUiPlayerWithInterval");
    // With equal limits the pause is exactly three seconds.
    wait(2.9f);
    EXPECT_EQ(inUi->current(1), nullptr);
    wait(0.2f);
    const auto firstPlay = inUi->current(1);
    ASSERT_NE(firstPlay, nullptr);
    // The UI player leaves the idle animation on track 0 and plays on track 1; the scene player
    // leaves track 0 empty during its pause.
    EXPECT_NE(inUi->current(0), nullptr);
    EXPECT_EQ(inScene->current(0), nullptr);
    // The pause counts from the end of a play: 3 + 1.5 + 3 puts the second one at 7.5 seconds,
    // between the checks at 7.4 and 7.7.
    wait(4.3f);
    EXPECT_EQ(inUi->current(1), firstPlay);
    wait(0.3f);
    EXPECT_NE(inUi->current(1), firstPlay);

    inUi->node().get<SkeletonUiPlayerWithInterval>()->StopAnimation();
    // Ten seconds would hold two more rounds of 4.5 seconds each.
    wait(10);
    EXPECT_EQ(inUi->current(1), nullptr);
}

}  // namespace
}  // namespace quillo
