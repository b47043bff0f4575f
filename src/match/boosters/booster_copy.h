#pragma once

#include "board/board_ports.h"
#include "board/elements/element.h"

namespace quillo {

/// What is left of a booster once its piece has gone back to the pool. It sends the hits that land late, and it is what
/// a flyer carries.
class BoosterCopy final : public IBoostable {
public:
    BoosterCopy(IBoostable& original, BoosterCommandInterface& boosterCommand)
        : type(original.boosterType()), cell(lastCellOf(&original)), command(&boosterCommand) {}

    BoosterType boosterType() const override { return type; }
    void activate(IElement* activator, std::optional<CellRC> rc) override { command->activate(*this, activator, rc); }

    /// Where the booster stands or last stood; undefined for null and for one that was never on the board.
    static CellRC lastCellOf(IBoostable* booster) {
        if (const auto* copy = dynamic_cast<const BoosterCopy*>(booster)) return copy->cell;
        const IElement* piece = booster ? booster->asElement() : nullptr;
        return piece ? piece->LastHolder().rc : CellRC::Undefined;
    }

private:
    BoosterType type;
    CellRC cell;
    BoosterCommandInterface* command;
};

}  // namespace quillo
