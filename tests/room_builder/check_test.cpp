/*
 * Tests checkRooms() and the reading and writing of shipped names on small rooms made from one
 * JSON design. A Fixture patches that design, writes it to a temporary folder and reads it back
 * with the real kit; check() turns fixtures into rooms and returns the problem texts. Where a
 * fault is easier to make by hand, a test alters a Room's items and passes that Room to
 * checkRooms() itself. Most expectations match the wording of a problem, so a change of wording
 * breaks them.
 */
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "room_builder/real_kit.h"
#include "rooms/markers.h"
#include "rooms/room_check.h"

namespace quillo::roomtool {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A small living room that keeps clear of the HUD, with an optional JSON patch applied.
const char* const kFixture = R"({
  "subject": "S", "description": "D", "houseType": "H", "location": "L",
  "shell": "plain", "view": "hills", "house": "cottage",
  "client": {"hairstyle": "bob", "wears": "earrings", "skin": "#f3c096", "hair": "#7a4326"},
  "palette": {"main": "#f2837a", "accent": "#4db3b0", "extra": "#f7c957", "wall": "#a9dcc8", "wood": "#b97c45"},
  "reward": {"gems": 10},
  "items": [
    {"piece": "floor-wood"}, {"piece": "wall-classic"},
    {"piece": "sofa", "at": [0, 22]}, {"piece": "armchair", "at": [-165, 40], "turn": 20},
    {"piece": "chair", "at": [170, 90]}, {"piece": "pouf", "at": [-70, 150]},
    {"piece": "plant", "at": [-200, 10]}, {"piece": "bookcase", "at": [200, 0]},
    {"piece": "coffee-table", "at": [40, 105]}, {"piece": "rug", "at": [0, 100], "scale": 0.6},
    {"piece": "floor-lamp", "at": [130, 10]}
  ],
  "star": {"piece": "basket", "at": [-95, 100], "order": 9}
})";

struct Fixture {
    explicit Fixture(const std::string& name, const std::string& patch = "") {
        // The patch is a comma-separated list of JSON Patch operations without the brackets; an
        // empty one becomes [] and changes nothing. The name becomes the file's name, by which
        // problems call the room, as in "6.json".
        folder.write(name + ".json", json::parse(kFixture).patch(json::parse("[" + patch + "]")).dump());
        design = RoomDesign::read(folder.path() + "/" + name + ".json", catalogue().kit);
    }

    Room room() const { return Room(design, catalogue().kit); }

    TempFolder folder;
    RoomDesign design;
};

std::vector<std::string> texts(const std::vector<RoomProblem>& problems) {
    std::vector<std::string> lines;
    for (const RoomProblem& problem : problems) lines.push_back(problem.text);
    return lines;
}

std::vector<std::string> check(const std::vector<const Fixture*>& fixtures, const ShippedNames& shipped = {}) {
    std::vector<Room> rooms;
    // Rooms are built afresh from the designs, so edits that a test makes to a Room of its own are
    // not seen here.
    for (const Fixture* fixture : fixtures) rooms.push_back(fixture->room());
    return texts(checkRooms(rooms, shipped));
}

Item& itemNamed(Room& room, std::string_view name) {
    // The room must hold an item of that name, as the search result is dereferenced directly. An
    // item's name need not be its piece's: "Potted Plant" is the piece "plant".
    return *std::ranges::find(room.items, name, [](const Item& item) { return item.design->name; });
}

TEST(RoomCheck, PassesARoomThatKeepsClear) {
    const Fixture room("6");
    // The unpatched room has no problems, so what the other tests find comes from their patches
    // and edits, or from putting rooms together.
    EXPECT_THAT(check({&room}), IsEmpty());
}

TEST(RoomCheck, NamesAPieceOrShellInTwoRooms) {
    // The second room swaps its armchair for a rocking chair, and its bookcase stands under a sheet in place of
    // cartons; the third has a shell of its own.
    const Fixture first("6"), second("7", R"({"op": "replace", "path": "/items/3/piece", "value": "rocking-chair"},
                                           {"op": "add", "path": "/items/7/before", "value": "dust-sheet"})"),
        third("br2", R"({"op": "replace", "path": "/shell", "value": "beams"},
                         {"op": "add", "path": "/items/7/before", "value": "dust-sheet"})");
    // Both rooms keep the sofa and the plain shell, but only room 7 has a rocking chair, so that
    // piece must go unnamed.
    std::vector<std::string> problems = check({&first, &second});
    EXPECT_THAT(problems, Contains(HasSubstr("the piece \"sofa\" stands in 2 rooms: 6, 7")));
    EXPECT_THAT(problems, Contains(HasSubstr("the shell \"shell-plain\" stands in 2 rooms: 6, 7")));
    EXPECT_THAT(problems, Not(Contains(HasSubstr("\"rocking-chair\""))));
    // What stands there until an item is bought counts too, whichever item it is for.
    problems = check({&second, &third});
    // The sheet stands in for the bookcase in both rooms, which leaves neither with cartons, and
    // their shells, plain and beams, differ.
    EXPECT_THAT(problems, Contains(HasSubstr("the piece \"dust-sheet\" stands in 2 rooms: 7, br2")));
    EXPECT_THAT(problems, Not(Contains(HasSubstr("shell"))));
    EXPECT_THAT(problems, Not(Contains(HasSubstr("\"cartons\""))));
    // Over three rooms, each piece is named once with all the rooms it stands in.
    problems = check({&first, &second, &third});
    EXPECT_THAT(problems, Contains(HasSubstr("the piece \"sofa\" stands in 3 rooms: 6, 7, br2")));
    EXPECT_THAT(problems, Contains(HasSubstr("the piece \"armchair\" stands in 2 rooms: 6, br2")));
    // Room 6 has no patch, so it counts through a sheet that one of its items starts under by
    // default.
    EXPECT_THAT(problems, Contains(HasSubstr("the piece \"dust-sheet\" stands in 3 rooms: 6, 7, br2")));
}

TEST(RoomCheck, NamesAnItemInABottomCornerInAnyStateAtAnyShape) {
    const std::pair<std::string, std::vector<const char*>> cases[] = {
        // The chair in all its states, its broken stand-in too.
        {R"({"op": "replace", "path": "/items/4/at", "value": [-150, 215]})",
         {"\"Chair\" reaches into the bottom-left corner at 4:3 shabby",
          "\"Chair\" reaches into the bottom-left corner at 4:3 in its third variant"}},
        // Clear of a 16:9 window's corner, but under the play button of a 4:3 one.
        {R"({"op": "replace", "path": "/items/10/at", "value": [150, 200]})",
         {"\"Floor Lamp\" reaches into the bottom-right corner at 4:3 in its first variant"}},
    };
    for (const auto& [patch, faults] : cases) {
        const Fixture fixture("6", patch);
        const std::vector<std::string> problems = check({&fixture});
        for (const char* fault : faults) EXPECT_THAT(problems, Contains(HasSubstr(fault))) << patch;
    }
    // The floor and the walls reach every corner, and are the room's own.
    const Fixture plain("6");
    // The closing quote after Floor keeps "Floor Lamp" from matching.
    EXPECT_THAT(check({&plain}), Not(Contains(AllOf(HasSubstr("corner"), HasSubstr("\"Floor\"")))));
}

TEST(RoomCheck, NamesWallsThatLeaveTheWidestWindowBareAndItemsPastTheNarrowest) {
    const Fixture fixture("6");
    Room room = fixture.room();
    // A plant that stands out past the left side of a 4:3 window.
    for (Polygon& solid : itemNamed(room, "Potted Plant").variants[2].solids) {
        for (Point& point : solid) point.x -= 300;
    }
    // Walls drawn only for a 16:9 window.
    itemNamed(room, "Wall").variants[1].bounds = kCanvas;
    const std::vector<std::string> problems = texts(checkRooms({&room, 1}));
    EXPECT_THAT(problems, Contains(HasSubstr("6.json: \"Wall\" leaves the edges of a 21:9 window bare "
                                             "in its second variant, reaching only from 0 to 2560 of -427 to 2987")));
    EXPECT_THAT(
        problems,
        Contains(HasSubstr("6.json: \"Potted Plant\" reaches past the side of a 4:3 window in its third variant")));
    EXPECT_THAT(problems, Not(Contains(HasSubstr("in its first variant, reaching"))));
}

TEST(RoomCheck, NamesMarkersAndPriceTagsTooNearEachOtherOrTheHudAtAnyShape) {
    const Fixture fixture("6");
    Room room = fixture.room();
    Item& sofa = itemNamed(room, "Sofa");
    Item& chair = itemNamed(room, "Chair");
    // Markers are placed by their centres, so a marker's height plus 12 between two of them leaves
    // a gap of 12.
    chair.marker = sofa.marker - Point(0, kMarkerSize.y + 12);
    Item& pouf = itemNamed(room, "Pouf");
    // At 4:3 the right buttons begin at 2313 - 320 = 1993. The marker's right edge is put at 1963,
    // which leaves 30.
    pouf.marker = {2313 - 320 - 30 - kMarkerSize.x / 2, 900};
    Item& lamp = itemNamed(room, "Floor Lamp");
    lamp.priceTag = {2313 - 320 - 10 - kTagSize.x / 2, 600};
    // Clear of the buttons of a 16:9 window, but not of those of a 4:3 one, which stand 320 further in.
    Item& basket = itemNamed(room, "Basket");
    // The marker's left edge comes to 347. That is 100 past the buttons' edge at 247, but short of
    // 567, where the edge stands at 4:3, and the overlap is reported as a negative distance.
    basket.marker = {247 + 100 + kMarkerSize.x / 2, 500};
    const std::vector<std::string> problems = texts(checkRooms({&room, 1}));
    EXPECT_THAT(problems, Contains(HasSubstr("6.json: the markers of \"Sofa\" and \"Chair\" stand 12 apart")));
    EXPECT_THAT(problems,
                Contains(HasSubstr("6.json: the marker of \"Pouf\" stands 30 from the right buttons at 4:3")));
    EXPECT_THAT(problems,
                Contains(HasSubstr("6.json: the price tag of \"Floor Lamp\" stands 10 from the right buttons at 4:3")));
    EXPECT_THAT(problems,
                Contains(HasSubstr("6.json: the marker of \"Basket\" stands -162 from the left buttons at 4:3")));
    // The exact count shows that the four misplacements are each reported once and nothing else
    // is.
    EXPECT_EQ(problems.size(), 4u) << testing::PrintToString(problems);
}

TEST(RoomCheck, NamesAShippedItemOrRoomThatIsGone) {
    // The sofa's piece may change as long as the item keeps its name.
    const Fixture fixture("6", R"({"op": "add", "path": "/items/2/name", "value": "Settee"},
                                  {"op": "replace", "path": "/items/3/piece", "value": "rocking-chair"},
                                  {"op": "add", "path": "/items/3/name", "value": "Armchair"})");
    // The armchair has become a rocking chair under its old name and passes. The sofa is the same
    // piece but is now called Settee, so "Sofa" counts as gone, and no design is given for room 7.
    const ShippedNames shipped{{"6", {"Sofa", "Armchair", "Basket"}}, {"7", {"Sofa"}}};
    EXPECT_THAT(check({&fixture}, shipped),
                testing::UnorderedElementsAre(HasSubstr("6.json: the item \"Sofa\" has shipped"),
                                              HasSubstr("the room \"7\" has shipped with 1 items, and is gone")));
}

TEST(RoomCheck, ReadsTheShippedNamesThatItWrites) {
    const Fixture first("6"), second("br2");
    const std::vector<Room> rooms{first.room(), second.room()};
    const TempFolder folder;
    folder.write("names.txt", "# a comment\n" + writeShippedNames(rooms));
    const ShippedNames names = readShippedNames(folder.path() + "/names.txt");
    EXPECT_EQ(names.size(), 2u);
    EXPECT_THAT(names.at("br2"), AllOf(Contains("Floor Lamp"), Contains("Basket")));
    // The two rooms share all their pieces, which is a problem of its own, so only the Names rule
    // is looked at.
    EXPECT_THAT(checkRooms(rooms, names), Not(Contains(testing::Field(&RoomProblem::rule, RoomRule::Names))));
    folder.write("bad.txt", "6 Sofa\n7\n");
    EXPECT_THAT([&] { readShippedNames(folder.path() + "/bad.txt"); }, failsAt("bad.txt", "line 2 is not"));
}

}  // namespace
}  // namespace quillo::roomtool
