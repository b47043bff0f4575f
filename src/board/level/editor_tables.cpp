/*
 * Holds the fixed tables of goals and cell codes and answers lookups in them. The goal lookups and
 * FindTextureStr are static and search constant tables, so they work without any pictures loaded.
 * GetElementDatas is the path that touches state: it has GetSprite fill resourceSpriteMap in the
 * instance, and the caller then joins a palette row to its picture through textureName.
 * GetLayoutArr stands apart from the tables and reads just its arguments.
 */
#include "board/level/editor_tables.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "board/element_kinds.h"
#include "engine/base/run.h"
#include "engine/base/text.h"
#include "engine/resources/resources.h"

namespace quillo {

namespace {

// Both lookups search by value, so a goal's place in the list does not matter, but its key and its
// type must each stay unique. Key 0 has to remain the empty goal, because GetGoalInd also gives 0
// for a text that it cannot find.
constexpr GoalArr::GoalData goalArr[] = {
    {0, "NONE", "none"},
    {1, "ELEMENT_01", "basic piece: heart"},
    {2, "ELEMENT_02", "basic piece: candy"},
    {3, "ELEMENT_03", "basic piece: cake"},
    {4, "ELEMENT_04", "basic piece: doughnut"},
    {5, "ELEMENT_05", "basic piece: green"},
    {6, "ELEMENT_06", "basic piece: blue"},
    {7, "ELEMENT_COCOS", "teddy bear"},
    {8, "ELEMENT_JELLY", "floor"},
    {9, "ELEMENT_SPREADING_GRASS", "carpet"},
    {10, "ELEMENT_STONE_ROCK", "key"},
    {11, "PAPER_LANTERN_LAMP", "lock"},
    {12, "ELEMENT_BUBBLE", "bubble"},
    {13, "ELEMENT_SAFEBOX_RING", "rabbit head"},
    {14, "ELEMENT_STEEL_PLATE", "white iron plate"},
    {15, "ELEMENT_FRUIT_PLATE", "flower"},
    {16, "ELEMENT_DJEMBE_DRUM", "bread"},
    {17, "ELEMENT_BOOK", "bottle on a shelf"},
};

// A code is the identity of a row; a kind is not, since STNDBL0 to STNDBL4 all share STONE_ROCK
// and differ in textureName. Texture names must be in upper case, or they cannot match the keys
// that GetSprite makes. The rows run from layer 0 up to layer 2.
constexpr ElementArr::ElementData itemArr[] = {
    {"SPRDJ", ElementType::SPREADING_GRASS, ElementColor::NONE, "GRASS", 0},
    {"SELPLA", ElementType::STEEL_PLATE, ElementColor::NONE, "STEEL_PLATE", 0},
    {"j0", ElementType::JELLY, ElementColor::NONE, "JELLY_LIGHT", 0},
    {"j1", ElementType::JELLY, ElementColor::NONE, "JELLY_DARK", 0},
    {"_", ElementType::NONE, ElementColor::NONE, "DEFAULT", 1},
    {".", ElementType::SIMPLE, ElementColor::NONE, "DEFAULT", 1},
    {".1", ElementType::SIMPLE, ElementColor::RED, "SIMPLE_RED", 1},
    {".2", ElementType::SIMPLE, ElementColor::YELLOW, "SIMPLE_YELLOW", 1},
    {".3", ElementType::SIMPLE, ElementColor::ORANGE, "SIMPLE_ORANGE", 1},
    {".4", ElementType::SIMPLE, ElementColor::PURPLE, "SIMPLE_PURPLE", 1},
    {".5", ElementType::SIMPLE, ElementColor::GREEN, "SIMPLE_GREEN", 1},
    {".6", ElementType::SIMPLE, ElementColor::BLUE, "SIMPLE_BLUE", 1},
    {"r", ElementType::BOOSTER_SUPER_COLOR, ElementColor::NONE, "BOOSTER_SUPER_COLOR", 1},
    {"o", ElementType::BOOSTER_SQUARE, ElementColor::NONE, "BOOSTER_SQUARE", 1},
    {">", ElementType::BOOSTER_STRIPE_HORIZONTAL, ElementColor::NONE, "BOOSTER_STRIPE_HORIZONTAL", 1},
    {"^", ElementType::BOOSTER_STRIPE_VERTICAL, ElementColor::NONE, "BOOSTER_STRIPE_VERTICAL", 1},
    {"RSHP", ElementType::BOOSTER_FLYER, ElementColor::NONE, "BOOSTER_FLYER", 1},
    {"c", ElementType::BLOCKER_COCOS, ElementColor::NONE, "BLOCKER_COCOS", 1},
    {"d", ElementType::BLOCKER_DJEMBE_DRUM, ElementColor::NONE, "BREAD", 1},
    {"w", ElementType::SURPRISE_BOX, ElementColor::NONE, "BOX", 1},
    {"BUBSPNG", ElementType::BUBBLE_SPONGE, ElementColor::NONE, "BUBSPNG", 1},
    {"SPHBXS", ElementType::SAFEBOX, ElementColor::NONE, "SPHBXS", 1},
    {"STNDBL4", ElementType::STONE_ROCK, ElementColor::NONE, "ICE_3", 1},
    {"STNDBL3", ElementType::STONE_ROCK, ElementColor::NONE, "ICE_2", 1},
    {"STNDBL2", ElementType::STONE_ROCK, ElementColor::NONE, "ICE_1", 1},
    {"STNDBL1", ElementType::STONE_ROCK, ElementColor::NONE, "ICE_0", 1},
    {"STNDBL0", ElementType::STONE_ROCK, ElementColor::NONE, "KEY", 1},
    {"PAPLLA1", ElementType::PAPER_LANTERN_LAMP, ElementColor::NONE, "LAMP1", 1},
    {"PAPLLA0", ElementType::PAPER_LANTERN_LAMP, ElementColor::NONE, "LAMP0", 1},
    {"BUCSHF12345", ElementType::BOOKSHELF, ElementColor::NONE, "BOOKSHELF", 1},
    {"FRUPLA", ElementType::FRUIT_PLATE, ElementColor::NONE, "FLOWERPOT_BACK", 1},
    {"JP1", ElementType::JELLY_CHAIN, ElementColor::NONE, "CHAIN1", 2},
    {"JP0", ElementType::JELLY_CHAIN, ElementColor::NONE, "CHAIN0", 2},
    {"BUBBLE", ElementType::BUBBLE, ElementColor::NONE, "BUBBLE", 2},
};

// Indexed by the number of an ElementColor, so the order must follow that enum, and a new colour
// needs an entry here too.
constexpr std::string_view kColorSuffixes[] = {"", "_RED", "_YELLOW", "_ORANGE", "_PURPLE", "_GREEN", "_BLUE"};

}  // namespace

std::span<const GoalArr::GoalData> GoalArr::GetGoalDataForEdit() {
    return goalArr;
}

// The comparison is exact, case included: "ELEMENT_JELLY" gives 8, but "element_jelly" gives 0,
// just as "NONE" does.
int GoalArr::GetGoalInd(std::string_view goalTypeStr) {
    const auto goal = std::ranges::find(goalArr, goalTypeStr, &GoalData::goalType);
    return goal == std::end(goalArr) ? 0 : goal->goalKey;
}

// Key 8 gives "ELEMENT_JELLY" and key 0 gives "NONE", while 18 gives an empty text. The views
// point at string literals, so they stay valid for the whole program.
std::string_view GoalArr::GetGoalType(int goalTypeInt) {
    const auto goal = std::ranges::find(goalArr, goalTypeInt, &GoalData::goalKey);
    return goal == std::end(goalArr) ? "" : goal->goalType;
}

ElementArr& ElementArr::GetInstance() {
    return engine::perRun<ElementArr>();
}

// The span covers constant rows and holds no pictures. A row whose picture is not in the folder
// has no entry in resourceSpriteMap, so look it up with find rather than with [], which would add
// an empty one.
std::span<const ElementArr::ElementData> ElementArr::GetElementDatas() {
    GetSprite();
    return itemArr;
}

void ElementArr::GetSprite() {
    for (engine::SpriteRef& sprite : engine::resources().spritesIn(std::string(kSpriteFolder))) {
        // Without a '/' rfind gives npos, and adding 1 wraps it to 0, so the whole path is kept.
        std::string name = sprite->path.substr(sprite->path.rfind('/') + 1);
        // The unsigned char matters: toupper is undefined for the negative values that a plain
        // char can have.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
        // Assigning replaces an entry of the same name, so loading again refreshes the map instead
        // of doubling it. Of two names that differ only in case, the later one stays.
        resourceSpriteMap[std::move(name)] = std::move(sprite);
    }
}

std::string ElementArr::FindTextureStr(std::string_view itemKey) {
    // Searching from the end would let the later of two equal codes win.
    const auto reversed = itemArr | std::views::reverse;
    const auto item = std::ranges::find(reversed, itemKey, &ElementData::itemKey);
    if (item == reversed.end()) return "";
    // The name comes from the kind and the colour, not from textureName: ".1" gives the name of
    // SIMPLE followed by "_RED", and STNDBL4 gives the same text as STNDBL0.
    return std::string(toString(item->type)).append(kColorSuffixes[static_cast<std::size_t>(item->color)]);
}

std::vector<std::string> LayoutArr::GetLayoutArr(std::string_view layout, int row, int col) {
    const auto fields = engine::split(layout, ',');
    std::vector<std::string> descriptors(fields.begin(), fields.end());
    // A negative size counts as 0 and gives an empty list. The product is made in size_t, so it
    // cannot overflow an int. For 2 rows of 2, "j0,.1,_" becomes j0, .1, _ and a filler "."; for 1
    // row of 2, the "_" is dropped.
    descriptors.resize(static_cast<std::size_t>(std::max(row, 0)) * std::max(col, 0), ".");
    return descriptors;
}

void registerLevelEditorComponents(engine::ComponentRegistry& registry) {
    registry.add<Square>("Square");
}

}  // namespace quillo
