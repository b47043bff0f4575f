#pragma once

#include <span>
#include <vector>

#include "board/goals/goal_data.h"
#include "engine/inject/view.h"
#include "engine/resources/template.h"

namespace quillo {

class GoalAbstractView;
class GoalView;

enum class ObjectivePlaceType { NONPLACE, MATCHSCENEPLACE, LEVELDETAILPLACE };

/// The node under which goal icons are made. Template field: `goalTemplate`.
class GoalListView final : public engine::View {
public:
    engine::TemplateRef goalTemplate;

    void describe(engine::Fields& fields) override;
};

/// A panel of goal icons. Template fields: `goalList`, `objectivePlaceType`.
class ObjectiveAbstractView : public engine::View {
public:
    /// The panel that hears of progress and takes collected pieces, if there is one.
    static inline engine::Handle<ObjectiveAbstractView> current;

    /// Fills the active panels of that place from the level's objective, and makes the last panel the current one.
    static void InitCurrent(ObjectivePlaceType objPlaceType);

    void describe(engine::Fields& fields) override;

    /// False if the panel shows another kind of objective; it then hides. One of another place is left as it is.
    bool Init(ObjectiveType objectiveType, std::span<const GoalData> goals, ObjectivePlaceType objPlaceType);
    void BuildGoalsList(std::span<const GoalData> goalsData);
    /// Makes icons in someone else's list; they get no updates.
    void BuildGoalsList(GoalListView& list, std::span<const GoalData> data);
    GoalView* GetGoalView(Token goalToken) const;

    virtual void OnGoalResultChanged(const GoalData& goalData) = 0;
    /// The goal that a piece of that kind flies into, or null if it does not fly, in which case the goal has been shown
    /// taking it.
    virtual GoalAbstractView* GoalToFlyInto(ElementType elementType, const GoalData& goalData) = 0;

protected:
    explicit ObjectiveAbstractView(ObjectiveType type) : shownType(type) {}

private:
    GoalView* createGoalView(const GoalData& goalData, GoalListView& goalsListView);

    ObjectiveType shownType;
    ObjectivePlaceType objectivePlaceType = ObjectivePlaceType::NONPLACE;
    engine::Handle<GoalListView> goalList;
    std::vector<engine::Handle<GoalView>> goalViews;
};

/// The panel of a level that is won by collecting.
class ObjectiveBasketView final : public ObjectiveAbstractView {
public:
    ObjectiveBasketView() : ObjectiveAbstractView(ObjectiveType::BASKET) {}

    void OnGoalResultChanged(const GoalData& goalData) override;
    GoalAbstractView* GoalToFlyInto(ElementType elementType, const GoalData& goalData) override;
};

}  // namespace quillo
