/*
 * Fills goal panels from the level's objective and leads collected pieces to their icons.
 * InitCurrent offers the objective to the panels on the stage, and Init shows or hides a panel of
 * the requested place by its objective type. BuildGoalsList makes the icons from the list's
 * template and keeps handles to them. Later progress and arriving pieces find their icon through
 * the goal's token, so a goal without an icon is skipped.
 */
#include "match/hud/objective_abstract_view.h"

#include "board/element_kinds.h"
#include "board/level/level_config.h"
#include "engine/resources/fields.h"
#include "engine/scene/stage.h"
#include "match/hud/goal_view.h"

namespace quillo {
namespace {

// The exceptions to the rule that pieces do not fly to a sign; GoalToFlyInto asks this for sign
// icons only.
bool fliesToSigns(ElementType type) {
    return type == ElementType::BLOCKER_DJEMBE_DRUM || type == ElementType::BUBBLE ||
           type == ElementType::FRUIT_PLATE || type == ElementType::FIREFLY_JAR;
}

}  // namespace

void GoalListView::describe(engine::Fields& fields) {
    fields.field("goalTemplate", goalTemplate);
}

void ObjectiveAbstractView::InitCurrent(ObjectivePlaceType objPlaceType) {
    // Cleared first, so that a panel from an earlier setup does not stay current when none
    // accepts.
    current = nullptr;
    const LevelObjectiveData objective = LevelConfig::current().Objective().ToLevelObjectiveData();
    for (ObjectiveAbstractView* panel : engine::stage().findAll<ObjectiveAbstractView>()) {
        if (panel->Init(objective.objectiveType, objective.goals, objPlaceType)) current = panel;
    }
}

void ObjectiveAbstractView::describe(engine::Fields& fields) {
    fields.field("goalList", goalList);
    fields.choice("objectivePlaceType", objectivePlaceType,
                  {{"MATCHSCENEPLACE", ObjectivePlaceType::MATCHSCENEPLACE},
                   {"LEVELDETAILPLACE", ObjectivePlaceType::LEVELDETAILPLACE}});
}

bool ObjectiveAbstractView::Init(ObjectiveType objectiveType, std::span<const GoalData> goals,
                                 ObjectivePlaceType objPlaceType) {
    // A panel with no configured place adopts the first one it is asked about and keeps it for
    // later calls.
    if (objectivePlaceType == ObjectivePlaceType::NONPLACE) objectivePlaceType = objPlaceType;
    if (objectivePlaceType != objPlaceType) return true;
    const bool accepts = objectiveType == shownType;
    node().setActive(accepts);
    if (accepts) BuildGoalsList(goals);
    return accepts;
}

void ObjectiveAbstractView::BuildGoalsList(std::span<const GoalData> goalsData) {
    goalViews.clear();
    if (!goalList) return;
    for (const GoalData& goal : goalsData) {
        GoalView* icon = createGoalView(goal, *goalList);
        if (!icon) continue;
        // The index counts icons made, not goals, so a goal without an icon leaves no gap: if the
        // second of three fails, the third gets index 1.
        icon->node().setSiblingIndex(static_cast<int>(goalViews.size()));
        goalViews.emplace_back(icon);
    }
}

void ObjectiveAbstractView::BuildGoalsList(GoalListView& list, std::span<const GoalData> data) {
    // These icons are not added to goalViews, so GetGoalView can't find them.
    for (const GoalData& goal : data) createGoalView(goal, list);
}

GoalView* ObjectiveAbstractView::GetGoalView(Token goalToken) const {
    for (const auto& icon : goalViews) {
        // The token comes from the snapshot the icon last accepted, which init supplies first.
        if (icon && icon->shown().token == goalToken) return icon;
    }
    return nullptr;
}

GoalView* ObjectiveAbstractView::createGoalView(const GoalData& goalData, GoalListView& goalsListView) {
    if (!goalsListView.goalTemplate) return nullptr;
    auto* icon = engine::instantiate(*goalsListView.goalTemplate, &goalsListView.node()).get<GoalView>();
    // The template may lack a GoalView, in which case the result is null and callers must check
    // it.
    if (icon) icon->init(goalData, *this);
    return icon;
}

void ObjectiveBasketView::OnGoalResultChanged(const GoalData& goalData) {
    if (GoalView* icon = GetGoalView(goalData.token)) icon->OnGoalResultChanged(goalData);
}

GoalAbstractView* ObjectiveBasketView::GoalToFlyInto(ElementType elementType, const GoalData& goalData) {
    GoalView* icon = GetGoalView(goalData.token);
    if (!icon) return nullptr;
    if (icon->GetGoalViewType() == GoalViewType::SIGN && !fliesToSigns(elementType)) {
        // With no flight there is no later arrival to report, so the icon takes the data now and
        // null tells the caller not to send a piece.
        icon->AnimateTaking(goalData);
        return nullptr;
    }
    return icon;
}

}  // namespace quillo
