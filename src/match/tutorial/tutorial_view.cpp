/*
 * Runs the queue of tutorial steps. showTutorial moves the front step into currentTutorialData,
 * activates the grid and, after a short delay, shows the step either as a bubble on the shroud or
 * as a sliding banner. hideTutorial clears the screen and then runs the step's callback, while
 * onFinish only clears the screen. The current step is kept after it is hidden, so whether one is
 * active is read from the grid's node, not from that pointer.
 */
#include "match/tutorial/tutorial_view.h"

#include "core/localization/quillo_localization.h"
#include "core/util/vosk_util.h"
#include "core/widgets/game_menu_view.h"
#include "engine/resources/fields.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "match/board_screen.h"
#include "match/hand_boosters/quillo_hand_booster_panel_view.h"
#include "match/tutorial/tutorial_data.h"
#include "match/tutorial/tutorial_shroud_grid.h"

namespace quillo {
namespace {

constexpr float kAppearDelay = 0.1f;

constexpr float kBannerHeight = 160;
constexpr float kBannerSlideSeconds = 0.5f;
constexpr float kBannerHoldSeconds = 1;
// The banner's middle, from the left edge of the screen in banner widths.
constexpr float kBannerHidden = -0.6f;
constexpr float kBannerShown = 0.45f;

}  // namespace

void TutorialView::describe(engine::Fields& fields) {
    fields.required("tutorialShroudGrid", tutorialShroudGrid);
    fields.required("gNotification", gNotification);
    fields.required("txtNotification", txtNotification);
}

void TutorialView::onCreate() {
    gameMenuView = engine::stage().find<GameMenuView>();
    handBoosterPanelView = engine::stage().find<QuilloHandBoosterPanelView>();
}

void TutorialView::addTutorial(const std::vector<std::shared_ptr<TutorialData>>& list) {
    dataList.insert(dataList.end(), list.begin(), list.end());
}

void TutorialView::showTutorial() {
    if (dataList.empty()) return;
    // The step leaves the queue when it is shown, so hasTutorial() is already false during the
    // last one.
    currentTutorialData = std::move(dataList.front());
    dataList.pop_front();
    // Activates the grid's node, which makes isActivated() true during the delay as well.
    tutorialShroudGrid->Reset();
    // A step still waiting to appear is dropped, so that two timers cannot both show the current
    // step.
    appearing.stop();
    appearing = engine::after(*this, kAppearDelay,
                              [this] { currentTutorialData->IsNotificationType() ? ShowAsNotification() : Show(); });
}

void TutorialView::hideTutorial() {
    // Must come before the callback: if that shows the next step, clearing up afterwards would
    // hide it again.
    onFinish();
    // The callback may show the next step.
    if (const auto step = currentTutorialData) VoskUtil::Call(step->callBack);
}

void TutorialView::onFinish() {
    appearing.stop();
    tutorialShroudGrid->Hide();
    if (gameMenuView) gameMenuView->SetEnabled(true);
    if (handBoosterPanelView) handBoosterPanelView->onGridEnabled(true);
}

bool TutorialView::isActivated() const {
    return tutorialShroudGrid->node().activeSelf();
}

Vec2 TutorialView::ConvertToPosition(int row, int column) const {
    const auto* gridView = engine::stage().find<BoardScreen>();
    // The board is looked up on each call, and without one the result is the view's origin.
    return gridView ? node().toLocal(gridView->cellPosition({row, column})) : Vec2(0);
}

void TutorialView::Show() {
    tutorialShroudGrid->Show(*currentTutorialData, *this);
    // Only a step with a bubble locks the menu and the boosters; a notification leaves them as
    // they are.
    if (gameMenuView) gameMenuView->SetEnabled(false);
    if (handBoosterPanelView) handBoosterPanelView->SetEnabledOnly(currentTutorialData->targetBoosterType);
}

// The banner is placed from the window's left edge in every frame of its slide, so that it follows a resize.
void TutorialView::ShowAsNotification() {
    engine::Node& banner = *gNotification;
    const auto placeAt = [this](float widths) {
        engine::Node& shown = *gNotification;
        // Positions count from the parent's middle. With a parent 1000 wide and a banner 400 wide
        // at scale 1, left is -500, so the hidden banner is centred at -740 with its right edge at
        // -540, off the screen, and the shown one at -320.
        const float left = -node().parent()->size().x / 2;
        shown.setLocalPosition({left + widths * shown.size().x * shown.localScale().x, kBannerHeight});
    };
    txtNotification->setText(QuilloLocalization::GetString(currentTutorialData->txtHint));
    banner.setActive(true);
    placeAt(kBannerHidden);
    // An earlier slide that is still running would go on moving the same banner.
    tween::kill(banner);
    tween::sequence(banner)
        .append(tween::value(banner, kBannerHidden, kBannerShown, kBannerSlideSeconds, placeAt).ease(Ease::OutBack))
        .append(tween::value(banner, kBannerShown, kBannerShown, kBannerHoldSeconds, placeAt))
        .append(tween::value(banner, kBannerShown, kBannerHidden, kBannerSlideSeconds, placeAt).ease(Ease::InBack))
        .callback([this, step = currentTutorialData] {
            gNotification->setActive(false);
            // The banner takes about two seconds, in which another step may have begun or the
            // tutorial may have ended. Comparing with the captured step keeps an old banner from
            // hiding a newer step.
            if (step == currentTutorialData && isActivated()) hideTutorial();
        });
}

}  // namespace quillo
