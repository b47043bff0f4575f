#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// Has a petal of each colour, loses one to each hit of that colour, and is collected with the last.
class ElementColorFlower final : public ElementResistibleAbstract {
public:
    explicit ElementColorFlower(Board& owner) : ElementResistibleAbstract(owner, ElementType::COLOR_FLOWER, 0) {}

    void onInstantiated() override;
    GoalDescriptor goalDescriptor() const override { return {Type()}; }
    int MaxCharge() const override { return petalsAtFirst; }
    int GetCharge() const override { return static_cast<int>(petals.size()); }
    /// Gives it the petals of the first so many colours.
    void initCharge(int value) override;

    const std::vector<ElementColor>& ColorPetals() const { return petals; }

private:
    void resist(IElement* activator) override;

    std::vector<ElementColor> petals;
    int petalsAtFirst = 0;
};

}  // namespace quillo
