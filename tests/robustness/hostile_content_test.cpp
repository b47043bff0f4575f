/*
 * Puts faulty levels, rooms and pictures in the test's content folder and checks that the game
 * refuses them or does without them. Each test counts the matching log entries through
 * expectProblem(), so a report that is missing or repeated fails too.
 */
#include <nlohmann/json.hpp>

#include "board/level/level_config.h"
#include "engine/resources/resources.h"
#include "support/game/room_scene_test.h"
#include "support/game/test_level.h"

namespace quillo {
namespace {

using HostileContent = RoomSceneTest;

TEST_F(HostileContent, ALevelOfOneColourIsRefused) {
    // Both entries of the colour list are the same, which leaves the level with a single colour.
    files.write("Data/Levels/900.json", TestLevel{.board = ". . . / . . .", .colors = "2,2"}.json());
    driver();
    EXPECT_FALSE(LevelConfig::current().Load(900, ""));
    EXPECT_EQ(expectProblem("900.json: colorsEnum: pieces of one colour"), 1);
}

TEST_F(HostileContent, ARoomCannotBringAnotherPartOfTheGameAlong) {
    driver();
    // Starts from the game's own room and adds one child, so the foreign component is the only
    // thing wrong with it.
    engine::Json room = engine::resources().json("prefab/room/room-1");
    room["children"].push_back({{"extends", "scenes/splash"}});
    files.write("prefab/room/room-1.json", room.dump());
    run("start room; settle");
    EXPECT_EQ(expectProblem("room-1.json: SplashRoot: a room cannot hold this component"), 1);
}

TEST_F(HostileContent, ABrokenPictureIsLoggedOnceAndLeftOut) {
    files.write("bad/atlas.json", R"({"pages": [{"file": "atlas-0.png", "size": 1}],
                                      "sprites": {"a": {"page": 0, "rect": [0, 0, 1, 1], "size": 200}}})");
    files.write("bad/atlas-0.png", "no picture");
    files.write("scenes/bad.json", R"({"Canvas": {}, "children": [{"Image": {"sprite": "bad/a"}}]})");
    driver().start("bad");
    // Two shots draw the scene twice, and the broken picture must still be reported only once.
    run("shot " + files.path() + "/1.png; shot " + files.path() + "/2.png");
    EXPECT_EQ(expectProblem("bad/atlas-0.png"), 1);
}

}  // namespace
}  // namespace quillo
