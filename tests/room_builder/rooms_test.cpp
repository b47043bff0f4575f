/*
 * Feeds altered room data to the room builder and checks what it refuses, what it charges and what
 * it writes. Bad designs are the real first room with a JSON patch on top, so a case differs from
 * a playable room by its patch alone. Errors are matched on the file's name as well as on the
 * problem. The later tests check prices against an economy file written on the spot, the updating
 * of a folder, and the shapes of the kit's pieces. The kit is loaded once and shared by the tests,
 * which only read it.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <numeric>
#include <set>

#include "room_builder/real_kit.h"

namespace quillo::roomtool {
namespace {

using nlohmann::json;

/// Reads the first room with a JSON patch applied.
RoomDesign patchedRoom(const std::string& patch, const std::string& name = "1") {
    const TempFolder folder;
    const json room = json::parse(std::ifstream(QUILLO_ROOMS_KIT "/rooms/1.json"));
    // The brackets make the text a patch array, so several operations can be passed joined by
    // commas, and an empty text changes nothing.
    folder.write(name + ".json", room.patch(json::parse("[" + patch + "]")).dump());
    return RoomDesign::read(folder.path() + "/" + name + ".json", catalogue().kit);
}

// The value is pasted in as raw JSON, so a string has to bring its own quotes. In a JSON patch,
// "add" replaces the value of a key that already exists, and on "/items/-" it appends to the
// array.
std::string setting(const std::string& path, const std::string& value) {
    return R"({"op": "add", "path": ")" + path + R"(", "value": )" + value + "}";
}

TEST(RoomDesign, RefusesWhatTheGameCouldNotPlay) {
    // Index 11 has to go first: removing 10 first would leave 11 items, and "/items/11" would then
    // point past the end.
    const std::string dropLast = R"({"op": "remove", "path": "/items/11"}, {"op": "remove", "path": "/items/10"})";
    const std::pair<std::string, const char*> cases[] = {
        {setting("/items/1/piece", R"("throne")"), "no piece \"throne\""},
        {setting("/items/1/colour", "1"), "unknown key \"colour\""},
        {setting("/items/1/name", R"("Floor")"), "two items are named"},
        {setting("/items/1/needs", R"("Sofa")"), "must come earlier"},
        {setting("/items/4/on", R"("Sofa")"), "nothing can stand on"},
        {setting("/items/1/piece", R"("wall-tiles")") + "," + setting("/items/1/name", R"("Tiles")"), "one wall item"},
        {setting("/items/0/name", R"("Boards")"), "starts with \"Floor\""},
        {setting("/items/6/name", R"("Table")"), "named \"Tabler\""},
        {setting("/star/order", "11"), "from 1 to 10"},
        {setting("/star/order", "8"), "9 or more"},
        {setting("/star/needs", R"("Sofa")"), "cannot need another"},
        {setting("/palette/main", R"("coral")"), "not a colour"},
        {setting("/shell", R"("igloo")"), "no part \"shell-igloo\""},
        {setting("/reward/gems", "-1"), "negative"},
        {dropLast, "11 to 16 items, not 10"},
    };
    for (const auto& [patch, problem] : cases) EXPECT_THAT([&] { patchedRoom(patch); }, failsAt("1.json", problem));
    EXPECT_THAT([] { patchedRoom("", "attic"); }, failsAt("attic.json", "named by its number"));
}

TEST(Room, RefusesAnItemOrAMarkerThatCannotBeTapped) {
    const std::pair<std::string, const char*> cases[] = {
        {setting("/items/-", R"({"piece": "clock", "at": [0, 60]})"), "\"Wall Clock\" cannot be tapped"},
        {setting("/items/2/marker", "[1100, -600]"), "\"Sofa\" has its marker under the HUD"},
    };
    for (const auto& [patch, problem] : cases) {
        // The design is read outside the expectation, so these rooms have to pass RoomDesign::read
        // and be refused by Room's constructor.
        const RoomDesign design = patchedRoom(patch);
        EXPECT_THAT([&] { Room(design, catalogue().kit); }, failsAt("1.json", problem));
    }
}

TEST(Economy, ARoomCostsWhatItsLevelsPay) {
    const TempFolder folder;
    const auto economy = [&](int mostWins) {
        // The outer list becomes a JSON object because its entries pair a string with a value.
        // Inner pairs such as {1, 100} start with a number and stay arrays.
        folder.write("economy.json", json{{"coinsByLevel", {{1, 100}, {101, 200}}},
                                          {"lastLevelByRoom", {{1, 10}, {3, 90}}},
                                          {"mostWinsPerItem", mostWins},
                                          {"firstItemPrice", 950},
                                          {"couponsPerBonusRoom", 600}}
                                         .dump());
        return Economy(folder.path() + "/economy.json");
    };
    const auto total = [&](const char* room) {
        const std::vector<int> prices = economy(8).prices(catalogue().design(room));
        EXPECT_EQ(prices.back(), 0) << "the star item is free";
        return std::accumulate(prices.begin(), prices.end(), 0);
    };
    EXPECT_NEAR(total("1"), 950 + 1045, 30);  // the floor, and levels 1 to 10
    // Room 2 is not in lastLevelByRoom. Halfway between 10 for room 1 and 90 for room 3 is 50.
    EXPECT_NEAR(total("2"), 5180, 60);        // levels 11 to 50
    EXPECT_NEAR(total("br1"), 600, 30);
    EXPECT_THAT([&] { economy(3).prices(catalogue().design("2")); }, failsAt("2.json", "more than 3 wins"));
}

TEST(UpdateFolder, WritesWhatChangedAndRemovesWhatIsGone) {
    const TempFolder folder;
    EXPECT_EQ(updateFolder(folder.path(), {{"a/kept.svg", "1"}, {"a/changed.svg", "2"}, {"b/gone.svg", "3"}}), 3);
    // One file is rewritten and one removed, yet the count is 1, and the unchanged file adds
    // nothing to it.
    EXPECT_EQ(updateFolder(folder.path(), {{"a/kept.svg", "1"}, {"a/changed.svg", "4"}}), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/a/kept.svg"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/b/gone.svg"));

    const TempFolder other;
    other.write("precious.txt", "");
    // Even an update with no files has to be refused here, before it can clear a folder that holds
    // something foreign.
    EXPECT_THAT([&] { updateFolder(other.path(), {}); }, failsAt(other.path(), "not the room builder's"));
    EXPECT_TRUE(std::filesystem::exists(other.path() + "/precious.txt"));
}

TEST(Kit, EveryPieceIsInSomeRoomAndItsDesignsDifferInMoreThanColour) {
    std::set<const Piece*> used;
    for (const RoomDesign& room : catalogue().designs) {
        for (const ItemDesign& item : room.items) used.insert(item.piece);
    }
    for (const auto& [id, piece] : catalogue().kit.pieces()) {
        EXPECT_TRUE(used.contains(&piece)) << id;
        std::set<std::vector<double>> shapes;
        for (int variant = 0; variant < kVariants; ++variant) {
            const ItemDesign item{.piece = &piece};
            // The areas of the solids serve as a fingerprint without colour. Two variants that
            // differ in colour alone give the same vector, which the set stores once, so the count
            // falls below kVariants.
            std::vector<double> areas;
            const Picture picture = paintVariant(item, variant, catalogue().design("1"), catalogue().kit);
            std::ranges::transform(picture.solids, std::back_inserter(areas), signedArea);
            // A printed pattern has no solids of its own.
            areas.push_back(double(std::ranges::count(picture.body, 'M')));
            shapes.insert(areas);
        }
        EXPECT_EQ(shapes.size(), size_t(kVariants)) << id;
    }
}

}  // namespace
}  // namespace quillo::roomtool
