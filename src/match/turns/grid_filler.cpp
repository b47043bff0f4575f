/*
 * Settles the board model in one go, first by straight falls and then by diagonal rolls, until
 * nothing more can move. Every step changes the grid at once and adds to the piece's route in
 * board->routes, from which the movement is shown later. Gaps at the top are filled with
 * placeholders of type NONE, because a new piece can be tested for matches only where it comes to
 * rest. So fillColumns comes first and upgradeSpawns after it, with spawnCount telling the second
 * whether there is anything to replace.
 */
#include "match/turns/grid_filler.h"

#include <algorithm>

#include "board/board.h"
#include "board/element_kinds.h"
#include "engine/base/random.h"
#include "engine/inject/container.h"

namespace quillo {
namespace {

constexpr ElementLayer TOP = ElementLayer::TOP;

}  // namespace

void GridFiller::inject(engine::Injector& in) {
    in(board);
    in(grid);
}

void GridFiller::fillColumns() {
    spawnCountByColumn.assign(grid->ColumnCount(), 0);
    // The lowest row has nothing under it to fall into.
    for (int column = 0; column < grid->ColumnCount(); ++column) fillColumn(column, grid->RowCount() - 2);
    // Straight falls are used up first, so a piece rolls only into a gap that they have left.
    scanColumns(false);
    scanColumns(true);
}

void GridFiller::fillColumn(int column, int fromRow) {
    if (!grid->hasRow(fromRow)) return;
    // Goes upwards so that each piece clears the way for the next. With pieces in rows 2 and 3
    // above an empty row 4, row 3 falls to 4 and then row 2 to 3.
    for (int row = fromRow; row >= 0; --row) {
        if (IElement* element = grid->getTopElement({row, column})) fall(*element);
    }
    const CellHolder topCell = grid->GetColumnTopCell(column);
    while (grid->hasCell(topCell.rc) && !grid->getElement(topCell)) spawn(topCell);
}

void GridFiller::scanColumns(bool withRolls) {
    // The list is worked from its back, so pushing the last column first makes the scan start at
    // column 0.
    for (int column = grid->ColumnCount() - 1; column >= 0; --column) columnsToComplete.push_back(column);
    while (!columnsToComplete.empty()) {
        const int column = columnsToComplete.back();
        columnsToComplete.pop_back();
        scanColumn(column, withRolls);
    }
}

void GridFiller::scanColumn(int column, bool withRolls) {
    for (int row = 0; row < grid->RowCount(); ++row) {
        IElement* element = grid->getTopElement({row, column});
        if (!element) continue;
        if (fall(*element)) {
            fillColumn(column, row);
            // A move may open gaps higher up, so the column is scanned again from its top row.
            columnsToComplete.push_back(column);
            return;
        }
        if (withRolls && roll(*element)) {
            fillColumn(column, row);
            fall(*element);
            const int newColumn = element->RC().column;
            pushColumnOnce(newColumn);
            columnsToComplete.push_back(column);
            // The column on the other side may now have room to roll too. A roll from column 4 to
            // 5 gives 2 * 4 - 5 = 3, which is scanned next unless it was waiting already; a roll
            // from 0 to 1 gives -1, which is dropped.
            pushColumnOnce(2 * column - newColumn);
            return;
        }
    }
}

void GridFiller::pushColumnOnce(int column) {
    if (grid->hasColumn(column) && std::ranges::find(columnsToComplete, column) == columnsToComplete.end()) {
        columnsToComplete.push_back(column);
    }
}

void GridFiller::spawn(CellHolder topCell) {
    IElement& placeholder = *board->creator.getElementInstance(ElementType::NONE);
    placeholder.SetElementActive();
    grid->setElement(&placeholder, topCell);
    ++spawnCount;
    // The new pieces of a column queue up above it.
    const int rowsAbove = ++spawnCountByColumn[topCell.rc.column];
    // Must come before fall, as move refuses an active element that has no route yet. With the top
    // cell in row 0, the third new piece of a column starts in row -3.
    board->routes.addRoutePoint(&placeholder, {topCell.rc + CellRC{-rowsAbove, 0}, topCell.layer});
    if (!fall(placeholder)) board->routes.addRoutePoint(&placeholder, topCell);
}

// Looks down to the first occupied cell. Holes are passed through but never landed on: from row 2,
// with row 3 free, row 4 a hole and row 5 free, the piece lands in row 5.
bool GridFiller::fall(IElement& element) {
    std::optional<CellRC> lowestFree;
    for (CellRC rc = element.RC().down(); grid->hasCell(rc); rc = rc.down()) {
        if (grid->getTopElement(rc)) break;
        if (grid->cellExists(rc)) lowestFree = rc;
    }
    return lowestFree && move(element, {*lowestFree, TOP});
}

bool GridFiller::roll(IElement& element) {
    const CellRC start = element.RC();
    CellRC support = start.down();
    while (grid->hasCell(support) && !grid->cellExists(support)) support = support.down();
    // A piece rolls only off something that lies under it.
    if (!grid->getTopElement(support)) return false;

    // Over a hole in the board, the piece drops straight down as far as it must before it rolls.
    for (CellRC from = start; from != support; from = from.down()) {
        // With the start in row 2, a hole in row 3 and the support in row 4, the targets in row 3
        // need no extra point, while those in row 4 are reached via row 3.
        const auto via = from == start ? std::nullopt : std::optional(CellHolder(from, TOP));
        for (const CellRC target : {from.down().right(), from.down().left()}) {
            if (grid->cellExists(target) && !grid->getTopElement(target) && move(element, {target, TOP}, via)) {
                return true;
            }
        }
    }
    return false;
}

bool GridFiller::move(IElement& element, CellHolder destination, std::optional<CellHolder> via) {
    if (!element.IsMovable()) return false;
    // An active element with a route is already moving in this fill and may go on; one without a
    // route is busy with something else.
    const bool isBusy = element.IsActive() && !board->routes.Contains(&element);
    if (isBusy || !grid->moveElement(&element, destination)) return false;
    element.SetElementActive();
    RouteList& route = board->routes.getElementRoute(&element).route;
    if (via) route.push_back(*via);
    route.push_back(destination);
    return true;
}

void GridFiller::upgradeSpawns() {
    if (std::exchange(spawnCount, 0) == 0) return;
    // One draw serves all new pieces of this fill.
    const float chance = engine::random().range(0.0f, 1.0f);
    for (int i = 0; i < board->routes.Count(); ++i) {
        ElementRouteMap::ElementRouteData& record = board->routes.getElementRoute(i);
        IElement* placeholder = record.element;
        if (placeholder->Type() != ElementType::NONE) continue;

        const CellHolder holder = placeholder->Holder();
        grid->RemoveElement(placeholder);
        IElement& piece = placeNewPiece(holder, chance);
        piece.SetElementActive();
        // The route passes to the new piece before the placeholder is deleted, so the record never
        // points to a deleted element.
        record.element = &piece;
        grid->DeleteElement(placeholder);
        if (board->beanCounter) board->beanCounter->TryPushBean(piece);
    }
}

IElement& GridFiller::placeNewPiece(CellHolder holder, float chance) {
    // A special piece has to stand on the grid to be tested, and gives way to a simple one if it
    // would complete a match.
    if (IElement* special = grid->Spawn(SpawningBorder::TOP, chance, holder.rc)) {
        grid->setElement(special, holder);
        if (!grid->HasMatches(special, nullptr)) return *special;
        grid->DeleteElement(special);
    }
    IElement& piece = *board->creator.createSimpleElement(ElementColor::NONE);
    grid->setElement(&piece, holder);
    // Where every colour completes a match, the last one drawn stands.
    grid->redrawUntilUnmatched(piece, nullptr);
    return piece;
}

}  // namespace quillo
