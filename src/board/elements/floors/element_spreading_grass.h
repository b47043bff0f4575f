#pragma once

#include "board/elements/element_abstract.h"

namespace quillo {

/// A carpet that grows under matches and blasts that touch it, and is never removed.
class ElementSpreadingGrass final : public ElementAbstract {
public:
    explicit ElementSpreadingGrass(Board& owner) : ElementAbstract(owner, ElementType::SPREADING_GRASS) {}

    ElementLayer LayerDefault() const override { return ElementLayer::SUBSTATE; }
    void onInstantiated() override;
    ElementData toElementData() const override;
    bool SetCellHolder(CellHolder holder) override;
    /// Tells the view only when the grass has gained a neighbour.
    void CompleteChange() override;

private:
    bool canClear() const override { return false; }
    void UpdateKnitSide();
    void AddKnitSide(int side);

    int knitSide = KnitSide::NONE;
    bool isModified = false;
};

}  // namespace quillo
