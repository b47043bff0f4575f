/*
 * Holds the table of everything a level can be composed of, and the functions that put each kind
 * on a Canvas. LevelBuilder sorts a recipe by stage, calls each entry's arrange, and hands the
 * Demand it returns to the canvas as a goal, unless the entry's goal is empty. The functions take
 * their choices from the canvas's own random numbers, so the order of the calls is part of the
 * result. Some also set a spawn rule, of which a level has only one; goesWith keeps two such
 * entries apart.
 */
#include "levels/ingredients.h"

#include <algorithm>
#include <stdexcept>

#include "levels/canvas.h"

namespace quillo::leveltool {
namespace {

using enum Ingredient::Stage;
using enum Ingredient::Needs;

// Marks a demand as a lower bound. It is used where more can come than was placed, while a plain
// count asks for just what lies on the board.
constexpr auto atLeast = Demand::atLeast;
// The goal counts pots and not trays, so three trays ask for 18. Jars and shelves below are
// counted in the same way.
constexpr int kPotsOnATray = 6;
constexpr int kFirefliesInAJar = 3;
constexpr int kBooksOnAShelf = 5;

// The upper end of a random range is left out, as the indexing by array size in boosters() relies
// on. This is 0 or 1, so true half the time.
bool toss(Canvas& canvas) {
    return canvas.random.range(0, 2) == 0;
}

// Each call scatters a single code, so a recipe that holds this entry twice may get two different
// ones. "r" is held to one, the others may come up to four times. The entry has no goal, so the
// count returned goes unused.
Demand boosters(Canvas& canvas) {
    constexpr std::string_view kCodes[] = {"^", ">", "@", "o", "RSHP", "r"};
    const std::string_view code = kCodes[canvas.random.range(0, std::ssize(kCodes))];
    return canvas.scatter(code, {1, code == "r" ? 1 : 4});
}

// The spawn rule can bring more boxes than are placed, so the number placed is only the least that
// the goal asks for.
Demand surpriseBoxes(Canvas& canvas) {
    const int placed = canvas.heap("w", {6, 20});
    canvas.spawn("SURPRISE_BOX", 35, 5);
    canvas.setSurprisePercent(25);
    return atLeast(placed);
}

// With three or more placed, half the levels ask for just those and need no spawn rule. Otherwise
// the goal is one more than was placed, so it can't be met without the rule: 2 placed ask for at
// least 3, and 4 placed for at least 5. New ones come only in columns that hold none yet.
Demand turtles(Canvas& canvas) {
    const int placed = canvas.scatter("t", {2, 5}, topPatterns());
    // The order matters: with one or two placed, the toss isn't made and no random number is used
    // up.
    if (placed > 2 && toss(canvas)) return placed;
    canvas.spawn("TURTLE", 50, std::max(placed, 3), canvas.columnsWithout("t"));
    return atLeast(placed + 1);
}

// The goal is the cell count of the board, however many patches are laid at first. That is why the
// entry needs a clear way: a cell that can't be reached would leave the goal open.
Demand carpet(Canvas& canvas) {
    canvas.floor("SPRDJ", {4, 14});
    return canvas.cellCount();
}

// Asks for six more than are placed, so 10 on the board make a goal of at least 16 and the rest
// has to come from the spawn rule.
Demand changingPieces(Canvas& canvas) {
    const int placed = canvas.heap("i", {6, 14});
    canvas.spawn("CHANGING_COLOR", 35, 10);
    return atLeast(placed + 6);
}

// Half the levels do without the spawn rule and ask for exactly what was placed.
Demand lanterns(Canvas& canvas) {
    const int placed = canvas.heap("PAPLL&1", {8, 22});
    if (toss(canvas)) return placed;
    canvas.spawn("PAPER_LANTERN_LAMP", 25, 8);
    return atLeast(placed);
}

// The goal is honey, so only the floor counts towards it and the number of "a" cells is dropped.
// Six cells of honey ask for at least ten.
Demand bees(Canvas& canvas) {
    canvas.scatter("a", {3, 8});
    const int honey = canvas.floor("h", {6, 20});
    canvas.spawn("BEE", 35, 12);
    return atLeast(honey + 4);
}

// An obstacle without a goal: it is here for the board and the spawn rule, and its count goes
// unused.
Demand crystals(Canvas& canvas) {
    canvas.spawn("CHARGING_CRYSTAL", 15, 4);
    return canvas.scatter("O%", {2, 6});
}

// "q1" stands twice in the list and so is drawn half the time. The goal is the number of nests
// placed, while the spawn rule is given two more than that and keeps to the columns without a
// nest.
Demand nests(Canvas& canvas) {
    constexpr std::string_view kCodes[] = {"q0", "q1", "q1", "q2"};
    const std::string_view code = kCodes[canvas.random.range(0, std::ssize(kCodes))];
    const int placed = canvas.scatter(code, {2, 5}, bottomPatterns());
    canvas.scatter("k", {1, 5}, topPatterns());
    canvas.spawn("NEST_EGG", 60, placed + 2, canvas.columnsWithout(code));
    return placed;
}

// The goal starts from ten whatever was scattered, as the count placed says little about how many
// can be collected. The clams do the same.
Demand butterflies(Canvas& canvas) {
    canvas.scatter("LEPERA", {2, 6}, bottomPatterns());
    canvas.spawn("BUTTERFLY", 70, canvas.random.range(4, 7));
    return atLeast(10);
}

Demand clams(Canvas& canvas) {
    canvas.scatter("m1", {2, 5});
    canvas.scatter("e", {2, 5}, topPatterns());
    return atLeast(10);
}

// Only the scattered cells count for the goal; the heap is there to go with them.
Demand spiders(Canvas& canvas) {
    const int placed = canvas.scatter("SPDPLN1", {3, 8});
    canvas.heap("PLN#", {8, 22}, 2);
    return placed;
}

// Picks one of K0, K1 and K2 for the whole level. The goal counts these and not the feathers.
Demand kakapos(Canvas& canvas) {
    const int placed = canvas.scatter("K" + std::to_string(canvas.random.range(0, 3)), {2, 5}, bottomPatterns());
    canvas.scatter("KF", {3, 8});
    canvas.spawn("KAKAPO_FEATHER", 40, 10);
    return placed;
}

// Nine jars or more are enough by themselves: 9 ask for exactly 27 fireflies. With fewer, more
// jars are spawned and the goal is left open, so 5 jars ask for at least 15.
Demand fireflies(Canvas& canvas) {
    const int placed = canvas.heap("FIFYJA", {5, 16});
    if (placed > 8) return placed * kFirefliesInAJar;
    canvas.spawn("FIREFLY_JAR", 25, placed);
    return atLeast(placed * kFirefliesInAJar);
}

// The goal is bubbles, so the blocks are not counted. It asks for six more than are heaped up: 10
// bubbles make at least 16.
Demand sponges(Canvas& canvas) {
    canvas.blocks("BUBSPNG", 2, {1, 4});
    return atLeast(canvas.heap(".BUBBLE", {4, 14}) + 6);
}

// clang-format off
constexpr Ingredient kIngredients[] = {
    {"boosters", 3, 0, Fixture, kNothing, "", boosters, ""},
    {"bears", 6, 5, Heap, kNothing, "COCOS", [](Canvas& c) -> Demand { return c.heap("c", {12, 32}); },
     "tiles chains cages bushes ice carpet turtles steel-cages keys crystals geysers"},
    {"chains", 8, 0, Heap, kNothing, "", [](Canvas& c) -> Demand { return c.heap(".%JP#", {6, 18}, 1); }, ""},
    {"tiles", 10, 8, Floor, kFloorLayer, "JELLY", [](Canvas& c) -> Demand { return c.floor("j#", {18, 50}, 1); },
     "bushes stones chains cages ice bears boxes crystals heads geysers snails plates keys frost"},
    {"boxes", 14, 2, Heap, kSpawnRule, "COCOS", surpriseBoxes, "tiles cages chains stones carpet waffles plates"},
    {"bushes", 17, 0, Heap, kNothing, "", [](Canvas& c) -> Demand { return c.heap("b#", {8, 22}, 2); }, ""},
    {"turtles", 21, 4, Fixture, kSpawnRule | kClearWay, "TURTLE", turtles,
     "bushes stones chains cages bears tiles ice keys trays flowers plates"},
    {"cages", 25, 0, Cover, kNothing, "", [](Canvas& c) -> Demand { return c.cover("p", {8, 22}); }, ""},
    {"carpet", 30, 5, Floor, kFloorLayer | kClearWay, "SPREADING_JELLY", carpet,
     "bushes stones chains cages bears crystals keys ice trays lights"},
    {"stones", 36, 0, Heap, kNothing, "", [](Canvas& c) -> Demand { return c.heap("n#", {6, 20}, 3); }, ""},
    {"chameleons", 43, 2, Heap, kSpawnRule, "CHANGING_COLOR", changingPieces,
     "tiles bushes cages stones bears waffles carpet torches books"},
    {"lights", 52, 3, Heap, kSpawnRule, "PAPER_LANTERN_LAMP", lanterns, "tiles chains cages bushes trays carpet torches geysers"},
    {"trays", 52, 3, Fixture, kNothing, "FRUIT_PLATE", [](Canvas& c) -> Demand { return kPotsOnATray * c.blocks("FRUPLA", 2, {3, 8}); },
     "bushes chains cages flowers tiles bears butterflies bees stones"},
    {"flowers", 60, 3, Heap, kNothing, "CHARGING_FLOWER", [](Canvas& c) -> Demand { return c.heap("g#", {6, 16}, 2); },
     "tiles bushes chains bees butterflies crystals trays geysers"},
    {"bees", 68, 3, Floor, kSpawnRule | kFloorLayer, "HONEY", bees, "bushes flowers bears cages stones trays chains"},
    {"ice", 77, 0, Cover, kNothing, "", [](Canvas& c) -> Demand { return c.cover("y", {8, 20}); }, ""},
    {"calendars", 86, 3, Fixture, kFloorLayer, "CALENDAR",
     [](Canvas& c) -> Demand { return c.blocks("CA22", 2, {3, 7}, toss(c) ? "b#" : "n#"); },
     "chains cages bears crystals turtles ice geysers lights"},
    {"crystals", 95, 0, Fixture, kSpawnRule, "", crystals, ""},
    {"keys", 104, 4, Heap, kNothing, "STONE_ROCK", [](Canvas& c) -> Demand { return c.heap("STNDBL#", {8, 22}, 4); },
     "ice chains tiles chests safes crystals carpet bears geysers"},
    {"heads", 112, 0, Fixture, kStaysForEver, "", [](Canvas& c) -> Demand { return c.scatter("u", {2, 6}); }, ""},
    {"waffles", 120, 3, Fixture, kStaysForEver, "DJEMBE_DRUM", [](Canvas& c) -> Demand { return atLeast(8 + c.scatter("d", {3, 8})); },
     "bushes cages chains bears tiles ice stones bees boxes"},
    {"nests", 130, 2, Fixture, kSpawnRule | kClearWay, "NEST", nests, "bushes chains cages tiles bears flowers"},
    {"butterflies", 140, 3, Fixture, kSpawnRule, "BUTTERFLY", butterflies, "flowers bushes tiles chains trays carpet cages"},
    {"plates", 150, 2, Heap, kNothing, "STEEL_PLATE", [](Canvas& c) -> Demand { return c.heap("SELPLA", {6, 18}); },
     "crystals geysers boosters bears tiles boxes safes"},
    {"clams", 160, 2, Fixture, kStaysForEver, "PEARL", clams, "bubbles stones tiles chains cages chests bushes"},
    {"torches", 170, 3, Fixture, kNothing, "TORCH", [](Canvas& c) -> Demand { return c.scatter("FL", {5, 12}); },
     "stones bushes ice cages spiders chains fireflies lights bears"},
    {"frost", 180, 0, Fixture, kStaysForEver, "", [](Canvas& c) -> Demand { return c.scatter("z", {1, 4}) + c.cover("y", {4, 14}); }, ""},
    {"chests", 190, 2, Fixture, kStaysForEver, "CHEST_GEM", [](Canvas& c) -> Demand { return atLeast(4 + c.scatter("CH1", {3, 8})); },
     "keys chains cages stones tiles bubbles spiders ice"},
    {"spiders", 200, 3, Heap, kNothing, "SPIDER", spiders, "chains cages torches tiles crystals fireflies carpet"},
    {"geysers", 210, 0, Fixture, kStaysForEver, "", [](Canvas& c) -> Demand { return c.blocks("GSR", 2, {1, 2}); }, ""},
    {"kakapos", 220, 2, Fixture, kSpawnRule | kClearWay, "KAKAPO", kakapos, "bushes tiles bears chains cages carpet"},
    {"rainbow-flowers", 231, 1, Fixture, kSixColors, "COLOR_FLOWER", [](Canvas& c) -> Demand { return c.scatter("f", {2, 4}); },
     "boosters bushes butterflies chameleons crystals"},
    {"steel-cages", 242, 0, Cover, kNothing, "", [](Canvas& c) -> Demand { return c.cover("l", {4, 12}); }, ""},
    {"fireflies", 252, 3, Heap, kSpawnRule, "FIREFLY", fireflies, "torches bushes cages chains tiles ice flowers carpet"},
    {"books", 262, 3, Fixture, kNothing, "BOOK", [](Canvas& c) -> Demand { return kBooksOnAShelf * c.blocks("BUCSHF%%%%%", 1, {3, 8}); },
     "chains cages tiles bears lights carpet spiders crystals"},
    {"snails", 272, 0, Fixture, kClearWay, "", [](Canvas& c) -> Demand { return c.scatter("s", {3, 6}, topPatterns()); }, ""},
    {"bubbles", 282, 2, Heap, kNothing, "BUBBLE", [](Canvas& c) -> Demand { return c.heap(".BUBBLE", {16, 40}); },
     "cages ice stones clams turtles tiles keys steel-cages"},
    {"sponges", 286, 2, Fixture, kStaysForEver, "BUBBLE", sponges, "tiles chains bushes bears cages lights"},
    {"safes", 300, 2, Fixture, kStaysForEver, "SAFEBOX_RING", [](Canvas& c) -> Demand { return atLeast(4 + c.scatter("SPHBXS", {3, 8})); },
     "keys plates chains steel-cages stones tiles cages books"},
};
// clang-format on

}  // namespace

// Gives the same answer whichever of the two is asked. Bees and tiles are refused because both
// need the floor layer, turtles and heads because one needs a clear way and the other stays for
// ever, bears and boxes because both have the goal COCOS. Two entries without a goal don't count
// as sharing one. The entry itself is told by its address, so pass entries of the table and not
// copies.
bool Ingredient::goesWith(const Ingredient& other) const {
    const unsigned both = needs & other.needs;
    const bool isBarred = ((needs & kClearWay) && (other.needs & kStaysForEver)) ||
                          ((other.needs & kClearWay) && (needs & kStaysForEver));
    const bool sharesGoal = !goal.empty() && goal == other.goal;
    return this != &other && !sharesGoal && !isBarred && !(both & (kSpawnRule | kFloorLayer));
}

// The table is static, so pointers and references to its entries stay good for the whole run, and
// recipes can hold them.
std::span<const Ingredient> ingredients() {
    return kIngredients;
}

const Ingredient& ingredient(std::string_view name) {
    const auto* found = std::ranges::find(kIngredients, name, &Ingredient::name);
    if (found == std::end(kIngredients)) throw std::logic_error("no ingredient is called " + std::string(name));
    return *found;
}

}  // namespace quillo::leveltool
