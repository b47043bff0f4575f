/*
 * Tracks the elements of the board in two ways: registered is a list sorted by token, and
 * cellArray points from each layer of a cell to the element placed there. AddElement() only
 * registers, setElement() registers and places, RemoveElement() empties the cells but keeps the
 * registration, and DeleteElement() ends both. A large element fills several slots with the same
 * pointer, so a walk over cells can meet it more than once. init() must come first, as it creates
 * the cells; dropCell() then cuts holes, which also leave activeCells.
 */
#include "board/grid.h"

#include <algorithm>

#include "board/board.h"
#include "board/element_kinds.h"
#include "engine/base/random.h"

namespace quillo {

bool Grid::AssertReplaceableElement(const IElement& element) {
    return element.Type() == ElementType::SIMPLE;
}

bool Grid::init(int rows, int columns) {
    // Checked before anything is touched, so a bad size leaves the old board as it was.
    if (rows < 1 || rows > kMaxSide || columns < 1 || columns > kMaxSide) return false;
    while (!registered.empty()) DeleteElement(registered.back());

    rowCount = rows;
    columnCount = columns;
    cellArray.assign(static_cast<std::size_t>(rows) * columns, Cell{});
    activeCells.clear();
    for (int column = 0; column < columns; ++column) {
        // The order is column by column, top to bottom: 2 rows and 2 columns give (0,0), (1,0),
        // (0,1), (1,1). ForEachTop() visits cells in this order.
        for (int row = 0; row < rows; ++row) activeCells.push_back({row, column});
    }
    return true;
}

void Grid::dropCell(CellRC rc) {
    if (!cellExists(rc)) return;
    cellAt(rc).isHole = true;
    std::erase(activeCells, rc);
}

CellHolder Grid::GetColumnTopCell(int column) const {
    for (int row = 0; row < rowCount; ++row) {
        if (cellExists({row, column})) return {row, column, ElementLayer::TOP};
    }
    return CellHolder::Undefined;
}

CellHolder Grid::GetColumnBottomCell(int column) const {
    for (int row = rowCount - 1; row >= 0; --row) {
        if (cellExists({row, column})) return {row, column, ElementLayer::TOP};
    }
    return CellHolder::Undefined;
}

void Grid::place(IElement& element, CellHolder holder) {
    // The slots are filled only if the element accepts the holder.
    if (element.SetCellHolder(holder)) ForEachElementCell(element, [&](CellHolder cell) { slotAt(cell) = &element; });
}

void Grid::setElement(IElement* element, CellHolder cellHolder) {
    // A null element empties the slot, and what lay there leaves all of its cells, not just this
    // one.
    if (!element) return RemoveElement(getElement(cellHolder));
    AddElement(element);
    place(*element, cellHolder);
}

void Grid::RemoveElement(IElement* element) {
    if (!ContainsElement(element)) return;
    ForEachElementCell(*element, [&](CellHolder cell) {
        // Only slots that still show this element are emptied, so another piece that has taken one
        // over stays.
        if (slotAt(cell) == element) slotAt(cell) = nullptr;
    });
    element->SetCellHolder(CellHolder::Undefined);
}

void Grid::AddElement(IElement* element) {
    if (!element || element->IsPooled()) return;
    // The search gives the element's place in token order; if it already stands there, it is not
    // added twice.
    const auto place = std::ranges::lower_bound(registered, element->token(), {}, &IElement::token);
    if (place == registered.end() || *place != element) registered.insert(place, element);
}

IElement* Grid::getElement(Token token) const {
    const auto place = std::ranges::lower_bound(registered, token, {}, &IElement::token);
    return place != registered.end() && (*place)->token() == token ? *place : nullptr;
}

void Grid::DeleteElement(IElement* element) {
    if (!element || element->IsPooled() || !element->token().isValid()) return;
    RemoveElement(element);
    // A placeholder's route passes to the piece that it stood for.
    if (element->Type() != ElementType::NONE) board.routes.RemoveElementRoute(element);
    const auto place = std::ranges::lower_bound(registered, element->token(), {}, &IElement::token);
    if (place != registered.end() && *place == element) registered.erase(place);
    // This comes last because an element may change the grid here: a bee sets honey, and that
    // insert into the registry would invalidate the iterator used above.
    element->OnRemoveComplete();
}

void Grid::ReplaceElement(IElement& source, IElement& destination) {
    // Read first, since RemoveElement() sets it to Undefined.
    const CellHolder holder = source.Holder();
    const IElementCageable* cage = destination.asCageable();
    source.SetElementActive();
    // A source that the destination holds as its protegee is not discarded.
    if (!cage || cage->getProtegee() != &source) source.Discard();
    RemoveElement(&source);
    setElement(&destination, holder);
    destination.SetElementActive();
}

bool Grid::moveElement(IElement* element, CellHolder destination) {
    // Refuses an element that stands in no cell, a hole as destination, and a slot already taken,
    // be it by the element itself.
    if (!element || !cellExists(element->RC()) || !cellExists(destination.rc) || getElement(destination)) return false;
    // place() does not empty former slots, so the element must leave them first.
    RemoveElement(element);
    place(*element, destination);
    return true;
}

bool Grid::swapElement(IElement* origin, IElement* target) {
    if (!origin || !target || origin == target) return false;
    // Saved first, because place() gives origin a new holder and target needs the old one.
    const CellHolder originHolder = origin->Holder();
    place(*origin, target->Holder());
    place(*target, originHolder);
    return true;
}

void Grid::ForEachTop(const Predicate& visit) const {
    for (const CellRC rc : activeCells) {
        IElement* element = getTopElement(rc);
        // A false from visit ends the walk; an empty cell does not.
        if (element && !visit(*element)) return;
    }
}

void Grid::ForRandomCell(const std::function<bool(CellRC)>& visit) const {
    // A copy is shuffled, because activeCells must keep its order for ForEachTop().
    CellRCList cells = activeCells;
    engine::random().shuffle(cells);
    for (const CellRC rc : cells) {
        if (!visit(rc)) return;
    }
}

void Grid::ForRandomTop(const Predicate& visit) const {
    ForRandomCell([&](CellRC rc) {
        IElement* element = getTopElement(rc);
        return !element || visit(*element);
    });
}

void Grid::ForRandomElement(const Predicate& visit) const {
    for (IElement* element : ListElements()) {
        if (!visit(*element)) return;
    }
}

ElementList Grid::ListElements() const {
    ElementList elements;
    elements.reserve(2 * activeCells.size());
    for (const Cell& cell : cellArray) {
        for (IElement* element : cell.layers) {
            // An element that covers four cells is listed four times, which also makes it likelier
            // to come early after the shuffle.
            if (element) elements.push_back(element);
        }
    }
    engine::random().shuffle(elements);
    return elements;
}

ElementList Grid::findTopElements(const Predicate& predicate) const {
    ElementList elements;
    elements.reserve(activeCells.size());
    ForEachTop([&](IElement& element) {
        if (!predicate || predicate(element)) elements.push_back(&element);
        return true;
    });
    return elements;
}

ElementList Grid::findTopElements(int max, const Predicate& predicate) const {
    ElementList elements = findTopElements(predicate);
    engine::random().shuffle(elements);
    // A negative max gives an empty list, and one above the number found gives them all: 5 wanted
    // of 3 found gives 3.
    elements.resize(std::clamp(max, 0, static_cast<int>(elements.size())));
    return elements;
}

void Grid::addTopElement(CellRC rc, ElementList& collection) const {
    IElement* element = getTopElement(rc);
    // A piece that spans several cells is collected once, even across calls that share the
    // collection.
    if (element && std::ranges::count(collection, element) == 0) collection.push_back(element);
}

void Grid::GetTopRowElements(CellRC rc, int count, ElementList& collection) const {
    for (int i = 0; i < count; ++i) addTopElement({rc.row, rc.column + i}, collection);
}

void Grid::GetTopColumnElements(CellRC rc, int count, ElementList& collection) const {
    for (int i = 0; i < count; ++i) addTopElement({rc.row + i, rc.column}, collection);
}

void Grid::AcceptNextToCell(const std::function<void(IElement&)>& visitor, CellHolder cell) const {
    for (const CellRC step : Directions) {
        // Neighbours are taken from the cell's own layer, whereas VisitNextElement() takes the top
        // element of each.
        if (IElement* element = getElement(cell.rc + step, cell.layer)) visitor(*element);
    }
}

IElement* Grid::VisitNextElement(CellRC rc, const Predicate& visit) const {
    // A copy is shuffled, so Directions keeps its order and no side is favoured.
    auto directions = Directions;
    engine::random().shuffle(directions);
    for (const CellRC step : directions) {
        IElement* element = getTopElement(rc + step);
        // Here true ends the search, unlike in ForEachTop(), where false does.
        if (element && visit(*element)) return element;
    }
    return nullptr;
}

IElement* Grid::FindNextReplaceableElement(CellRC rc) const {
    return VisitNextElement(rc,
                            [](IElement& element) { return AssertReplaceableElement(element) && element.IsPassive(); });
}

bool Grid::AssertClearableElement(const IElement* element) {
    using enum ElementType;
    static constexpr ElementType kPermanent[] = {BLOCKER_STONE_HEAD, BLOCKER_DJEMBE_DRUM, CLAM,
                                                 ICE_GENERATOR,      BUBBLE_SPONGE,       GEYSER};
    // Null counts as not clearable, so AssertClearableCell() tests for an empty cell by itself.
    return element && std::ranges::count(kPermanent, element->Type()) == 0;
}

bool Grid::AssertClearableCell(CellRC rc) const {
    return cellExists(rc) && (!getTopElement(rc) || AssertClearableElement(getTopElement(rc)));
}

GridData Grid::toGridData() const {
    GridData data{.rowCount = rowCount, .columnCount = columnCount, .elements = toElementData()};
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const CellRC rc{row, column};
            // Cells go out row by row, holes included, unlike in activeCells: on a board 5 columns
            // wide, cell (1,2) has index 1 * 5 + 2 = 7.
            data.cells.push_back({
                .rc = rc,
                .isHole = !cellExists(rc),
                .hasTopHole = !cellExists(rc.up()),
                .hasRightHole = !cellExists(rc.right()),
                .hasLeftHole = !cellExists(rc.left()),
                .hasBottomHole = !cellExists(rc.down()),
                .hasTopLeftHole = !cellExists(rc.up().left()),
                .hasTopRightHole = !cellExists(rc.up().right()),
                .hasBottomLeftHole = !cellExists(rc.down().left()),
                .hasBottomRightHole = !cellExists(rc.down().right()),
            });
        }
    }
    return data;
}

std::vector<ElementData> Grid::toElementData() const {
    std::vector<ElementData> elements;
    // Walking the registry instead of the cells gives a large element once, and the order is that
    // of the tokens.
    for (const IElement* element : registered) {
        if (ContainsElement(element)) elements.push_back(element->toElementData());
    }
    return elements;
}

}  // namespace quillo
