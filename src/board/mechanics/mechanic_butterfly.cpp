/*
 * Runs the butterflies' turn: at the release those on the board climb, then new ones enter at the
 * bottom. The tokens of those that climbed are kept until the next retain, so that one which has
 * just reached the top stays there for a while before clear lets it fly off.
 */
#include "board/mechanics/mechanic_butterfly.h"

#include <algorithm>

#include "board/board.h"
#include "board/mechanics/climbing.h"
#include "engine/base/random.h"

namespace quillo {

bool MechanicButterfly::onRetain() {
    movedButterflies.clear();
    return !Elements().empty() || getConcurrentLimit() > 0;
}

void MechanicButterfly::onRelease() {
    MoveElements();
    // Comes after the climb, so that newcomers do not climb at once. Spawning is possible here
    // because release drops the retained flag before it calls this hook.
    SpawnElements();
    if (board.routes.Count() == 0) return;
    activateRoutedElements(board);
    board.view->onElementMoved(false);
}

void MechanicButterfly::MoveElements() {
    forEachListed([this](ElementAbstract& butterfly) {
        if (TryRouteElement(board, butterfly)) movedButterflies.push_back(butterfly.token());
    });
}

void MechanicButterfly::SpawnElements() {
    // One draw serves all columns: with a probability of 0.25, a draw of 0.1 passes in each of
    // them and 0.6 in none. The limit and the goal are still checked per column.
    const float chance = engine::random().range(0.0f, 1.0f);
    for (int column = 0; column < board.grid.ColumnCount(); ++column) spawnInColumn(column, chance);
}

void MechanicButterfly::spawnInColumn(int column, float chance) {
    Grid& grid = board.grid;
    const CellHolder holder = grid.GetColumnBottomCell(column);
    IElement* piece = grid.getElement(holder);
    if (piece && (!Grid::AssertReplaceableElement(*piece) || piece->IsActive())) return;
    IElement* butterfly = Spawn(holder.rc, chance);
    if (!butterfly) return;

    if (!piece) grid.setElement(butterfly, holder);
    if (!grid.redrawUntilUnmatched(*butterfly, piece)) return grid.DeleteElement(butterfly);
    // The old piece goes only now, so that it stays in place if the redraw fails.
    if (piece) {
        piece->Discard();
        board.view->DeleteElement(piece->token());
        grid.DeleteElement(piece);
        grid.setElement(butterfly, holder);
    }
    // The route starts one cell below the column, so the butterfly comes in from outside.
    board.routes.addRoutePoint(butterfly, {holder.rc.down(), holder.layer});
    board.routes.addRoutePoint(butterfly);
}

bool MechanicButterfly::CheckElementOnQuit(const IElement& butterfly) const {
    return butterfly.IsPassive() && isAtTop(board, butterfly) &&
           std::ranges::count(movedButterflies, butterfly.token()) == 0;
}

void MechanicButterfly::clear() {
    forEachListed([this](ElementAbstract& butterfly) {
        if (!CheckElementOnQuit(butterfly)) return;

        unlist(butterfly);
        butterfly.SetElementActive();
        butterfly.Discard();
        board.grid.RemoveElement(&butterfly);
        board.view->FlyAwayElement(butterfly.token());
    });
}

}  // namespace quillo
