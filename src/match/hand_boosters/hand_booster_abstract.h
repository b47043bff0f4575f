#pragma once

#include "board/board_ports.h"
#include "board/elements/element_interfaces.h"

namespace quillo {

namespace engine {
class Injector;
}

/// A tool that the player applies to one element without spending a move. Bound under its BoosterType.
class IHandBooster : public IBoostable {};

/// A hand booster that leaves its work to the command bound under its type.
class HandBoosterAbstract : public IHandBooster {
public:
    void inject(engine::Injector& in);

    BoosterType boosterType() const override { return type; }
    void activate(IElement* activator, std::optional<CellRC> rc) override { booster->activate(*this, activator, rc); }

protected:
    explicit HandBoosterAbstract(BoosterType handBoosterType) : type(handBoosterType) {}

private:
    BoosterType type;
    BoosterCommandInterface* booster = nullptr;
};

/// Hits one element.
class QuilloHummerHandBooster final : public HandBoosterAbstract {
public:
    QuilloHummerHandBooster() : HandBoosterAbstract(BoosterType::HUMMER) {}
};

/// Sweeps the row and the column of a cell.
class QuilloBrushHandBooster final : public HandBoosterAbstract {
public:
    QuilloBrushHandBooster() : HandBoosterAbstract(BoosterType::BRUSH) {}
};

/// Acts as a super colour.
class DravikBowlHandBooster final : public HandBoosterAbstract {
public:
    DravikBowlHandBooster() : HandBoosterAbstract(BoosterType::BOWL) {}
};

}  // namespace quillo
