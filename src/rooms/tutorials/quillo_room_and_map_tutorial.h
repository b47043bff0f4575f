#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/scene/canvas.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quillo {

class QuilloTextLocalization;

/// A tutorial in steps, each with a speech bubble and an arrow. Its node shows while it is enabled and not complete;
/// while it is hidden, its step cannot change.
///
/// Template fields: `tutorialBubble`, `tutorialArrow`, `textInBubble` and, by step, `arrowPositions` (nodes) and
/// `bubblePositions`, and `bubbleMargin`, how far the bubble keeps from the sides of its parent. Handler: `OnClick`.
class QuilloRoomAndMapTutorial : public engine::Component, public engine::CanvasListener {
public:
    static constexpr int INITIAL_STEP = 0;

    /// Raised whenever a step is applied.
    engine::Event<int> onStep;

    void describe(engine::Fields& fields) override;

    /// Enabling goes back to the saved step.
    void SetEnabled(bool value);
    /// Shows or hides the tutorial, whatever its step.
    void SetActive(bool value) { node().setActive(value); }
    bool GetActive() const;
    /// Applies the saved step again, also while the tutorial is hidden.
    void Invalidate();

    int GetStep() const { return currentStep; }
    bool IsComplete() const { return currentStep >= completeStep(); }
    void SetStep(int step);
    void GoToNextStep();
    /// Goes on from `passedStep` to the step after it, if the tutorial shows.
    virtual void PassStep(int passedStep);

protected:
    /// There is a step for each text. `arrowRise` is how far above its target the arrow stands, in canvas units.
    /// Without a key the step is not saved.
    QuilloRoomAndMapTutorial(std::vector<std::string_view> texts, float arrowRise, const char* key = nullptr)
        : bubbleTexts(std::move(texts)), delta(arrowRise), prefsKey(key) {}

    /// The fields that every tutorial has, without those that place the arrow and the bubble.
    void describeParts(engine::Fields& fields);

    virtual void UpdateState();
    virtual void SetBubblePositon(Vec2 position);
    virtual std::string_view GetBubbleText(int step) const;
    /// The step that a stored number stands for.
    virtual int checkedStep(int step) const;
    /// Points the arrow at the target of the current step, if it has one.
    virtual void SetCurrentStepArrow();
    /// Where the bubble of a step goes, in its parent's units. None leaves it where it is.
    virtual std::optional<Vec2> bubblePositionOf(int step) const;
    /// Puts the arrow's parent there and sets it bobbing.
    void SetArrowPosition(Vec2 worldPosition);
    void SetArrowLocalPosition(Vec2 localPosition);
    void SetArrowRotation(float angle);
    int completeStep() const { return static_cast<int>(bubbleTexts.size()); }
    /// The position moved sideways as far as it takes to keep the bubble `bubbleMargin` inside its parent.
    Vec2 inSight(Vec2 position) const;
    /// Called whenever the bubble has been put at its place for the step, also after the canvas is resized.
    virtual void onBubblePlaced() {}

    engine::Handle<engine::Node> tutorialBubble;

private:
    void onCreate() override { Invalidate(); }
    /// Points the arrow and places the bubble again, for targets and sides that have moved.
    void onCanvasResized() override;
    void applyStep(int step);

    engine::Handle<engine::Node> tutorialArrow;
    engine::Handle<QuilloTextLocalization> textInBubble;
    std::vector<engine::Handle<engine::Node>> arrowPositions;
    std::vector<Vec2> bubblePositions;
    float bubbleMargin = 0;
    std::vector<std::string_view> bubbleTexts;
    float delta;
    const char* prefsKey;
    int currentStep = INITIAL_STEP;
};

}  // namespace quillo
