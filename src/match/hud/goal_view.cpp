/*
 * Draws a goal's icon and keeps the newest progress it has been given. Progress comes in through
 * OnGoalResultChanged, which stores the snapshot, lets the virtual SetAmount write the label and
 * pops the check mark once. AnimateTaking delays that update until a pulse has finished. The sign
 * changes the pulse, and the result view changes the label.
 */
#include "match/hud/goal_view.h"

#include <fmt/core.h>

#include "core/audio/audio_sfx.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/hud/goal_sprite_provider.h"

namespace quillo {
namespace {

constexpr Vec2 kPictureSize{108, 108};
constexpr float kTickSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.1f;

}  // namespace

void GoalView::inject(engine::Injector& in) {
    in(goalSpriteProvider);
}

void GoalView::describe(engine::Fields& fields) {
    fields.required("image", image);
    fields.field("text", text);
    fields.field("gCheckMark", gCheckMark);
    fields.field("audiofinish", audiofinish);
}

void GoalView::init(const GoalData& goal, ObjectiveAbstractView& objectiveView) {
    GoalAbstractView::init(goal, objectiveView);
    image->setSprite(goalSpriteProvider->fetch(goal.descriptor));
    image->setEnabled(image->sprite() != nullptr);
    image->node().setSize(kPictureSize);
    // Hidden before the first update, because a goal that is already complete shows the mark again
    // in that call.
    VoskUtil::Hide(gCheckMark);
    OnGoalResultChanged(goal);
}

void GoalView::OnGoalResultChanged(const GoalData& goalData) {
    if (goalData.fact < shownGoal.fact) return;
    shownGoal = goalData;
    SetAmount(goalData);
    // The exchange stands last so that ticked is set only when a mark exists and the goal is
    // reached; later updates then leave the mark alone.
    if (!gCheckMark || goalData.fact < goalData.plan || std::exchange(ticked, true)) return;
    gCheckMark->setActive(true);
    gCheckMark->setLocalScale(0);
    tween::scale(*gCheckMark, 1, kTickSeconds).ease(Ease::OutBack);
}

void GoalView::AnimateTaking(std::optional<GoalData> goalData) {
    constexpr float kScale = 1.1f;
    constexpr float kGrowSeconds = 0.1f;
    if (audiofinish) audiofinish->PlaySound();
    pulse(node(), kScale, kGrowSeconds, goalData);
}

void GoalView::SetAmount(const GoalData& goalData) {
    // With plan 10 and fact 7 the label reads "3"; at or beyond the plan it is empty, never
    // negative.
    VoskUtil::ChangeText(text, goalData.fact < goalData.plan ? std::to_string(goalData.plan - goalData.fact) : "");
}

void GoalView::pulse(engine::Node& target, float scale, float growSeconds, std::optional<GoalData> goalData) {
    // The sequence belongs to this view even when only its picture is scaled. The data is captured
    // by value, since it is used after the call has returned.
    tween::sequence(*this)
        .append(tween::scale(target, scale, growSeconds))
        .append(tween::scale(target, 1, kShrinkSeconds))
        .callback([this, goalData] { GoalAbstractView::AnimateTaking(goalData); });
}

void GoalViewSign::AnimateTaking(std::optional<GoalData> goalData) {
    constexpr float kScale = 1.12f;
    constexpr float kGrowSeconds = 0.25f;
    // Only the picture swells, so the label and check mark keep their size.
    pulse(image->node(), kScale, kGrowSeconds, goalData);
}

void GoalResultView::SetAmount(const GoalData& goalData) {
    if (goalData.fact >= goalData.plan) return MarkAsDone(goalData);
    VoskUtil::ChangeText(text, fmt::format("{}/{}", goalData.fact, goalData.plan));
}

void GoalResultView::MarkAsDone(const GoalData& goalData) {
    VoskUtil::Show(gCheckMark);
    VoskUtil::ChangeText(text, gCheckMark ? "" : fmt::format("{0}/{0}", goalData.plan));
}

}  // namespace quillo
