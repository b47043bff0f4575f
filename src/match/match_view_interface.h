#pragma once

#include <memory>
#include <vector>

#include "board/view_interface.h"
#include "core/booster_type.h"
#include "engine/base/geometry.h"
#include "engine/routine/routine.h"

namespace quillo {

namespace engine {
class Node;
}

struct TutorialData;

/// What a won level has paid.
struct LevelWinData {
    int levelNumber = 0;
    int reward = 0;  ///< Without the coins for the remaining moves.
    int remainingMoves = 0;
    int beans = 0;
};

/// What the player is offered, and stands to lose, when the moves have run out.
struct OutOfMovesData {
    int price = 0;
    LevelObjectiveData objective;
    int beans = 0;
};

/// Everything that a level's commands ask of the screen: the board, and the displays and popups around it.
class MatchViewInterface : public ViewInterface {
public:
    // The start of the level.

    /// Fills the goal panel from the level's objective.
    virtual void showGoals() = 0;
    /// Everything is in place, so whatever hid the scene while it loaded can go.
    virtual void onLevelShown() = 0;
    /// There is no board to play: back to the room.
    virtual void onLevelUnplayable() = 0;

    // Single element views.

    /// None for a token without a view.
    virtual engine::Node* getElement(Token token) const = 0;
    /// Shows or hides the coupon that the element carries.
    virtual void SetElementBean(const ElementData& elementData) = 0;
    virtual void onElementSwapRefusedSpecial(Token elementToken) = 0;

    // The displays.

    virtual void onPlayerMovesChanged(int moves, bool moveByPlayer) = 0;
    /// Flies a coin from the moves display to a world position.
    virtual void StartCoinFlight(Vec2 endPosition, Callback onComplete) = 0;
    virtual void handBoosterCreated(BoosterType target, int amount) = 0;
    virtual void handBoosterChanged(BoosterType target, int amount) = 0;
    virtual void handBoosterSelected(BoosterType target, bool selected) = 0;
    virtual void showHandBoosterShop(BoosterType target) = 0;
    /// The coupons that have been picked up in this level.
    virtual int collectedBeans() const = 0;

    // The tutorial.

    /// Queues steps. The script may still fill in a step while it waits.
    virtual void addTutorial(std::vector<std::shared_ptr<TutorialData>> dataList) = 0;
    /// Whether a step is queued.
    virtual bool hasTutorial() const = 0;
    virtual void showTutorial() = 0;
    /// The player has done what the step asked.
    virtual void hideTutorial() = 0;
    virtual bool isTutorialActivated() const = 0;
    /// The step on screen, or else the last one shown, or null.
    virtual const TutorialData* getCurrentTutorialData() const = 0;
    /// The centre of a cell, and of a hand booster's button, in the tutorial's own space.
    virtual Vec2 ConvertToTutorialPosition(int row, int column) const = 0;
    virtual Vec2 ConvertToTutorialPosition(BoosterType handBooster) const = 0;

    /// The step that decides what the player may do now, or null.
    const TutorialData* activeTutorialStep() const {
        return isTutorialActivated() ? getCurrentTutorialData() : nullptr;
    }

    // The end of the level.

    /// Shows the win banner. The wait lasts while it is visible.
    virtual engine::Wait NotifyPlayerOnWinning() = 0;
    virtual void showLevelCompleted(const LevelWinData& win) = 0;
    virtual void showOutOfMoves(const OutOfMovesData& offer) = 0;
    virtual void showNoMoreShuffles() = 0;
    /// Lets the level-failed popup, if it is open, go on with its replay.
    virtual void onLevelReplayDismissed() = 0;
};

}  // namespace quillo
