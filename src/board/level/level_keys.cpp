/*
 * Translates the key words of level files into goals and spawned kinds. Each lookup compiles its
 * key table into a PatternTable on the first call and keeps it for later ones. The search gives
 * positions in that table, which serve directly as indexes into the key array, so patterns and
 * keys have to stay in the same order.
 */
#include "board/level/level_keys.h"

#include "board/element_kinds.h"
#include "board/level/pattern_table.h"
#include "core/element_color.h"

namespace quillo {

namespace {

using enum ElementType;

template <typename Value>
struct Key {
    // Goes into a regular expression unescaped, so a character with a special meaning there would
    // not be matched literally.
    const char* text;
    Value value;
};

// Piece goals share one kind, so the colour's number is what tells them apart.
constexpr GoalDescriptor pieces(ElementColor color) {
    return {SIMPLE, static_cast<int>(color)};
}

// The numbers of the piece keys are not those of the colours.
constexpr Key<GoalDescriptor> GoalTypeToElemetTypeMap[] = {
    {"ELEMENT_01", pieces(ElementColor::RED)},
    {"ELEMENT_02", pieces(ElementColor::BLUE)},
    {"ELEMENT_03", pieces(ElementColor::ORANGE)},
    {"ELEMENT_04", pieces(ElementColor::PURPLE)},
    {"ELEMENT_05", pieces(ElementColor::GREEN)},
    {"ELEMENT_06", pieces(ElementColor::YELLOW)},
    {"ELEMENT_COCOS", {BLOCKER_COCOS}},
    {"ELEMENT_JELLY", {JELLY}},
    {"ELEMENT_TURTLE", {SINKER_TURTLE}},
    {"ELEMENT_CHARGING_FLOWER", {BLOCKER_CHARGING_FLOWER}},
    {"ELEMENT_HONEY", {BEE_HONEY}},
    {"ELEMENT_COLOR_FLOWER", {COLOR_FLOWER}},
    {"ELEMENT_PEARL", {CLAM_PEARL}},
    {"ELEMENT_DJEMBE_DRUM", {BLOCKER_DJEMBE_DRUM}},
    {"ELEMENT_CHANGING_COLOR", {COLOR_CHANGING}},
    {"ELEMENT_NEST", {EGG_NEST, 0, 3}},
    {"ELEMENT_CHEST_GEM", {CHEST}},
    {"ELEMENT_KAKAPO", {KAKAPO}},
    {"ELEMENT_TORCH", {TORCH}},
    {"ELEMENT_CALENDAR", {CALENDAR}},
    {"ELEMENT_BUBBLE", {BUBBLE}},
    {"ELEMENT_SPIDER", {SPIDER}},
    {"ELEMENT_SPREADING_JELLY", {SPREADING_GRASS}},
    {"ELEMENT_FRUIT_PLATE", {FRUIT_PLATE}},
    {"ELEMENT_STONE_ROCK", {STONE_ROCK}},
    {"ELEMENT_PAPER_LANTERN_LAMP", {PAPER_LANTERN_LAMP}},
    {"ELEMENT_BUTTERFLY", {BUTTERFLY}},
    {"ELEMENT_FIREFLY", {FIREFLY}},
    {"ELEMENT_STEEL_PLATE", {STEEL_PLATE}},
    {"ELEMENT_BOOK", {BOOK}},
    {"ELEMENT_SAFEBOX_RING", {SAFEBOX_RING}},
};

// Kept apart from the goal keys because what comes in can differ from what is counted: the goal
// key for nests stands for the nest, while the nest key here stands for an egg.
constexpr Key<ElementType> SpawnableElementTypeMap[] = {
    {"ELEMENT_BEE", BEE},
    {"ELEMENT_TURTLE", SINKER_TURTLE},
    {"ELEMENT_CHARGING_CRYSTAL", CHARGING_CRYSTAL},
    {"ELEMENT_CHANGING_COLOR", COLOR_CHANGING},
    {"ELEMENT_SURPRISE_BOX", SURPRISE_BOX},
    {"ELEMENT_NEST_EGG", EGG},
    {"ELEMENT_KAKAPO_FEATHER", KAKAPO_FEATHER},
    {"ELEMENT_PAPER_LANTERN_LAMP", PAPER_LANTERN_LAMP},
    {"ELEMENT_BUTTERFLY", BUTTERFLY},
    {"ELEMENT_FIREFLY_JAR", FIREFLY_JAR},
};

// Adds one pattern per key, in array order, and puts the boundary on both sides of it.
PatternTable compile(const auto& keys, const std::string& boundary) {
    std::vector<std::string> patterns;
    for (const auto& key : keys) patterns.push_back(boundary + key.text + boundary);
    return PatternTable(patterns, false);
}

}  // namespace

std::optional<GoalDescriptor> goalForKey(std::string_view text) {
    static const PatternTable table = compile(GoalTypeToElemetTypeMap, "");
    const std::vector<int> found = table.search(text);
    // The front is the lowest table position, not the earliest place in the text: a text with
    // ELEMENT_HONEY before ELEMENT_JELLY gives JELLY, whose key is listed first.
    return found.empty() ? std::nullopt : std::optional(GoalTypeToElemetTypeMap[found.front()].value);
}

std::vector<GoalDescriptor> allGoals() {
    std::vector<GoalDescriptor> goals;
    for (const auto& [key, goal] : GoalTypeToElemetTypeMap) goals.push_back(goal);
    return goals;
}

ElementType spawnTypeForKey(std::string_view text) {
    // An underscore counts as part of a word, so ELEMENT_BEE is found in "ELEMENT_BEE, 3" but not
    // in "ELEMENT_BEE_2".
    static const PatternTable table = compile(SpawnableElementTypeMap, R"(\b)");
    const std::vector<int> found = table.search(text);
    return found.empty() ? NONE : SpawnableElementTypeMap[found.front()].value;
}

}  // namespace quillo
