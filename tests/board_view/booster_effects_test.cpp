/*
 * Times the effects that boosters play on the board and checks that they leave nothing behind. A
 * test starts an effect through the board, lets scripted time pass, then compares the order of
 * callbacks in calls and their delay in secondsUntil. Taking calls with std::exchange empties it,
 * so that the next round starts clean. Finished effects go back to a pool instead of being
 * destroyed, so some checks count active objects and others count all of them.
 */
#include "board_scene_test.h"
#include "board_view/effects/stripe_effect.h"
#include "board_view/elements/pieces/element_bomb_flyer_view.h"
#include "engine/particles/particle_system.h"
#include "match/hud/move_particles.h"

namespace quillo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Slightly more than two sixtieths of a second (0.0333), as a callback can come only on a frame.
constexpr double kTwoFrames = 0.034;

class BoosterEffectsTest : public BoardSceneTest {
protected:
    /// Sends the flyers at (0, 0) and (0, 1) to so many cells of the bottom row.
    void launchFlyers(int targetCount) {
        // The flyers stand in the top row and the targets in the bottom row, so targetCount may be
        // at most 4. Zero gives an empty target list, for which "near" and "takeoff" are still
        // expected.
        startBoard("RSHP RSHP .2 .3 / .4 .5 .1 .6 / .2 .3 .4 .5");
        std::vector<CellHolder> targets;
        for (int column = 0; column < targetCount; ++column) targets.emplace_back(2, column, ElementLayer::TOP);
        board().AnimateBoosterFlyer(tokenAt({0, 0}), tokenAt({0, 1}), targets, note("near"), note("takeoff"),
                                    [this](CellHolder hit) { calls.push_back(fmt::format("hit {}", hit.rc.column)); });
        run("wait 8");
    }
};

TEST_F(BoosterEffectsTest, StripesHitOnTimeAlsoBeyondThoseMadeAheadAndAreReused) {
    constexpr int kStripes = 16;
    startBoard(kOneMove);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kStripes; ++i) board().StripeEffect({1, 1}, 90, note("hit"));
        run("wait 1");
        EXPECT_EQ(std::exchange(calls, {}).size(), kStripes);
        // Every stripe notes the same name, so this holds the delay of the last one to hit.
        EXPECT_NEAR(secondsUntil["hit"], 0.62, kTwoFrames);
        EXPECT_EQ(engine::stage().findAll<StripeEffect>().size(), kStripes);
        run("wait 1.2");
        EXPECT_THAT(engine::stage().findAll<StripeEffect>(), IsEmpty());
    }
    // Two rounds of 16 leave 16 stripes in all, not 32: the second round took those that the first
    // had put back. The plain search above finds none, because it passes over the resting ones.
    EXPECT_EQ(engine::stage().findAll<StripeEffect>(engine::Search::All).size(), kStripes);
}

TEST_F(BoosterEffectsTest, TheRainbowLastsByItsTargetsAndTakesTheSuperColourWithIt) {
    // A rainbow without targets takes 0.75 seconds. The first target brings it to 0.98 and each
    // further one adds 0.08, so eight take 0.98 + 7 * 0.08 = 1.54.
    for (const auto& [count, seconds] : {std::pair{0, 0.75}, {1, 0.98}, {8, 1.54}}) {
        startBoard("r .1 .2 .3 / .4 .5 .1 .6 / .2 .3 .4 .5");
        // Heads each list as a target that is not on the board; the effect must pass over it and
        // still call back. It is not part of count.
        std::vector<Token> targets{Token(-1)};
        for (int i = 0; i < count; ++i) targets.push_back(tokenAt({1 + i / 4, i % 4}));
        // Taken before the shot, since viewAt dereferences the view that the board no longer knows
        // afterwards. The handle then tells whether the node still exists.
        const engine::Handle superColor(&viewAt({0, 0}).node());
        board().ShootRainbow(tokenAt({0, 0}), targets, note("done"));
        run("wait 3");
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("done"));
        EXPECT_NEAR(secondsUntil["done"], seconds, kTwoFrames);
        EXPECT_EQ(board().GetElementView(tokenAt({0, 0})), nullptr);
        ASSERT_TRUE(superColor) << "it waits in its pool";
        EXPECT_EQ(superColor->localRotation(), 0) << "it stops spinning";
        EXPECT_FALSE(tween::isTweening(*superColor));
    }
}

TEST_F(BoosterEffectsTest, CombiningSlidesTheActivatorOntoTheBooster) {
    startBoard("> o .2 .3 / .4 .5 .1 .6 / .2 .3 .4 .5");
    // Without a booster to slide onto there is nothing to wait for, so the returned duration is 0;
    // otherwise it is the length of the slide in seconds.
    EXPECT_EQ(board().AnimateCombiningOfBoosters(tokenAt({0, 0}), Token(-1)), 0);
    EXPECT_FLOAT_EQ(board().AnimateCombiningOfBoosters(tokenAt({0, 0}), tokenAt({0, 1})), 0.45f);
    run("wait 0.45");
    EXPECT_EQ(viewAt({0, 1}).node().localPosition(), viewAt({0, 0}).node().localPosition());
}

TEST_F(BoosterEffectsTest, FlyersCallBackInOrderAndNoneStaysBehindHoweverFewTheTargets) {
    const std::vector<std::string> cases[] = {
        {"near", "takeoff"},
        {"near", "takeoff", "hit 0"},
        {"near", "takeoff", "hit 0", "hit 1", "hit 2"},
    };
    for (const auto& expected : cases) {
        // The first two names come whatever the targets, so the rest of the list gives their
        // number: five names mean three targets.
        launchFlyers(static_cast<int>(expected.size()) - 2);
        EXPECT_EQ(std::exchange(calls, {}), expected);
        EXPECT_THAT(engine::stage().findAll<ElementBombFlyerView>(), IsEmpty());
    }
}

TEST(FlightPathTest, CirclesOnceMoreForATargetAheadOrInCompany) {
    const struct {
        Vec2 target;
        int flyers;
        // The whole turn of the path, which has 20 points for every 5 degrees, both ends included:
        // 135 degrees give 20 * (27 + 1) = 560 points. A second flyer adds a full circle, 135 +
        // 360 = 495.
        int degrees;
    } cases[] = {{{0, 5}, 1, 315}, {{0, -5}, 1, 135}, {{0, -5}, 2, 495}, {{-5, 0}, 1, 225}};
    for (const auto& [target, flyers, degrees] : cases) {
        const auto path = ElementBombFlyerView::BuildFlightPath({0, 0}, 0, target, flyers, kFrameSeconds);
        EXPECT_EQ(path.points.size(), 20u * (degrees / 5 + 1)) << degrees;
        // The path stops half a unit short of the target.
        EXPECT_NEAR(engine::distance(path.points.back(), target), 0.5f, 1e-3f);
    }
}

TEST_F(BoosterEffectsTest, EveryPairOfBoostersLeavesATidyBoard) {
    const char* const boosters[] = {">", "^", "@", "o", "RSHP", "r"};
    for (const char* first : boosters) {
        // Both orders of a pair are played, because the first booster is the one moved onto the
        // second: 36 boards in all.
        for (const char* second : boosters) {
            SCOPED_TRACE(fmt::format("{} onto {}", first, second));
            startBoard(fmt::format(
                "_ . . . . . / . . . . . . / . . {} {} . . / . _ . . . . / . . . . . . / . . . . . _", first, second));
            run("swap 2 2 2 3; settle");
            EXPECT_EQ(movesMade(), 1);
            EXPECT_THAT(scene().viewMismatches(), IsEmpty());
            // The board may settle while effects are still fading, so particles and departing
            // views get this extra time before they are checked.
            run("wait 2.5");
            for (const auto* system : engine::stage().findAll<engine::ParticleSystem>()) {
                EXPECT_FALSE(system->isAlive()) << system->node().path();
            }
            for (const auto* view : engine::stage().findAll<ElementViewAbstract>()) EXPECT_FALSE(view->isLeaving());
        }
    }
}

TEST_F(BoosterEffectsTest, MoveParticlesGrowWhenAllAreInUseAndFreeThemselves) {
    startBoard(kOneMove);
    std::vector<engine::Node*> taken;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(MoveParticles::instance->GetPooledObject());
        ASSERT_FALSE(taken.back()->activeSelf());
        // The pool hands objects out inactive, and the caller marks one as taken by activating it.
        // Without this line each call could return the same object, and the pool would have no
        // reason to grow.
        taken.back()->setActive(true);
    }
    run("wait 1");
    // The objects have switched themselves off by now, so the first one is handed out again.
    EXPECT_EQ(MoveParticles::instance->GetPooledObject(), taken.front());

    files.write(
        "prefab/few-sparkles.json",
        R"({"MoveParticles": {"pooledObject": "prefab/hud/move-sparkle", "poolAmount": 1, "willGrow": false}})");
    // The new pool takes over MoveParticles::instance, which is therefore read again below. With
    // one object and no growth, the second request gets null.
    engine::instantiate("prefab/few-sparkles", &engine::stage().root());
    run("wait 0.1");
    engine::Node* only = MoveParticles::instance->GetPooledObject();
    ASSERT_TRUE(only);
    only->setActive(true);
    EXPECT_EQ(MoveParticles::instance->GetPooledObject(), nullptr);
}

}  // namespace
}  // namespace quillo
