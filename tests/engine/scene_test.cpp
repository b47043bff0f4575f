/*
 * Checks how a scene lives and changes, from the calls that components get to transforms, scene
 * loads, memory, colliders and events. Most tests build a small tree from JSON, act on it and run
 * frames(), because destruction and scene changes take effect within a frame and not at the call.
 * Witness components write into a Diary kept per run, and takeDiary() empties it, so an
 * expectation covers just what has happened since the last take.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/scene/census.h"
#include "engine/scene/collider.h"
#include "support/engine/engine_test.h"

namespace quillo::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> entries;
};

std::vector<std::string> takeDiary() {
    return std::exchange(perRun<Diary>().entries, {});
}

/// Writes down every call that it gets.
class Witness final : public Component {
    void note(const char* call) { perRun<Diary>().entries.push_back(node().name + " " + call); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

MATCHER_P2(IsAt, x, y, "") {
    return distance(arg, Vec2(x, y)) < 1e-3f;
}

/// A kind that is counted.
class Counted final : public Component, public Census<Counted> {};

struct Scene : EngineTest {
    Scene() {
        registerComponent<Witness>("Witness");
        registerComponent<Counted>("Counted");
    }
};

TEST_F(Scene, ComponentsLiveInOrderAndFollowInheritedActivity) {
    Node& a = build(R"({"name": "a", "Witness": {}, "children": [{"name": "b", "active": false, "Witness": {}}]})");
    // b is inactive and yet created: onCreate does not wait for activity, onEnable does.
    EXPECT_THAT(takeDiary(), ElementsAre("a create", "b create", "a enable"));

    a.find("b")->setActive(true);
    frames();
    EXPECT_THAT(takeDiary(), ElementsAre("b enable", "a start", "b start", "a update", "b update"));

    a.setActive(false);
    frames();
    // The node's own flag stays true while its parent is off, which is how b comes back together
    // with a.
    EXPECT_TRUE(a.find("b")->activeSelf());
    EXPECT_THAT(takeDiary(), ElementsAre("a disable", "b disable"));

    a.setActive(true);
    frames();
    // Enabling again brings no second onStart.
    EXPECT_THAT(takeDiary(), ElementsAre("a enable", "b enable", "a update", "b update"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    Node& a = build(R"({"name": "a", "children": [{"name": "b", "Witness": {}}, {"name": "rescued"}]})");
    const Handle<Witness> witness = a.find("b")->get<Witness>();
    const Handle<Node> rescued = a.find("rescued");
    frames();
    takeDiary();

    a.find("b")->destroy();
    a.destroy();
    // b is doomed directly and through a, and a twice; b must still get one disable and one
    // destroy.
    a.destroy();
    // Taken out of the doomed tree before the frame ends, this child outlives its old parent.
    rescued->setParent(nullptr);
    EXPECT_TRUE(witness);
    frames();
    EXPECT_FALSE(witness);
    EXPECT_TRUE(rescued);
    EXPECT_THAT(takeDiary(), ElementsAre("b update", "b disable", "b destroy"));
}

// A census finds what a walk of the scene finds, in the same order, and forgets what is destroyed.
TEST_F(Scene, ACensusFindsWhatAWalkFinds) {
    Node& a = build(R"({"name": "a", "Counted": {}, "children": [{"name": "b", "Counted": {}},
                        {"name": "off", "active": false, "children": [{"name": "c", "Counted": {}}]}]})");
    Node& kept = build(R"({"name": "kept", "Counted": {}})");
    kept.keepAcrossScenes();
    const auto walked = [] { return stage().findAll<Counted>(); };
    EXPECT_EQ(Counted::active(), walked());
    // These are a, b and kept; c is left out because its parent is off.
    EXPECT_EQ(Counted::active().size(), 3);
    EXPECT_EQ(Counted::first(), a.get<Counted>());

    a.find("off")->setActive(true);
    // Switching a off silences b and c below it as well, so only kept remains.
    a.setActive(false);
    EXPECT_EQ(Counted::active(), walked());
    EXPECT_EQ(Counted::first(), kept.get<Counted>());

    a.setActive(true);
    a.find("b")->destroy();
    frames();
    EXPECT_EQ(Counted::active(), walked());
    // Now they are a, c and kept: c counts since its parent was switched on, and b is destroyed.
    EXPECT_EQ(Counted::active().size(), 3);
    Counted made;
    EXPECT_EQ(Counted::active().size(), 3) << "one that is on no node yet is not active";
}

TEST_F(Scene, TransformsComposeAndSurviveAChangeOfParent) {
    Node& top = build(R"({"children": [
        {"name": "turned", "position": [10, 0], "rotation": 90, "scale": 2, "children": [{"name": "leaf", "position": [3, 0]}]},
        {"name": "plain", "position": [1, 1]},
        {"name": "flat", "scale": 0}]})");
    Node& leaf = *top.findBelow("leaf");
    // Scale, then turn, then shift: (3, 0) doubles to (6, 0), the quarter turn makes it (0, 6),
    // and the parent at (10, 0) gives (10, 6).
    EXPECT_THAT(leaf.worldPosition(), IsAt(10, 6));
    top.setLocalPosition({0, 100});
    EXPECT_THAT(leaf.worldPosition(), IsAt(10, 106));

    // Without Keep::Local the world transform is kept. The new parent stands at (1, 101), so the
    // local position becomes (9, 5), and the leaf takes on the scale of 2 and the turn of 90 that
    // its old parent gave it.
    leaf.setParent(top.find("plain"));
    EXPECT_THAT(leaf.worldPosition(), IsAt(10, 106));
    EXPECT_THAT(leaf.localScale(), IsAt(2, 2));
    EXPECT_FLOAT_EQ(leaf.localRotation(), 90);

    // A parent of no size has no inverse: the child keeps finite values.
    leaf.setParent(top.find("flat"));
    leaf.setParent(top.find("turned"), Keep::Local);
    // This is still the value from under "plain", so the step through "flat" did not alter it.
    EXPECT_THAT(leaf.localPosition(), IsAt(9, 5));
    // leaf is below top here, so this move would close a circle.
    EXPECT_THROW(top.setParent(&leaf), std::logic_error);
}

TEST_F(Scene, AnchoredRectanglesFollowTheirParent) {
    Node& panel = build(R"({"size": [400, 200], "pivot": [0, 0], "children": [
        {"name": "corner", "anchor": "top-right", "position": [-10, -20]},
        {"name": "inset", "anchor": "stretch", "size": [-40, -40]}]})");
    // The panel's top-right corner is at (400, 200), and the position is an offset from it.
    EXPECT_THAT(panel.find("corner")->worldPosition(), IsAt(390, 180));
    panel.setSize({600, 100});
    EXPECT_THAT(panel.find("corner")->worldPosition(), IsAt(590, 80));
    // A stretched node's size is a difference from its parent's: 600 - 40 by 100 - 40.
    EXPECT_THAT(panel.find("inset")->size(), IsAt(560, 60));
    EXPECT_THAT(panel.find("inset")->worldPosition(), IsAt(300, 50));
}

TEST_F(Scene, ALoadReplacesTheSceneButNotWhatIsKept) {
    files.write("scenes/one.json", R"({"Witness": {}, "children": [{"name": "kept"}]})");
    files.write("scenes/two.json", R"({"Witness": {}})");
    const Object listener;
    stage().sceneLoaded.subscribe(listener, [](auto name) { perRun<Diary>().entries.push_back("loaded " + name); });
    stage().sceneUnloaded.subscribe(listener, [](auto name) { perRun<Diary>().entries.push_back("unloaded " + name); });
    stage().loadScene("one");
    // loadScene only books the change; the next frame carries it out.
    EXPECT_THAT(takeDiary(), IsEmpty());
    frames();
    stage().findNode("kept")->keepAcrossScenes();
    takeDiary();

    stage().loadScene("two");
    frames();
    // The old scene still gets its update and is then torn down completely before the new one is
    // created. The new scene's onStart falls in the same frame, its first update does not.
    EXPECT_THAT(takeDiary(), ElementsAre("one update", "one disable", "one destroy", "unloaded one", "two create",
                                         "two enable", "loaded two", "two start"));
    EXPECT_TRUE(stage().findNode("kept"));

    stage().loadScene("missing");
    // A failed load is thrown out of frames(), not out of loadScene, and the scene name stays that
    // of the last one that loaded.
    EXPECT_THROW(frames(), LoadError);
    EXPECT_EQ(stage().sceneName(), "two");
}

// An atlas goes once nothing shows it: a scene's, when the next one stands; a popup's, when it has gone.
TEST_F(Scene, AnAtlasIsLetGoOfOnceNothingShowsItAnyMore) {
    files.write("art/atlas.json", R"({"pages": [{"file": "atlas-0.png", "size": [8, 8]}],
                                     "sprites": {"sofa": {"page": 0, "rect": [0, 0, 8, 8], "size": [80, 80]}}})");
    files.write("scenes/one.json", R"({"Image": {"sprite": "art/sofa"}})");
    files.write("scenes/two.json", "{}");
    const auto loaded = [] { return resources().isLoaded("art/"); };
    stage().loadScene("one");
    frames();
    ASSERT_TRUE(loaded());

    stage().loadScene("two");
    frames();
    EXPECT_TRUE(loaded()) << "kept for what the new scene builds next";
    stage().releaseUnused();
    EXPECT_FALSE(loaded()) << "once the new scene stands";

    Node& popup = build(R"({"Image": {"sprite": "art/sofa"}})");
    EXPECT_TRUE(loaded());
    popup.destroy();
    stage().releaseUnusedAfterDestroying();
    EXPECT_TRUE(loaded()) << "in use until the end of the frame";
    frames();
    EXPECT_FALSE(loaded());

    Node& again = build(R"({"Image": {"sprite": "art/sofa"}})");
    again.destroy();
    stage().releaseUnusedAfterDestroying();
    // The release is still pending when this change is booked in the same frame, so it must not
    // drop the atlas that the coming scene shows.
    stage().loadScene("one");
    frames();
    EXPECT_TRUE(loaded()) << "left to the change of scene, whose scene shows it";
}

TEST_F(Scene, AChangeReportsItsBeginningOnceAndItsEnd) {
    files.write("scenes/one.json", R"({"Witness": {}})");
    const Object listener;
    std::vector<float> shares;
    stage().loadProgressed.subscribe(listener, [&shares](float share) { shares.push_back(share); });
    stage().loadScene("one");
    stage().loadScene("one");
    // The 0 arrives inside the first loadScene call; asking again for the same scene adds nothing.
    EXPECT_THAT(shares, ElementsAre(0));
    frames();
    EXPECT_THAT(shares, ElementsAre(0, 1));
}

/// In MiB, what this process has in memory.
double residentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    // statm counts in pages, and its second number is the resident ones: 8192 pages of 4096 bytes
    // make 32 MiB. If the file cannot be read, both stay 0.
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST_F(Scene, ALoadGivesBackTheMemoryThatTheOldSceneFreed) {
    files.write("scenes/one.json", "{}");
    // Blocks this small come from the allocator's pool. The last one, still held, keeps the others from the pool's
    // end, which the allocator would give back by itself.
    constexpr std::size_t kBlocks = 8192;
    constexpr std::size_t kBlockBytes = 4096;
    // This is 32 MiB. The test wants more than 24 of them back, which leaves room for what the
    // load itself takes.
    constexpr double kFreedMebibytes = static_cast<double>(kBlocks * kBlockBytes) / (1 << 20);
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block.reset(new char[kBlockBytes]);
        // Writing makes the pages resident; memory that was only reserved would not show up in the
        // measurement.
        std::memset(block.get(), 1, kBlockBytes);
    }
    const std::unique_ptr<char[]> held = std::move(blocks.back());
    blocks.clear();

    const double before = residentMebibytes();
    stage().loadScene("one");
    frames(2);
    // Under the sanitizers, the allocator is theirs.
    if (!kSanitized) EXPECT_GT(before - residentMebibytes(), kFreedMebibytes * 3 / 4);
    EXPECT_EQ(held[0], 1);
}

TEST_F(Scene, CollidersAreHitInTreeOrder) {
    Node& top = build(R"({"scale": 2, "children": [
        {"name": "box", "size": [4, 4], "Collider": {}},
        {"name": "hidden", "active": false, "size": [4, 4], "Collider": {}},
        {"name": "triangle", "Collider": {"points": [[0, 0], [4, 0], [0, 4]]}}]})");
    const auto* box = top.find("box")->get<Collider>();
    const auto* triangle = top.find("triangle")->get<Collider>();
    // The parent's scale makes the box reach from -4 to 4 and the triangle's legs 8 long. (6, 1)
    // is past the box but inside the triangle, since 6 + 1 is below 8. (5, 5) is outside both,
    // though within the triangle's bounding box.
    EXPECT_THAT(collidersAt({1, 1}), ElementsAre(box, triangle));
    EXPECT_THAT(collidersAt({6, 1}), ElementsAre(triangle));
    EXPECT_THAT(collidersAt({5, 5}), IsEmpty());
}

TEST(Event, ListenersMayChangeTheListWhileItIsRaised) {
    Event<int> event;
    auto doomed = std::make_unique<Object>();
    const Object first, removed, late;
    std::string heard;
    event.subscribe(first, [&](int) {
        heard += "first ";
        doomed.reset();
        // The listener drops its own subscription while it runs, and its captures must stay usable
        // for the lines that follow.
        event.unsubscribe(first);
        event.unsubscribe(removed);
        // The inner capture refers to the test's own string, not to the enclosing closure, so it
        // stays valid once the first listener is gone.
        event.subscribe(late, [&](int) { heard += "late"; });
    });
    event.subscribe(*doomed, [&](int) { heard += "doomed "; });
    event.subscribe(removed, [&](int) { heard += "removed "; });
    event(1);
    // Listeners removed during a raise are skipped at once; one added during it waits for the next
    // raise.
    EXPECT_EQ(heard, "first ");
    event(2);
    EXPECT_EQ(heard, "first late");
}

}  // namespace
}  // namespace quillo::engine
