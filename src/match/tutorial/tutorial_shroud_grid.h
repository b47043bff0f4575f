#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/canvas.h"
#include "engine/scene/component.h"

namespace quillo {

class QuilloTextLocalization;
class ShroudWithHoles;
class TutorialArrow;
class TutorialView;
struct TutorialData;

/// One tutorial step on screen: the shroud with its holes, the bubble and the arrow. Its node is active exactly while a
/// step is. Template fields: `gShroud`, `gHint`, `tutorialArrow`, `txtHint`, `txtButton`, and `keepClear`, the nodes
/// that the bubble must leave in sight, such as the row of hand boosters.
class TutorialShroudGrid final : public engine::Component,
                                 public engine::PointerHandler,
                                 public engine::CanvasListener {
public:
    void describe(engine::Fields& fields) override;

    /// Becomes active, with nothing to see yet.
    void Reset();
    void Show(const TutorialData& step, TutorialView& view);
    void Hide();
    /// Places the step's shroud, arrow and bubble again for the window's new shape.
    void onCanvasResized() override;

    /// "NEXT" goes on to the next step; any other caption ends the tutorial.
    void ButtonClicked();
    /// Ends a step that asks for a tap anywhere.
    void onPointerUp(const engine::Pointer& pointer) override;

private:
    /// The holes over the step's cells, the arrow at its target, and the bubble where it covers neither.
    void place(const TutorialData& step);
    void setPartsVisible(bool visible);
    void showNext();

    engine::Handle<ShroudWithHoles> gShroud;
    engine::Handle<engine::Node> gHint;
    engine::Handle<TutorialArrow> tutorialArrow;
    engine::Handle<QuilloTextLocalization> txtHint;
    engine::Handle<QuilloTextLocalization> txtButton;
    engine::Handle<TutorialView> tutorialView;
    std::vector<engine::Handle<engine::Node>> keepClear;
};

}  // namespace quillo
