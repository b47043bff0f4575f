/*
 * Holds the tutorial texts and layouts as a table keyed by level number. Each step is an aggregate
 * filled by position in the order text, bubble, holes, arrow, action, target, and whatever is left
 * out keeps its default. Cells are written row first. Two steps have functions of their own
 * because two levels share them.
 */
#include "match/tutorial/tutorial_script.h"

namespace quillo {
namespace {

using Step = TutorialScriptStep;
using Swap = Step::Swap;
using Tap = Step::Tap;
using Gift = Step::Gift;

Step lightsStep() {
    // The list stops after the holes, so there is no arrow, action or target, and the bubble's
    // button ends the step.
    return {"These lights will brigthen up the space! Make two consecutive matches next to them!",
            {460, -40},
            {{5, 2}, {5, 3}, {5, 4}, {3, 3}}};
}

Step flowerTrayStep() {
    return {"Make a match next to the flower tray to collect a flower pot. Give it a try now!",
            {260, 160},
            {{5, 4}, {5, 5}, {6, 4}, {6, 5}}};
}

}  // namespace

// The text and flagName members are views of string literals, which last for the whole run, so the
// returned steps may be kept. A text put together at run time would be gone before its view is
// read.
std::vector<TutorialScriptStep> tutorialScript(int levelNumber, bool isLevelTester) {
    // clang-format off
    switch (levelNumber) {
        case 1: return {
            {"Match these yellow candy together to collect them!",
             {420, 100}, {{3, 3}, {4, 3}, {4, 2}, {4, 4}}, CellRC{4, 3}, Swap{{4, 3}, {3, 3}}}};
        // The steps build on each other. The first turn swaps {4, 1} with {5, 1}, and the second
        // step's target is whatever that turn left in {5, 1}. In the same way the fourth step
        // takes its target from {6, 7} after the third step's turn. Changing a turn here means
        // checking the target cell of the step that follows.
        case 2: return {
            {"Match 4 of a kind to make a rocket!",
             {200, 40}, {{4, 1}, {5, 0}, {5, 1}, {5, 2}, {5, 3}}, CellRC{5, 1}, Swap{{4, 1}, {5, 1}}},
            {"To activate a rocket, try tapping on it!",
             {160, 40}, {{5, 1}}, CellRC{6, 1}, Tap{}, CellRC{5, 1}},
            {"Cool, let's make one more rocket!",
             {-100, 40}, {{5, 6}, {3, 7}, {4, 7}, {5, 7}, {6, 7}}, CellRC{6, 6}, Swap{{5, 7}, {5, 6}}},
            {"You can also activate a rocket by swapping it with another element. Swap now!",
             {-100, 40}, {{6, 7}, {5, 7}}, CellRC{6, 7}, Swap{{6, 7}, {5, 7}}, CellRC{6, 7}},
            {"Good work! Continue collecting design elements to win!"}};
        // Named members leave the bubble at {0, 60} and the holes empty. The last two numbers of
        // the Gift are holeRise and arrowRise, so here only the arrow is shifted, by -45.
        case 5: return {
            {.text = "Cool! Now you can use the Hammer Booster to knock out any difficult design elements!",
             .action = Gift{BoosterType::HUMMER, "Hummer", 0, -45}}};
        // The type name chooses what the arrow holds: Vec2 makes it a point, while CellRC{4, 3} in
        // level 1 makes it a cell.
        case 6: return {
            {"Collect the Teddy Bear by matching elements next to it.",
             {420, -140}, {{1, 4}, {2, 4}, {2, 3}, {2, 5}, {3, 4}}, Vec2{0, 100}, Swap{{1, 4}, {2, 4}}},
            {"Terrific work! Let's finish collecting the Teddy Bears to win!"}};
        case 7: return {
            {.text = "Fantastic! You can now use the Brush Booster to make a clean sweep!",
             .action = Gift{BoosterType::BRUSH, "Brush", 10, 10}}};
        case 8: return {
            {"Oh no, some elements are stuck in chains. Let's make a match to free them.",
             {260, -240}, {{4, 2}, {4, 3}, {4, 4}, {4, 5}}, CellRC{5, 3}, Swap{{4, 2}, {4, 3}}},
            {"Nice! Not even chains can hold you back from finishing this space!"}};
        // Must stay the mirror image of case 52: testers get the flower tray here and the lights
        // there, the others the reverse, so both groups have a step for each.
        case 12: return {isLevelTester ? flowerTrayStep() : lightsStep()};
        case 14: return {
            {"Jackpot! Let's open these boxes and see what design elements we can find! Just make a match next to them.",
             {260, 160}, {{5, 2}, {5, 4}, {5, 6}}}};
        case 30: return {
            {"Make a match with at least one element on top of the carpet to lay it out.Try it now!",
             {420, 100}, {{2, 3}, {3, 2}, {3, 1}, {3, 3}, {3, 4}}, CellRC{3, 3}, Swap{{3, 3}, {2, 3}}},
            {"Smooth move! Continue matching on top of carpet pieces to cover the rest of the field!"}};
        case 52: return {isLevelTester ? lightsStep() : flowerTrayStep()};
        case 104: return {
            {"Free the key from the ice by making a match next to it. Give it a try now!",
             {260, 160}, {{6, 1}, {6, 3}, {6, 5}, {6, 7}, {6, 9}}}};
        case 120: return {
            {"Make a match next to the waffle maker to collect a waffle. Let's give it a try now!",
             {260, 160}, {{7, 2}, {7, 4}, {7, 6}}}};
        case 282: return {
            {"Make a match with the bubbles to collect them!",
             {0, 260}, {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}, {6, 8}, {6, 9}}}};
        // The arrow's cell need not be part of the turn: it is {7, 3} here, while the turn swaps
        // {6, 2} with {6, 3}.
        case 286: return {
            {"The sponge will spread bubbles after you hit it three times. Make a match next to it to hit it now!",
             {200, 200}, {{6, 2}, {6, 3}, {6, 4}, {6, 5}, {7, 4}, {7, 5}, {8, 4}, {8, 5}}, CellRC{7, 3},
             Swap{{6, 2}, {6, 3}}},
            {"Nice! Hit it two more times and the bubbles will spread."}};
        // A number without a case, even zero or a negative one, gives an empty list, so callers
        // need no range check.
        default: return {};
    }
    // clang-format on
}

}  // namespace quillo
