#pragma once

#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo {

class QuilloTextLocalization;

/// A tutorial in steps, each with a speech bubble and an arrow. Its node shows while it is enabled and not complete;
/// while it is hidden, its step cannot change.
///
/// Template fields: `tutorialBubble`, `tutorialArrow`, `textInBubble` and, by step, `arrowPositions` (nodes) and
/// `bubblePositions`. Handler: `OnClick`.
class QuilloRoomAndMapTutorial : public engine::Component {
public:
    static constexpr int INITIAL_STEP = 0;

    /// Raised whenever a step is applied.
    engine::Event<int> onStep;

    void describe(engine::Fields& fields) override;

    /// Enabling goes back to the saved step.
    void SetEnabled(bool value);
    bool GetActive() const;

    int GetStep() const { return currentStep; }
    bool IsComplete() const { return currentStep >= completeStep(); }
    void SetStep(int step);
    void GoToNextStep() { PassStep(currentStep); }
    /// Goes to the step after `passedStep`.
    void PassStep(int passedStep) { SetStep(passedStep + 1); }

protected:
    /// There is a step for each text. `arrowRise` is how far above its target the arrow stands, in canvas units.
    /// Without a key the step is not saved.
    QuilloRoomAndMapTutorial(std::vector<std::string_view> texts, float arrowRise, const char* key = nullptr)
        : bubbleTexts(std::move(texts)), delta(arrowRise), prefsKey(key) {}

    virtual void UpdateState();
    virtual void SetBubblePositon(Vec2 position);
    virtual std::string_view GetBubbleText(int step) const { return bubbleTexts[static_cast<std::size_t>(step)]; }
    /// The step that a stored number stands for.
    virtual int checkedStep(int step) const;
    void SetArrowRotation(float angle);
    int completeStep() const { return static_cast<int>(bubbleTexts.size()); }

    engine::Handle<engine::Node> tutorialBubble;

private:
    void onCreate() override { Invalidate(); }
    void Invalidate();
    void applyStep(int step);

    engine::Handle<engine::Node> tutorialArrow;
    engine::Handle<QuilloTextLocalization> textInBubble;
    std::vector<engine::Handle<engine::Node>> arrowPositions;
    std::vector<Vec2> bubblePositions;
    std::vector<std::string_view> bubbleTexts;
    float delta;
    const char* prefsKey;
    int currentStep = INITIAL_STEP;
};

}  // namespace quillo
