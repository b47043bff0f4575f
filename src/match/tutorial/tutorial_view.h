#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/routine/routine.h"
#include "engine/scene/census.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Label;
}

class GameMenuView;
class QuilloHandBoosterPanelView;
class TutorialShroudGrid;
struct TutorialData;

/// Keeps the queue of a level's tutorial steps and shows them one at a time. The menu and the hand boosters are locked
/// while one shows. Template fields: `tutorialShroudGrid`, `gNotification`, `txtNotification`.
class TutorialView final : public engine::Component, public engine::Census<TutorialView> {
public:
    void describe(engine::Fields& fields) override;

    void addTutorial(const std::vector<std::shared_ptr<TutorialData>>& list);
    bool hasTutorial() const { return !dataList.empty(); }
    /// The next step counts as active at once, and appears a moment later.
    void showTutorial();
    /// The player has done what the step asked.
    void hideTutorial();
    /// Drops the steps that are still queued.
    void resetData() { dataList.clear(); }
    /// Takes the step off the screen without its callback, and unlocks the menu and the hand boosters.
    void onFinish();

    bool isActivated() const;
    /// Whether a step is active but not yet on screen.
    bool isAppearing() const { return appearing.running(); }
    /// The step on screen, or else the last one shown, or null.
    const TutorialData* getCurrentTutorialData() const { return currentTutorialData.get(); }
    /// The centre of a cell in this view's space.
    Vec2 ConvertToPosition(int row, int column) const;

private:
    void onCreate() override;
    void Show();
    void ShowAsNotification();

    engine::Handle<GameMenuView> gameMenuView;
    engine::Handle<QuilloHandBoosterPanelView> handBoosterPanelView;
    engine::Handle<TutorialShroudGrid> tutorialShroudGrid;
    engine::Handle<engine::Node> gNotification;
    engine::Handle<engine::Label> txtNotification;

    std::deque<std::shared_ptr<TutorialData>> dataList;
    std::shared_ptr<TutorialData> currentTutorialData;
    engine::Timer appearing;
};

}  // namespace quillo
