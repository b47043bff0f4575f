/*
 * Runs a two-step tutorial whose places are named fields instead of lists by step; the overrides
 * hand them to the base, which does the stepping. A saved number outside 0 to 2 starts over at
 * step 0, where the base would clamp it.
 */
#include "rooms/tutorials/quillo_tutorial_map.h"

#include "engine/resources/fields.h"
#include "platform/preferences.h"

namespace quillo {

namespace {

constexpr const char* kStepKey = "Map-Tutorial-Step";
constexpr const char* txt1 =
    "This is a map of Marrow Quay. You can find new clients in need of your design skills and also unique design "
    "quests! Tap on the next client to help with her home design!";
constexpr const char* txt2 = "Great. Here you can see the design details and reward. Let's get started!";

}  // namespace

// The rise is 0 because the arrow is placed by local position, which does not use it.
QuilloTutorialMap::QuilloTutorialMap() : QuilloRoomAndMapTutorial({txt1, txt2}, 0, kStepKey) {}

void QuilloTutorialMap::ArrowPositions::describe(engine::Fields& fields) {
    fields.field("posArrow1", posArrow1);
    fields.field("posArrow2", posArrow2);
}

void QuilloTutorialMap::BubblePositions::describe(engine::Fields& fields) {
    fields.field("posBubble1", posBubble1);
    fields.field("posBubble2", posBubble2);
}

void QuilloTutorialMap::describe(engine::Fields& fields) {
    // Takes only the shared parts: the base's describe would also register its own list under the
    // name `bubblePositions`.
    describeParts(fields);
    fields.field("arrowPossitions", arrowPossitions);
    fields.field("bubblePositions", bubblePositions);
}

void QuilloTutorialMap::PassStep(int passedStep) {
    // The base would take over whatever number it is given as the current step.
    if (passedStep == SELECT_CLIENT || passedStep == PLAY_CLIENT) QuilloRoomAndMapTutorial::PassStep(passedStep);
}

void QuilloTutorialMap::Reset() {
    platform::prefs().setInt(kStepKey, SELECT_CLIENT);
}

void QuilloTutorialMap::SetCurrentStepArrow() {
    if (GetStep() == SELECT_CLIENT) SetArrowLocalPosition(arrowPossitions.posArrow1);
    if (GetStep() == PLAY_CLIENT) SetArrowLocalPosition(arrowPossitions.posArrow2);
}

std::optional<Vec2> QuilloTutorialMap::bubblePositionOf(int step) const {
    if (step == SELECT_CLIENT) return bubblePositions.posBubble1;
    if (step == PLAY_CLIENT) return bubblePositions.posBubble2;
    // Once complete there is no place to give, and the bubble stays put.
    return std::nullopt;
}

}  // namespace quillo
