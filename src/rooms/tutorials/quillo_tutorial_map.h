#pragma once

#include "rooms/tutorials/quillo_room_and_map_tutorial.h"

namespace quillo {

/// Introduces a map of clients. No scene has such a map yet. Its arrow and bubble have a place of their own in each
/// of its two steps, in their parents' units.
///
/// Template fields: `tutorialBubble`, `tutorialArrow`, `textInBubble`, `arrowPossitions` (`posArrow1`, `posArrow2`)
/// and `bubblePositions` (`posBubble1`, `posBubble2`). Handler: `OnClick`.
class QuilloTutorialMap final : public QuilloRoomAndMapTutorial {
public:
    enum Step { SELECT_CLIENT, PLAY_CLIENT, COMPLETE };

    QuilloTutorialMap();
    void describe(engine::Fields& fields) override;

    /// Goes on only from the first two steps.
    void PassStep(int passedStep) override;

    /// Saves the first step.
    static void Reset();

private:
    struct ArrowPositions {
        Vec2 posArrow1{0};
        Vec2 posArrow2{0};
        void describe(engine::Fields& fields);
    };
    struct BubblePositions {
        Vec2 posBubble1{0};
        Vec2 posBubble2{0};
        void describe(engine::Fields& fields);
    };

    int checkedStep(int step) const override {
        return step >= SELECT_CLIENT && step <= COMPLETE ? step : SELECT_CLIENT;
    }
    void SetCurrentStepArrow() override;
    std::optional<Vec2> bubblePositionOf(int step) const override;

    ArrowPositions arrowPossitions;
    BubblePositions bubblePositions;
};

}  // namespace quillo
