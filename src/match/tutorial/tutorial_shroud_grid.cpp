/*
 * Lays out and runs one tutorial step on screen. TutorialView first calls Reset, which activates
 * the node with its parts hidden, and then Show, which fills in the texts, places everything and
 * pops the bubble up. A resize repeats only the placing, from the view's current step. The button
 * and a tap on the screen go back through the TutorialView, which owns the queue of steps.
 */
#include "match/tutorial/tutorial_shroud_grid.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/localization/quillo_text_localization.h"
#include "core/quillo_const.h"
#include "engine/resources/fields.h"
#include "engine/scene/canvas.h"
#include "engine/tween/tween.h"
#include "match/tutorial/shroud_with_holes.h"
#include "match/tutorial/tutorial_arrow.h"
#include "match/tutorial/tutorial_data.h"
#include "match/tutorial/tutorial_view.h"

namespace quillo {
namespace {

using engine::Rect;

/// The board's scale at which steps are written.
constexpr float kUsualGridScale = 1.05f;
/// How far above its point the arrow rests, in world units.
constexpr Vec2 kArrowRise{0, 2.2f};
constexpr float kPopSeconds = 0.25f;

/// The place nearest to `wanted` at which a box of that size is on screen and covers none of the obstacles, if any.
std::optional<Vec2> clearPlace(Vec2 wanted, Vec2 size, const std::vector<Rect>& obstacles) {
    // Tries offsets in steps of 20 units up to 60 steps each way, so the box moves at most 1200
    // units along either axis.
    constexpr int kStep = 20;
    constexpr int kReach = 60;
    // The range for the box's centre, not its edges: on a canvas 1000 wide, a box 400 wide may
    // have its centre from -300 to 300.
    const Rect onScreen = Rect::around(Vec2(0), engine::camera().canvasSize() - size);
    std::optional<Vec2> best;
    float nearest = std::numeric_limits<float>::max();
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            const Vec2 offset(column * kStep, row * kStep);
            const Rect box = Rect::around(wanted + offset, size);
            const auto isClear = [&](const Rect& obstacle) { return box.intersection(obstacle).empty(); };
            // The cheap tests come first, so the obstacles are only checked for a place that would
            // be an improvement. Of equally near places the first one found wins.
            if (engine::dot(offset, offset) < nearest && onScreen.contains(box.center()) &&
                std::ranges::all_of(obstacles, isClear)) {
                nearest = engine::dot(offset, offset);
                best = box.center();
            }
        }
    }
    return best;
}

}  // namespace

void TutorialShroudGrid::describe(engine::Fields& fields) {
    fields.required("gShroud", gShroud);
    fields.required("gHint", gHint);
    fields.required("tutorialArrow", tutorialArrow);
    fields.required("txtHint", txtHint);
    fields.required("txtButton", txtButton);
    fields.field("keepClear", keepClear);
    fields.handler("ButtonClicked", this, &TutorialShroudGrid::ButtonClicked);
}

void TutorialShroudGrid::Reset() {
    // Hidden before the node becomes active, so the last step's parts do not flash up.
    setPartsVisible(false);
    node().setActive(true);
}

void TutorialShroudGrid::Show(const TutorialData& step, TutorialView& view) {
    tutorialView = &view;
    txtHint->SetText(step.txtHint);
    txtButton->node().parent()->setActive(!step.txtButton.empty());
    if (!step.txtButton.empty()) txtButton->SetText(step.txtButton);
    place(step);
    // Read after place(), which may have shrunk the bubble. If it chose 0.9, the pop starts at
    // 0.72 and ends at 0.9.
    const float scale = gHint->localScale().x;
    gHint->setLocalScale(scale * 0.8f);
    tween::scale(*gHint, scale, kPopSeconds).ease(Ease::OutBack);
    setPartsVisible(true);
}

void TutorialShroudGrid::onCanvasResized() {
    // There is no view before the first Show, and between Reset and Show the bubble is hidden;
    // Show then does the placing itself.
    if (!tutorialView || !gHint->activeSelf()) return;
    if (const TutorialData* step = tutorialView->getCurrentTutorialData()) place(*step);
}

void TutorialShroudGrid::place(const TutorialData& step) {
    constexpr Vec2 kBubbleMargin{70, 110};
    // Steps are written for a scale of 1.05, which gives 1 here. At a grid scale of 0.84 this is
    // 0.8, and a hole of 128 becomes 102.4.
    const float scale = QuilloConst::GRID_SCALE() / kUsualGridScale;

    std::vector<Rect> obstacles;
    for (const Vec2 center : step.centerRects) obstacles.push_back(Rect::around(center, Vec2(step.holeSize * scale)));
    // Passed on while the list holds only the holes. The arrow and the nodes to keep clear are
    // added below for the bubble's sake and must not be cut out of the shroud.
    gShroud->setHoles(obstacles);

    // Scale and position must both be set before reach() is called below, since it is worked out
    // from them.
    tutorialArrow->node().setLocalScale(scale);
    tutorialArrow->SetOriginalPos(node().toWorld(step.arrowPos) + kArrowRise);
    // The arrow and the nodes to keep clear are measured in world space, but the bubble is placed
    // in this node's space.
    const engine::Affine worldToLocal = node().worldTransform().inverse();
    obstacles.push_back(worldToLocal.bounds(tutorialArrow->reach()));
    for (const engine::Handle<engine::Node>& clear : keepClear) {
        if (clear && clear->activeInHierarchy()) {
            obstacles.push_back(worldToLocal.bounds(clear->worldTransform().bounds(clear->rect())));
        }
    }
    // Smaller where the window leaves no room for it beside the holes, as a narrow one may.
    constexpr float kShrinks[] = {1, 0.9f, 0.8f, 0.7f};
    // A pop that is still running would overwrite the scale set below.
    tween::kill(*gHint);
    // Each size is applied before it is known to fit. If none does, the bubble stays at hintPos at
    // 0.7 of its scale, even if it covers something there.
    for (const float shrink : kShrinks) {
        const auto place = clearPlace(step.hintPos, gHint->size() * scale * shrink + kBubbleMargin, obstacles);
        gHint->setLocalPosition(place.value_or(step.hintPos));
        gHint->setLocalScale(scale * shrink);
        if (place) break;
    }
}

void TutorialShroudGrid::Hide() {
    node().setActive(false);
}

void TutorialShroudGrid::ButtonClicked() {
    if (tutorialView->getCurrentTutorialData()->txtButton == "NEXT") return showNext();
    // Emptying the queue ends the whole tutorial, and onFinish, unlike hideTutorial, leaves the
    // step's callback alone.
    tutorialView->resetData();
    tutorialView->onFinish();
}

void TutorialShroudGrid::onPointerUp(const engine::Pointer& /*pointer*/) {
    if (isLive() && tutorialView->getCurrentTutorialData()->actionType == TutorialActionType::TAP_SCREEN) showNext();
}

void TutorialShroudGrid::setPartsVisible(bool visible) {
    // The component's own node is left as it is, so the step can count as active while its parts
    // are hidden.
    for (engine::Node* part : {&gShroud->node(), gHint.get(), &tutorialArrow->node()}) part->setActive(visible);
}

void TutorialShroudGrid::showNext() {
    // The order matters: hideTutorial needs the old step for its callback and deactivates the
    // node, while showTutorial replaces the step and activates the node again.
    tutorialView->hideTutorial();
    tutorialView->showTutorial();
}

}  // namespace quillo
