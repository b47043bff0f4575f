#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo {

/// Points at the second item to buy in the first room. Template field: `tutorialArrows`.
class QuilloStuffSelectionSecond final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// Arrows that show already stay where they are.
    void Show(Vec2 worldPoint);
    void Hide();

private:
    engine::Handle<engine::Node> tutorialArrows;
};

}  // namespace quillo
