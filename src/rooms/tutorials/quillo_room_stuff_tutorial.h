#pragma once

#include <string>
#include <vector>

#include "rooms/tutorials/quillo_room_and_map_tutorial.h"

namespace quillo {

/// The first tutorial: buying the floor, choosing it, and on to the first level.
///
/// Template fields, besides the base's: `browser`, the name of the item browser, sought among the nodes around the
/// tutorial; `buttonTargets`, arrow targets kept at an `offset` (canvas units) from a `button` of the browser; and
/// `guide`, the figure under the bubble, which the bubble lifts clear of the browser's buttons while it is open.
class QuilloRoomStuffTutorial final : public QuilloRoomAndMapTutorial {
public:
    enum Step { SHOW_PRICE, BUY_STUFF, SELECT_STUFF_VARIANT, ACCEPT_STUFF_VARIANT, PLAY_LEVEL, COMPLETE };

    QuilloRoomStuffTutorial();

    void describe(engine::Fields& fields) override;

    /// Saves the first step.
    static void Reset();

private:
    struct ButtonTarget {
        engine::Handle<engine::Node> target;
        std::string button;
        Vec2 offset{0};
        void describe(engine::Fields& fields);
    };

    void SetCurrentStepArrow() override;
    void onBubblePlaced() override;
    engine::Node* findBrowser() const;
    bool inBrowser() const { return GetStep() == SELECT_STUFF_VARIANT || GetStep() == ACCEPT_STUFF_VARIANT; }

    std::string browser;
    std::vector<ButtonTarget> buttonTargets;
    engine::Handle<engine::Node> guide;
};

}  // namespace quillo
