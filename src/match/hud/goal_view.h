#pragma once

#include "engine/tween/tween.h"
#include "match/hud/goal_abstract_view.h"

namespace quillo {

namespace engine {
class Image;
class Label;
}  // namespace engine

class AudioSFX;
class GoalSpriteProvider;

/// A goal's picture with the amount still to collect, and a check mark once there is none.
/// Template fields: `image`, `text`, `gCheckMark`, `audiofinish`.
class GoalView : public GoalAbstractView {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;

    void init(const GoalData& goal, ObjectiveAbstractView& objectiveView) override;
    /// Flights overtake each other, so a snapshot that is older than the one shown is ignored.
    void OnGoalResultChanged(const GoalData& goalData) override;
    void AnimateTaking(std::optional<GoalData> goalData) override;
    GoalViewType GetGoalViewType() const override { return GoalViewType::BASKET; }

    engine::Image* GetImage() const { return image; }
    ElementType GetElementType() const { return shownGoal.descriptor.elementType; }
    const GoalData& shown() const { return shownGoal; }

protected:
    virtual void SetAmount(const GoalData& goalData);
    /// Grows the node and lets it shrink back, then shows the data.
    void pulse(engine::Node& target, float scale, float growSeconds, std::optional<GoalData> goalData);

    engine::Handle<engine::Image> image;
    engine::Handle<engine::Label> text;
    engine::Handle<engine::Node> gCheckMark;

private:
    GoalSpriteProvider* goalSpriteProvider = nullptr;
    engine::Handle<AudioSFX> audiofinish;
    GoalData shownGoal;
    bool ticked = false;
};

/// A goal drawn as a sign. Plain pieces do not fly to it.
class GoalViewSign final : public GoalView {
public:
    void AnimateTaking(std::optional<GoalData> goalData) override;
    GoalViewType GetGoalViewType() const override { return GoalViewType::SIGN; }
};

/// Shows a goal's progress, as "3/10".
class GoalResultView final : public GoalView {
    void SetAmount(const GoalData& goalData) override;
    void MarkAsDone(const GoalData& goalData);
};

}  // namespace quillo
