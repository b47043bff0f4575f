#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

class MechanicSpreadableAbstract;

/// Stays for good. Hit at charge 0, it waits for the end of the turn, then recharges and turns plain pieces into its
/// spread.
class ElementSpreadableAbstract : public ElementChargeableAbstract {
public:
    /// How many pieces one spread replaces.
    int GetSpreadQuantity() const { return spreadQuantity; }

protected:
    ElementSpreadableAbstract(Board& owner, ElementType elementType, int fullCharge, int maxSpreads)
        : ElementChargeableAbstract(owner, elementType, fullCharge), spreadQuantity(maxSpreads) {}

private:
    virtual MechanicSpreadableAbstract& mechanic() const = 0;

    bool canClear() const final { return false; }
    void resist(IElement* activator) final;
    void onRetain() final;
    void onRelease() final;

    int spreadQuantity;
};

/// Spreads pearls.
class ElementClam final : public ElementSpreadableAbstract {
public:
    static constexpr int MAX_CHARGE = 1;
    static constexpr int MAX_PEARL_SPREADS = 3;

    explicit ElementClam(Board& owner)
        : ElementSpreadableAbstract(owner, ElementType::CLAM, MAX_CHARGE, MAX_PEARL_SPREADS) {}

private:
    MechanicSpreadableAbstract& mechanic() const override;
};

/// Covers four cells and spreads boosters.
class ElementGeyser final : public ElementSpreadableAbstract {
public:
    static constexpr int MAX_CHARGE = 2;
    static constexpr int MAX_SPREADS = 2;

    explicit ElementGeyser(Board& owner)
        : ElementSpreadableAbstract(owner, ElementType::GEYSER, MAX_CHARGE, MAX_SPREADS) {}

    ElementSize Size() const override { return ElementSize::Double; }

private:
    MechanicSpreadableAbstract& mechanic() const override;
};

}  // namespace quillo
