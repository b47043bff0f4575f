#pragma once

#include <functional>
#include <span>

#include "board/board_ports.h"
#include "board/elements/element.h"
#include "match/match_game_command.h"

namespace quillo {

class ElementActivity;
class ElementActivityList;
class GridCompleteCommand;

/// Sets off stripes, diagonals, squares and flyers, alone or in pairs.
///
/// A blast marks its elements active at once, so that they stay where they are, and may hit them only when its effect
/// has played. What waits for that keeps tokens and a BoosterCopy, since the pieces may be reused meanwhile.
class BoosterCommand : public MatchGameCommand, public BoosterCommandInterface {
public:
    void inject(engine::Injector& in) override;

    /// The blast is centred on the booster, or else on the activator, or else on `rc`. An activator that is a booster
    /// itself combines with it.
    void activate(IBoostable& booster, IElement* activator, std::optional<CellRC> rc) override;

protected:
    using TokenList = std::vector<Token>;

    /// The element as a partner for a combination, or null.
    IBoostable* AssertBooster(IElement* element) const;
    /// Makes an element active and adds it to the activity, if it is on the board and not busy. Either may be null.
    bool mark(IElement* element, ElementActivity* activity) const;
    /// Marks the top elements of the cells.
    ElementList PrepareHitElements(std::span<const CellRC> cellsList, ElementActivity* activity) const;
    /// Clears a booster that is an active piece on the board. Either may be null.
    void clearBooster(IBoostable* boostableElement, ElementActivity* activity, bool visible) const;
    /// Lets grass under any of the cells grow under the elements.
    void spreadGrass(std::initializer_list<CellRC> sources, const ElementList& elements) const;

    /// Invalid for a booster that is no piece.
    static Token tokenOf(IBoostable& booster);
    static TokenList tokensOf(const ElementList& elements);
    /// Those that still exist.
    ElementList elementsOf(const TokenList& tokens) const;
    IBoostable* boosterOf(Token token) const;

    ElementActivityList* elementActivityList = nullptr;
    GridCompleteCommand* gridCompleteCommand = nullptr;

private:
    struct Flight;

    CellRC getEpicenter(IBoostable& booster, const IElement* activator, std::optional<CellRC> defaultEpicenter) const;
    void activateAlone(IBoostable& booster, CellRC epicenter);
    void activatePair(IBoostable& booster, IBoostable& partner, CellRC epicenter);

    void HitElements(std::span<const CellRC> cellsList, IBoostable& booster, IBoostable* activator);
    void HitElementsWithStripeEffect(std::span<const CellRC> cellsList, IBoostable& booster, CellRC epicenter,
                                     float rotationDegree);
    /// Shows nothing for a cell off the board.
    void showBeams(CellRC epicenter, std::initializer_list<float> rotationDegrees);
    void showBeamThen(CellRC epicenter, float rotationDegree, std::function<void()> hit);

    // In a combination the hits are sent by the partner.
    void HitCross(IBoostable& partner, IBoostable& booster, CellRC epicenter);
    void HitAsterisk(IBoostable& partner, IBoostable& booster, CellRC epicenter);
    void HitBoldCross(IBoostable& partner, IBoostable& booster, CellRC epicenter);
    void HitSun(IBoostable& partner, IBoostable& booster, CellRC epicenter);
    void HitBoldSquare(IBoostable& partner, IBoostable& booster, CellRC epicenter);

    void StartFlyer(IBoostable& flyerBooster, IBoostable* partner);
    void hitNearestCells(Flight& flight);
    void landRocket(Flight& flight, CellHolder target);
};

}  // namespace quillo
