#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// An element that hits step through a cycle of stages and never clear. A stage holds once the view has shown it.
class ElementStagedAbstract : public ElementResistibleAbstract {
public:
    void onInstantiated() override;

protected:
    using ElementResistibleAbstract::ElementResistibleAbstract;

    /// Gives what the element gives when it is hit at charge 0 and starts over. `change` is what the view will be
    /// shown.
    virtual void discharge(ElementData& change) = 0;

private:
    bool canClear() const final { return false; }
    bool onHit(const HitSender& sender) final { return !newCharge && ElementResistibleAbstract::onHit(sender); }
    void resist(IElement* activator) final;
    void OnActiveChanged() final;

    std::optional<int> newCharge;
};

}  // namespace quillo
