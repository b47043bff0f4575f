/*
 * Compares a resting board's separate records of its elements: registry, cells, children and books
 * in snapshots, mechanics' lists and pools. It goes from the registry out to the cells, then from
 * cells and mechanics back to the registry, so a link broken on either side shows. A failed check
 * adds a line and the walk goes on, so one call can report several problems.
 */
#include "support/board/board_consistency.h"

#include <fmt/core.h>

#include <map>

#include "board/board.h"
#include "board/cell_text.h"
#include "board/mechanics/mechanics.h"

namespace quillo {

namespace {

/// How many elements hold each token in their snapshot.
std::map<Token, int> countHolders(const Grid& grid) {
    std::map<Token, int> holders;
    for (const IElement* element : grid.RegisteredElements()) {
        const ElementData data = element->toElementData();
        ++holders[data.child.token];
        if (const auto* books = std::get_if<ShelfBooks>(&data.custom)) {
            // An empty place on a shelf is tallied under the invalid token, so it adds nothing to
            // a real element's count.
            for (const auto& book : *books) ++holders[book ? book->token : Token::invalid];
        }
    }
    return holders;
}

}  // namespace

std::string findInconsistencies(Board& board) {
    const Grid& grid = board.grid;
    std::string found;
    const auto expect = [&](bool holds, const IElement& element, std::string_view problem) {
        if (holds) return;
        found += fmt::format("{} at {} {}\n", toString(element.Type()), toString(element.LastHolder().rc), problem);
    };

    std::map<Token, int> holders = countHolders(grid);
    std::map<ElementType, std::size_t> registered;
    for (const IElement* element : grid.RegisteredElements()) {
        ++registered[element->Type()];
        expect(!element->IsPooled(), *element, "is registered though deleted");
        expect(element->IsPassive() && !element->InState() && !element->HasActivity(), *element, "is still busy");
        expect(element->Type() != ElementType::NONE, *element, "is a placeholder");
        // An element is either in the grid or inside exactly one holder. One that is in a cell and
        // also on a shelf gives 1 + 1 = 2, and one that is nowhere gives 0; both are reported.
        expect(holders[element->token()] + grid.ContainsElement(element) == 1, *element, "is in no place, or in two");
        if (!grid.ContainsElement(element)) continue;
        grid.ForEachElementCell(*element, [&](CellHolder cell) {
            expect(grid.getElement(cell) == element, *element, "is missing from its cell");
        });
    }

    // The loop above visits only cells that an element claims. This one starts from the cells, and
    // so finds a stale pointer to an element that has moved away or is no longer registered.
    for (const CellRC rc : grid.ActiveCells()) {
        for (const ElementLayer layer : {ElementLayer::SUBSTATE, ElementLayer::TOP}) {
            const IElement* element = grid.getElement(rc, layer);
            if (!element) continue;
            bool covers = false;
            grid.ForEachElementCell(*element, [&](CellHolder cell) { covers |= cell == CellHolder(rc, layer); });
            expect(covers && grid.ContainsElement(element), *element, "is left behind in another cell");
            expect(grid.getElement(element->token()) == element, *element, "is not registered");
        }
    }

    for (const MechanicInterface* mechanic : grid.RegisteredMechanics()) {
        for (const IElement* element : dynamic_cast<const MechanicElementAbstract&>(*mechanic).Elements()) {
            expect(grid.getElement(element->token()) == element, *element, "is listed but not registered");
        }
    }

    for (const auto& [name, type] : kElementTypes) {
        // A type without registered elements reads as 0 here, so an element taken from its pool
        // but never registered is reported as 1 in use, 0 registered.
        const std::size_t inUse = board.creator.getElementPool(type).InUseCount();
        if (inUse != registered[type])
            found += fmt::format("{} {} are in use, {} registered\n", inUse, name, registered[type]);
    }
    if (!grid.IsIdle()) found += fmt::format("{} elements count as active\n", grid.ActivityReferenceCount());
    if (board.routes.Count() > 0) found += "routes are waiting\n";
    if (board.activities.GetActivityCount() > 0) found += "activities are still open\n";
    return found;
}

}  // namespace quillo
