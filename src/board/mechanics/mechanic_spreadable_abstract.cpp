/*
 * At the end of a turn each listed spreader is released, and SpreadFrom turns one spreader's
 * quantity into pairs of a reserved piece and a new, unplaced element. The view gets both lists
 * and calls back into replace(), which checks each pair again before queuing it on the board's
 * replace command. Subclasses supply only CreateSpread.
 */
#include "board/mechanics/mechanic_spreadable_abstract.h"

#include "board/board.h"
#include "board/elements/spreaders/element_spreadable_abstract.h"
#include "engine/base/random.h"

namespace quillo {

namespace {
// What a geyser spreads; the rest are square bombs.
constexpr int kStripePercent = 30;
constexpr int kDiagonalsPercent = 30;
}  // namespace

void MechanicSpreadableAbstract::onRelease() {
    forEachListed<ElementSpreadableAbstract>([](ElementSpreadableAbstract& spreader) { spreader.release(); });
}

void MechanicSpreadableAbstract::SpreadFrom(ElementSpreadableAbstract& originElement) {
    std::vector<Replacement> replacements;
    std::vector<Token> replaceElements;
    std::vector<ElementData> spreadElements;
    for (IElement* piece : board.grid.findReplaceableElements(originElement.GetSpreadQuantity())) {
        // Skipped before CreateSpread runs, so no element is made without a target. A spread can
        // therefore reach fewer pieces than GetSpreadQuantity asks for.
        if (piece->IsActive()) continue;
        IElement* spread = CreateSpread();
        piece->SetElementActive();
        piece->Reserve();
        replacements.push_back({piece->token(), spread});
        replaceElements.push_back(piece->token());
        spreadElements.push_back(spread->toElementData());
    }
    if (replacements.empty()) return;
    // The callback holds its own copy of the pairs, because the local vector is gone if the view
    // calls back after this method has returned.
    board.view->SpreadElements(originElement.token(), spreadElements, replaceElements,
                               [this, replacements] { replace(replacements); });
}

// Queued only now: the command runs its whole queue for any caller, and would land these while they were still in the
// air.
void MechanicSpreadableAbstract::replace(std::span<const Replacement> replacements) {
    bool anyQueued = false;
    for (const auto& [token, spread] : replacements) {
        // Looked up afresh by token, since the piece may have gone or changed state during the
        // flight.
        IElement* piece = board.grid.getElement(token);
        const bool isWaiting = piece && piece->IsReserved() && !piece->InState();
        if (isWaiting && board.grid.ContainsElement(piece)) {
            board.replaceCommand->setReplacement(piece, spread);
            anyQueued = true;
            continue;
        }
        // The new element was never placed, so it is deleted here. A piece that still waits is
        // completed too, or it would stay reserved with nothing to replace it.
        board.grid.DeleteElement(spread);
        if (isWaiting) piece->SetActionComplete();
    }
    if (anyQueued) board.replaceCommand->Execute();
}

IElement* MechanicClamPearl::CreateSpread() {
    return board.creator.getElementInstance(ElementType::CLAM_PEARL);
}

IElement* MechanicGeyser::CreateSpread() {
    // Draws 0 to 29 give a stripe, 30 to 59 diagonals and 60 to 99 a square bomb; 45, for
    // instance, fails the first test but is below 30 + 30.
    const int draw = engine::random().range(0, 100);
    if (draw < kStripePercent) return board.creator.createRandomStripeBooster();
    return board.creator.createBooster(draw < kStripePercent + kDiagonalsPercent ? BoosterType::DIAGONALS
                                                                                 : BoosterType::SQUARE);
}

}  // namespace quillo
