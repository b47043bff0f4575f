#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A book in the colour that takes it off its shelf. It reports at the end of its exit.
class QuilloElementBookView final : public ElementSpecialView {
public:
    /// The exit of a book that no goal takes.
    void StartRemoving();

    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;

private:
    void pullOut(engine::Node& parent);

    engine::TemplateRef psHit;
};

}  // namespace quillo
