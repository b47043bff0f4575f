/*
 * Drives the tween engine through its public calls and checks values, timing and callbacks. A test
 * on the fixture starts tweens on a node, moves time on with wait, frames or runner.step, then
 * compares the node's position with a value worked out by hand. Callbacks made by note() append
 * words to one shared list, so the list shows which callbacks ran and in what order. Slides made
 * by slide() are linear, which makes x proportional to the time passed.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "support/engine/engine_test.h"

namespace quillo {
namespace {

using engine::Loop;
using engine::Node;
using engine::Tween;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kClose = 1e-3f;

class TweenTest : public EngineTest {
protected:
    engine::Callback note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    float x() const { return node.localPosition().x; }
    Tween slide(float to, float seconds) { return tween::moveLocalX(node, to, seconds).ease(Ease::Linear); }

    Node& node = engine::stage().root().createChild("Node");
    Node& owner = engine::stage().root().createChild("Owner");
    std::vector<std::string> calls;
};

TEST(EaseTest, EveryNameGivesACurveThatMeetsItsEnds) {
    for (const char* shape : {"sine", "quad", "cubic", "quart", "quint", "expo", "circ", "back", "elastic", "bounce"}) {
        const auto at = [&](const char* side, float t) {
            return engine::eased(engine::easeNamed(std::string(side) + shape).value(), t);
        };
        for (const float t : {0.002f, 0.3f, 0.7f, 0.998f}) {
            // An in curve is its out curve turned half round, and an in-out curve is its own
            // mirror. That is why only the in side has its start checked below: the mirror carries
            // the result to the end of the out side.
            EXPECT_NEAR(at("in-", t), 1 - at("out-", 1 - t), 0.01f) << shape << " at " << t;
            EXPECT_NEAR(at("in-out-", t), 1 - at("in-out-", 1 - t), 0.01f) << shape << " at " << t;
        }
        EXPECT_NEAR(at("in-", 0.002f), 0, 0.02f) << shape;
    }
    EXPECT_EQ(engine::easeNamed("out-back"), Ease::OutBack);
    EXPECT_FALSE(engine::easeNamed("wobbly"));
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEndsOnTime) {
    const Tween move = tween::moveLocalX(node, 20, 0.5f).delay(0.25f);
    move.onStart(note("start")).onComplete(note("complete")).onKill(note("kill"));
    wait(0.2f);
    node.setLocalPosition({10, 0});
    EXPECT_THAT(calls, IsEmpty());
    // Now 0.5 s have passed, 0.25 s of them delay, so the move is half done. It starts from the 10
    // set during the delay: 10 + 0.75 * 10 = 17.5.
    wait(0.3f);
    EXPECT_NEAR(x(), 17.5f, kClose);  // out-quad, half way
    wait(0.25f);
    EXPECT_EQ(x(), 20);
    EXPECT_THAT(calls, ElementsAre("start", "complete", "kill"));
    EXPECT_FALSE(move.active());
}

TEST_F(TweenTest, EmptyAndInstantOnesCompleteInTheNextStep) {
    tween::sequence(owner).onComplete(note("empty"));
    slide(5, 0).onComplete(note("instant"));
    EXPECT_THAT(calls, IsEmpty());
    frames();
    EXPECT_THAT(calls, ElementsAre("empty", "instant"));
    EXPECT_EQ(x(), 5);
}

TEST_F(TweenTest, SequenceKeepsItsOrderEvenWithinOneLongFrame) {
    // The slide fills second 0 to 1 while the joined scaling runs to 2. The interval ends at 3,
    // where the callback fires, and the inner sequence takes the last second. At 3.5 x is half way
    // from 10 to 15.
    const auto build = [&] {
        return tween::sequence(owner)
            .append(slide(10, 1).onComplete(note("first")))
            .join(tween::scale(node, 3, 2))
            .interval(1)
            .callback(note("call"))
            .append(tween::sequence(owner).append(slide(5, 1).relative()).onComplete(note("inner")))
            .onComplete(note("end"));
    };
    EXPECT_EQ(build().duration(), 4);
    wait(3.5f);
    EXPECT_NEAR(x(), 12.5f, kClose);
    wait(0.5f);
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("first", "call", "inner", "end"));

    build();
    // A single step of 10 s overshoots the whole 4 s, yet must give the same calls in the same
    // order. From 15 the node goes to 10, then 5 further.
    runner.step(10);
    EXPECT_THAT(calls, ElementsAre("first", "call", "inner", "end"));
    EXPECT_EQ(x(), 15);
}

TEST_F(TweenTest, Loops) {
    // A quarter into the second play, Restart stands at 0.25 * 8 = 2, Yoyo is coming back at 8 - 2
    // = 6, and Incremental has gone on to 8 + 2 = 10.
    const struct {
        Loop loop;
        float inSecondPlay, atEnd;
    } cases[] = {{Loop::Restart, 2, 8}, {Loop::Yoyo, 6, 0}, {Loop::Incremental, 10, 16}};
    for (const auto& [loop, inSecondPlay, atEnd] : cases) {
        node.setLocalPosition({0, 0});
        slide(8, 1).loops(2, loop);
        wait(1.25f);
        EXPECT_NEAR(x(), inSecondPlay, kClose);
        wait(1);
        EXPECT_EQ(x(), atEnd);
    }
}

TEST_F(TweenTest, EndlessSequenceRepeatsItsCallsAndRewindsToItsStart) {
    const Tween endless = tween::sequence(owner).append(slide(8, 1)).callback(note("lap")).loops(engine::kForever);
    wait(2.5f);
    EXPECT_THAT(calls, ElementsAre("lap", "lap"));
    EXPECT_NEAR(x(), 4, kClose);
    endless.rewind();
    wait(1);
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, KeptTweenCanBeRestartedFromItsOwnCompletion) {
    const Tween kept = slide(8, 0.5f).keep();
    kept.onComplete([&] {
        calls.emplace_back("done");
        // Without the size check each completion would start another run. At 0.75 s the second run
        // is half done, hence x at 4.
        if (calls.size() == 1) kept.restart();
    });
    wait(0.75f);
    EXPECT_NEAR(x(), 4, kClose);
    wait(2);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(kept.active());
    EXPECT_FALSE(tween::isTweening(node));
}

TEST_F(TweenTest, KillingATargetLeavesOtherOwnersSequencesOnTime) {
    tween::sequence(owner).append(slide(8, 1).onComplete(note("move"))).onComplete(note("sequence"));
    wait(0.5f);
    // The slide stops at 4 without its completion call, but the sequence belongs to the other node
    // and still completes after its full second.
    tween::kill(node);
    wait(0.5f);
    EXPECT_NEAR(x(), 4, kClose);
    EXPECT_THAT(calls, ElementsAre("sequence"));

    slide(20, 1).onComplete(note("completed"));
    tween::kill(node, true);
    EXPECT_EQ(x(), 20);
    EXPECT_EQ(calls.back(), "completed");
}

// The parameters must be values: the coroutine outlives the call that starts it, and its frame
// keeps these copies while it waits.
engine::Routine awaitTween(Tween tween, engine::Callback then) {
    co_await tween.completion();
    then();
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwnerAndReleasesWhoeverWaits) {
    Node& doomed = node.createChild("Doomed");
    // The doomed node is the target of one tween, the owner of a slide on another node, and the
    // owner of a sequence. Its end must stop all three without any callback, onKill included,
    // while the waiting routine still resumes.
    const Tween onTarget = tween::scale(doomed, 2, 1).onComplete(note("target")).onKill(note("killed"));
    slide(8, 1).ownedBy(doomed).onComplete(note("owned"));
    tween::sequence(doomed).append(tween::rotate(node, 90, 1)).callback(note("sequence"));
    engine::startRoutine(owner, awaitTween(onTarget, note("released")));
    wait(0.5f);
    doomed.destroy();
    wait(1);
    EXPECT_THAT(calls, ElementsAre("released"));
    EXPECT_LT(x(), 5);
    EXPECT_LT(node.localRotation(), 90);
    onTarget.restart().complete();
    EXPECT_FALSE(tween::isTweening(node));
}

TEST_F(TweenTest, PunchSwingsToBothSidesByItsElasticityAndReturns) {
    for (const float elasticity : {0.0f, 1.0f}) {
        float least = 0, most = 0;
        tween::punchPosition(node, {12, 0}, 1, 3, elasticity).onUpdate([&] {
            least = std::min(least, x());
            most = std::max(most, x());
        });
        wait(1);
        EXPECT_NEAR(most, 12, kClose);
        EXPECT_NEAR(least, -8 * elasticity, kClose);
        EXPECT_EQ(x(), 0);
    }
}

TEST_F(TweenTest, JumpsAndPathsPassWhereTheyShould) {
    const std::vector<Vec2> corner{{3, 0}, {3, 1}};
    // The jump is half way to its end plus its full height: y = 2 / 2 + 3 = 4. The corner path is
    // 3 + 1 long, so half of it is (2, 0), short of the corner.
    const struct {
        std::function<Tween()> start;
        Vec2 halfWay, end;
    } cases[] = {
        {[&] { return tween::jump(node, {4, 2}, 3, 1, 1); }, {2, 4}, {4, 2}},
        {[&] { return tween::path(node, corner, 1); }, {2, 0}, {3, 1}},
        {[&] { return tween::path(node, {{0, 0}, {2, 2}, {4, 0}}, 1, tween::Path::CatmullRom); }, {2, 2}, {4, 0}},
        {[&] { return tween::path(node, {}, 1); }, {0, 0}, {0, 0}},
    };
    for (const auto& [start, halfWay, end] : cases) {
        node.setWorldPosition({0, 0});
        start().ease(Ease::Linear);
        wait(0.5f);
        EXPECT_LT(engine::distance(node.worldPosition(), halfWay), kClose);
        wait(0.5f);
        EXPECT_EQ(node.worldPosition(), end);
    }
}

}  // namespace
}  // namespace quillo
