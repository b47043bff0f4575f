#pragma once

#include "board/mechanics/mechanic_element_abstract.h"

namespace quillo {

class ElementSpreadableAbstract;

/// At the end of a turn, lets each spreader that was hit hard enough replace plain pieces anywhere on the board.
class MechanicSpreadableAbstract : public MechanicElementAbstract {
public:
    /// Reserves the pieces now, and replaces them when the view has flown their replacements over.
    void SpreadFrom(ElementSpreadableAbstract& originElement);

protected:
    using MechanicElementAbstract::MechanicElementAbstract;

private:
    struct Replacement {
        Token piece;
        IElement* spread;
    };

    virtual IElement* CreateSpread() = 0;
    void onRelease() final;
    void replace(std::span<const Replacement> replacements);
};

/// Clams, which spread pearls.
class MechanicClamPearl final : public MechanicSpreadableAbstract {
public:
    explicit MechanicClamPearl(Board& owner) : MechanicSpreadableAbstract(owner, ElementType::CLAM) {}

private:
    IElement* CreateSpread() override;
};

/// Geysers, which spread boosters.
class MechanicGeyser final : public MechanicSpreadableAbstract {
public:
    explicit MechanicGeyser(Board& owner) : MechanicSpreadableAbstract(owner, ElementType::GEYSER) {}

private:
    IElement* CreateSpread() override;
};

}  // namespace quillo
