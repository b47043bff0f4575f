#pragma once

#include "match/boosters/booster_command.h"

namespace quillo {

class ElementCreator;

/// Sets off a super colour. Alone it clears its own colour; with another booster it turns that colour into boosters of
/// the partner's kind; with a second super colour it hits the whole board.
class BoosterCommandSuperColor final : public BoosterCommand {
public:
    void inject(engine::Injector& in) override;

    /// The booster is a super colour piece or the bowl.
    void activate(IBoostable& booster, IElement* activator, std::optional<CellRC> rc) override;

private:
    void HitColorElements(ElementColor elementColor, IBoostable& supercolor);
    void activateSuperColorByBooster(IBoostable& supercolor, IBoostable& activator);
    Token replaceByBooster(IElement& piece, BoosterType boosterType, ElementActivity& activity);
    engine::Routine HitBoosters(TokenList boosterList, Token supercolor, Token activator);
    void HitAllCells(IBoostable& booster, IBoostable& activator);

    /// Turns input off and keeps the turn open until the matching unlock.
    void lockBoard();
    void unlockBoard();

    ElementCreator* elementCreator = nullptr;
};

}  // namespace quillo
