#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo {

/// Points at the second item to buy in the first room. Template fields: `tutorialArrows`, and `transformObg`, the
/// point that Show() marks when it is given none.
class QuilloStuffSelectionSecond final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// Arrows that show already stay where they are.
    void Show(Vec2 worldPoint);
    void Show();
    void Hide();

private:
    engine::Handle<engine::Node> tutorialArrows;
    engine::Handle<engine::Node> transformObg;
};

}  // namespace quillo
