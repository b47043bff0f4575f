/*
 * Tests skeletal animation by where it makes sprites appear. The fixture writes two small rigs,
 * and hand() turns the bounds of what was drawn into text, so poses are compared as they show on
 * screen. Tests play or queue animations, let time pass with wait() and read the pose, the current
 * entry or the names that watch() collects on completion. The last test turns to animations that
 * move plain nodes.
 */
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/skeleton/node_animation.h"
#include "engine/skeleton/rig.h"
#include "support/engine/drawn_bounds.h"
#include "support/engine/engine_test.h"

namespace quillo {
namespace {

using engine::Skeleton;
using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        // The hand is listed before its parent, so a rig need not put parents first. It rests at
        // (2, 0), which hand() gives as "20 0".
        files.write("arm.json", R"({"sprites": "fx",
            "bones": [{"name": "hand", "parent": "arm", "position": [2, 0], "sprite": "glow", "scale": 0.01}, {"name": "arm"}],
            "skins": {"bare": {"hand": null}},
            "animations": {
              "lift": {"duration": 1, "bones": {"arm": {"rotation": [[0, 0], [1, 90]]}}},
              "reach": {"duration": 0.5, "bones": {"hand": {"position": [[0, [1, 0]]], "sprite": [[0.25, null]]}}}}})");
        files.write("leg.json",
                    R"({"sprites": "fx", "bones": [{"name": "foot", "sprite": "glow"}], "animations": {}})");
    }

    Skeleton& makeArm() { return *build(R"({"Skeleton": {"rig": "arm"}})").get<Skeleton>(); }
    void watch(const engine::TrackEntryRef& entry, const Skeleton& owner) {
        entry->completed.subscribe(owner, [this, name = entry->name()] { completed.push_back(name); });
    }
    /// Where the hand is drawn, to a tenth of a unit; "hidden" if it is not.
    static std::string hand() {
        const auto bounds = drawnBounds();
        if (!bounds) return "hidden";
        // The hand carries the only sprite in this rig, so the centre of all that is drawn is its
        // place.
        const Vec2 middle = bounds->center();
        return fmt::format("{} {}", std::lround(middle.x * 10), std::lround(middle.y * 10));
    }

    std::vector<std::string> completed;
};

TEST_F(SkeletonTest, DrawsThePoseOfItsTracksAndSkin) {
    Skeleton& arm = makeArm();
    EXPECT_EQ(hand(), "20 0");
    const auto lift = arm.play("lift");
    // The animation lasts 1 s and does not loop. Past its end the pose holds the last key, a turn
    // of 90 that takes (2, 0) to (0, 2), while trackTime runs on.
    wait(3);
    EXPECT_EQ(hand(), "0 20");
    EXPECT_NEAR(lift->trackTime, 3, 1e-3f);

    // On a track of its own, this adds to the lift instead of replacing it. Its key [1, 0] is an
    // offset from the rest position, so the hand is 2 + 1 = 3 along the raised arm, until the null
    // sprite key at 0.25 s hides it.
    arm.play("reach", false, 1);
    EXPECT_EQ(hand(), "0 30");
    wait(0.3f);
    EXPECT_EQ(hand(), "hidden");
    arm.clearTracks();
    EXPECT_EQ(hand(), "20 0");
    arm.setSkin("bare");
    EXPECT_EQ(hand(), "hidden");
}

// A rig holds its sprites, and with them their atlas: one that nothing holds is not kept past its scene.
TEST_F(SkeletonTest, ARigIsReadOnceAScene) {
    files.write("scenes/first.json", "{}");
    files.write("scenes/next.json", "{}");
    engine::stage().loadScene("first");
    frames();
    const std::shared_ptr<const engine::Rig> held = engine::Rig::load(engine::resources(), "arm");
    std::weak_ptr<const engine::Rig> leg = engine::Rig::load(engine::resources(), "leg");
    // The test holds only a weak_ptr, so lock() would give null if nothing else kept the rig
    // during the scene.
    EXPECT_EQ(engine::Rig::load(engine::resources(), "leg"), leg.lock());
    EXPECT_EQ(engine::Rig::load(engine::resources(), "arm"), held);

    engine::stage().loadScene("next");
    frames();
    EXPECT_TRUE(leg.expired());
    EXPECT_EQ(engine::Rig::load(engine::resources(), "arm"), held);
}

TEST_F(SkeletonTest, QueuedEntriesFollowAtTheEndOrAfterTheirDelay) {
    Skeleton& arm = makeArm();
    watch(arm.play("reach"), arm);
    watch(arm.queue("lift"), arm);
    // The delay counts from the start of the entry before. The lift begins at 0.5 s, so the loop
    // takes over at 0.75 s and completes at 1.25 s and 1.75 s, within the 1.8 s waited.
    watch(arm.queue("reach", true, 0.25f), arm);
    wait(0.6f);
    EXPECT_EQ(arm.current()->name(), "lift");
    wait(1.2f);
    // The lift was cut short, and the loop has come round twice.
    EXPECT_THAT(completed, ElementsAre("reach", "reach", "reach"));
}

TEST_F(SkeletonTest, TimeScalesMultiplyAndAHandlerMayStartTheNextAnimation) {
    Skeleton& arm = makeArm();
    arm.timeScale = 4;
    const auto lift = arm.play("lift");
    // 4 * 0.5 plays the lift at double speed, so its 1 s is over after 0.5 s, between the two
    // waits.
    lift->timeScale = 0.5f;
    lift->completed.subscribe(arm, [&] { arm.play("reach"); });
    wait(0.45f);
    EXPECT_EQ(arm.current(), lift);
    wait(0.1f);
    EXPECT_EQ(arm.current()->name(), "reach");
}

TEST_F(SkeletonTest, NobodyWaitsForAMissingOrReplacedAnimation) {
    Skeleton& arm = makeArm();
    const engine::Wait replaced = arm.play("lift")->completion();
    EXPECT_FALSE(replaced.condition());
    // watch() subscribes after play() has returned, so the completion of a missing animation has
    // to come later. It comes once, although a loop was asked for.
    watch(arm.play("wave", true), arm);
    // The lift was cut off without completing; if the condition stayed false, a routine waiting on
    // it would hang.
    EXPECT_TRUE(replaced.condition());
    frames(3);
    EXPECT_THAT(completed, ElementsAre("wave"));
    EXPECT_THAT(logged.problems, ElementsAre(HasSubstr("arm has no animation \"wave\"")));
}

TEST_F(SkeletonTest, ABrokenRigNamesItsFileAndThePlace) {
    const std::string bone = R"("bones": [{"name": "a"}], )";
    const auto keyed = [&](const std::string& keys) {
        return bone + R"("animations": {"go": {"duration": 1, "bones": {"a": )" + keys + "}}}";
    };
    const struct {
        std::string rig;
        const char *place, *problem;
    } cases[] = {
        {R"("bones": [{"name": "a", "parent": "b"}])", "parent", "unknown bone"},
        {R"("bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}])", "parent", "circle"},
        {R"("bones": [{"name": "a"}, {"name": "a"}])", "bones", "second bone"},
        {R"("bones": [{"name": "a", "sprite": "fx/nothing"}])", "sprite", "fx/nothing"},
        {bone + R"("skins": {"red": {"b": null}})", "red", "unknown bone"},
        {keyed(R"({"spin": [[0, 1]]})"), "go", "spin"},
        {keyed(R"({"rotation": [[1, 0], [0, 1]]})"), "rotation", "rise"},
        {keyed(R"({"rotation": [[0, 0, "wobbly"]]})"), "rotation", "wobbly"},
    };
    for (const auto& [rig, place, problem] : cases) {
        // Each round writes over the same file, so a failed rig must not be remembered, or the
        // next build would report the earlier fault.
        files.write("broken.json", "{" + rig + "}");
        EXPECT_THAT([&] { build(R"({"Skeleton": {"rig": "broken"}})"); },
                    testing::ThrowsMessage<engine::LoadError>(
                        testing::AllOf(HasSubstr("broken.json"), HasSubstr(place), HasSubstr(problem))));
    }
}

TEST_F(SkeletonTest, NodeAnimationMovesNodesFromWhereTheTemplatePutThem) {
    engine::Node& root = build(R"({"NodeAnimation": {"animation": "in", "animations": {"in": {"duration": 1, "nodes": {
        "Arrow": {"position": [[0, [0, 0]], [1, [0, 10]]], "opacity": [[0, 0], [1, 1]]}}}}},
        "children": [{"name": "Arrow", "position": [5, 5]}]})");
    const engine::Node& arrow = *root.find("Arrow");
    EXPECT_EQ(arrow.opacity(), 0);
    wait(1.1f);
    // Position keys are offsets from the template's place: (5, 5) + (0, 10).
    EXPECT_EQ(arrow.localPosition(), Vec2(5, 15));
    EXPECT_FALSE(root.get<engine::NodeAnimation>()->isPlaying());

    root.setActive(false);
    root.setActive(true);
    // Enabling the node starts the animation over from the template's place, not from (5, 15)
    // where it had stopped, so repeats do not add up.
    EXPECT_EQ(arrow.localPosition(), Vec2(5, 5));
}

}  // namespace
}  // namespace quillo
