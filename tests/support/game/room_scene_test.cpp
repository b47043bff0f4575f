/*
 * Drives the room scene with script commands and taps, and reads the outcome from the nodes on the
 * stage. visit() writes the player's progress before the room starts, while comeBack() restarts
 * without writing it again. Lookups of items go through item(), which throws a DriverError on an
 * unknown name instead of returning null.
 */
#include "support/game/room_scene_test.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/scene/canvas.h"
#include "engine/ui/label.h"
#include "rooms/decor/quillo_room_stuff_view.h"

namespace quillo {

void RoomSceneTest::visit(int itemsBought, const std::string& setUp) {
    run("set LastPlayedLevelNumber 3; set CoinAmount 5000; set Room-Bonus-Stuff-Tutorial-Step 2");
    Player().RateUsShowed();
    run(fmt::format("set room-purchased-items-count-1 {}; {}; start room; settle", itemsBought, setUp));
}

void RoomSceneTest::comeBack(const std::string& setUp) {
    quit();
    run(setUp + "; start room; settle");
}

void RoomSceneTest::editRoom(const std::string& name, const std::function<void(nlohmann::ordered_json&)>& edit) {
    driver();
    engine::Json room = engine::resources().json("Data/Rooms/" + name);
    edit(room);
    // The edited copy goes to the test's own files under the same name, so the change has to be
    // made before the room is read.
    files.write("Data/Rooms/" + name + ".json", room.dump());
}

QuilloRoomStuffView& RoomSceneTest::item(const std::string& name) {
    for (auto* view : engine::stage().findAll<QuilloRoomStuffView>()) {
        if (view->GetName() == name) return *view;
    }
    throw DriverError("the room has no " + name);
}

RoomSceneTest::Names RoomSceneTest::offered() {
    std::vector<RoomStuff> all = root().CurrentRoom()->stuffList;
    // The star item is not part of stuffList, so it is added to the copy to be checked last.
    all.push_back(root().CurrentRoom()->starStuff);
    Names names;
    for (const RoomStuff& stuff : all) {
        if (item(stuff.name).node().find("Selector")->activeInHierarchy()) names.push_back(stuff.name);
    }
    return names;
}

std::string RoomSceneTest::look(const std::string& name) {
    std::string shown;
    // Names of several visible parts run together: "Initial" and "Stuff-2" give "InitialStuff-2",
    // and none gives an empty string.
    for (const char* part : {"Initial", "Stuff-1", "Stuff-2", "Stuff-3"}) {
        const engine::Node* node = item(name).node().find(part);
        if (node && node->activeInHierarchy()) shown += part;
    }
    return shown;
}

std::string RoomSceneTest::textOf(const std::string& path) {
    const std::size_t slash = path.find('/');
    // "Shop/Title/Text" looks up "Shop" below the root and follows "Title/Text" from there.
    // Without a slash, substr takes the whole text as the name.
    const engine::Node* node = engine::stage().root().findBelow(path.substr(0, slash));
    if (node && slash != path.npos) node = node->find(path.substr(slash + 1));
    if (!node) throw DriverError("there is no " + path);
    return node->get<engine::Label>()->text();
}

bool RoomSceneTest::shows(const std::string& nodeName) {
    return engine::stage().findNode(nodeName) != nullptr;
}

void RoomSceneTest::tapMarker(const std::string& name) {
    // The selector's position is in world units and tapRoom() expects canvas units, which it
    // divides back.
    tapRoom(item(name).GetSelectorPosition() * engine::kCanvasUnitsPerWorldUnit);
}

void RoomSceneTest::tapRoom(Vec2 point) {
    driver().tap(engine::camera().toScreen(point / engine::kCanvasUnitsPerWorldUnit));
}

void RoomSceneTest::buy(const std::string& name) {
    tapMarker(name);
    run("tap 'Price Tag'; settle");
}

}  // namespace quillo
