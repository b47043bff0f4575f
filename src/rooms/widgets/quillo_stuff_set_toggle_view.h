#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Label;
}

/// Steps through previews of the whole room in each variant, and back to the player's own decor. Handler: `Toggle`.
class QuilloStuffSetToggleView final : public engine::Component {
public:
    static constexpr int kPlayerSet = -1;

    engine::Event<int> onToggle;

    void describe(engine::Fields& fields) override;
    void Toggle();
    int GetIndex() const { return stuffSetIndex; }

private:
    engine::Handle<engine::Label> caption;
    int stuffSetIndex = kPlayerSet;
};

}  // namespace quillo
