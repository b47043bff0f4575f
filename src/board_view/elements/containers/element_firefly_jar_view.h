#pragma once

#include <deque>
#include <optional>

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A jar of three fireflies. Each hit lets one out, and the empty jar vanishes. Hits wait their turn, so none is lost.
class ElementFireflyJarView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;
    void startDestroying() override;

private:
    /// One hit: what the jar holds before it, the change to report, and where its firefly goes.
    struct Opening {
        int fireflies = 0;
        std::optional<ElementData> change = {};
        engine::Handle<GoalAbstractView> goalView = {};
        GoalData goalData = {};
    };

    void enqueue(Opening opening);
    engine::Routine playOpenings();
    void OnJarOpen(const Opening& opened);
    void IdleJar();
    engine::Routine disappear();

    engine::TemplateRef firefly;
    engine::TemplateRef psOpen;
    /// The first is playing.
    std::deque<Opening> openings_;
    int flyAmount = 0;
};

}  // namespace quillo
