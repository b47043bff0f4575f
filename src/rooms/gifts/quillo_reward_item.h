#pragma once

#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Label;
}

/// One kind of reward in a gift. Its first child holds all that is seen. Template field: `Amount` (optional).
class QuilloRewardItem final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;
    /// With none of it, the item is hidden.
    void SetAmount(int value);

private:
    engine::Handle<engine::Label> Amount;
};

}  // namespace quillo
