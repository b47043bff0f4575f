/*
 * Finds matches by flooding out from one element and then testing bit masks of the cells reached.
 * Find runs the steps in a fixed order: gatherGroup fills the masks, findLines looks for runs of
 * three or more, and findSquare may replace a short result with a block. Both FindAll overloads
 * call Find through visit for each element not yet matched and copy its result into a list whose
 * slots are reused. The masks, the group and elementMatches are shared by all searches, so each
 * search overwrites the last one.
 */
#include "board/element_matches_finder.h"

#include <bit>

namespace quillo {

/// Consecutive set bits of a mask.
struct ElementMatchesFinder::Run {
    int start = 0;
    int length = 0;

    int last() const { return start + length - 1; }
    bool endsAt(int position) const { return position == start || position == last(); }
    bool holds(int position) const { return position >= start && position <= last(); }
    explicit operator bool() const { return length > 0; }
};

namespace {

using Run = ElementMatchesFinder::Run;

/// The whole run that a set bit lies in.
Run runAround(std::uint32_t mask, int bit) {
    // Shifting moves the given bit to the top, so the leading ones count the run from that bit
    // downwards. For mask 0b01110 and bit 2 there are two of them, so the run starts at 2 + 1 - 2
    // = 1, and the trailing ones from there give a length of 3.
    const int start = bit + 1 - std::countl_one(mask << (31 - bit));
    return {start, std::countr_one(mask >> start)};
}

/// The lowest run of three or more.
Run FindMatch3(std::uint32_t mask) {
    // A bit survives only if the two above it are set as well. Mask 0b1110110 leaves bit 4 alone,
    // which gives the run from 4 to 6; the pair at bits 1 and 2 is too short.
    const std::uint32_t starts = mask & mask >> 1 & mask >> 2;
    return starts ? runAround(mask, std::countr_zero(starts)) : Run{};
}

}  // namespace

const ElementMatches& ElementMatchesFinder::Find(IElement& pattern) {
    elementMatches.Clear();
    // The cell is checked first because gatherGroup uses the position as an index into the masks.
    if (!grid.hasCell(pattern.RC()) || gatherGroup(pattern) < MATCH_3) return elementMatches;

    findLines(pattern);
    // findLines may settle on a line elsewhere in the group, which is no match for this pattern.
    if (!elementMatches.Contains(&pattern)) elementMatches.Clear();
    // A block of two by two outranks a plain line of three, but a longer line or a crossing is
    // kept. If there is no block, the line stays as it was.
    if (elementMatches.size() <= MATCH_3) findSquare();
    if (!elementMatches.Contains(&pattern)) elementMatches.Clear();
    return elementMatches;
}

std::size_t ElementMatchesFinder::gatherGroup(IElement& pattern) {
    // Only the cells of the previous group can have bits set, so clearing their rows and columns
    // resets the masks.
    for (const CellRC rc : group) rowElements[rc.row] = columnElements[rc.column] = 0;
    group.clear();

    const auto join = [this](CellRC rc) {
        rowElements[rc.row] |= 1u << rc.column;
        columnElements[rc.column] |= 1u << rc.row;
        group.push_back(rc);
    };
    join(pattern.RC());
    // The group grows while it is walked, so the loop goes by index and reads the size anew each
    // time.
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (const CellRC step : Grid::Directions) {
            const CellRC rc = group[next] + step;
            IElement* neighbour = grid.getTopElement(rc);
            // A step may lead off the board, so the null test has to come before the masks are
            // indexed. The mask test keeps a cell from joining twice.
            if (!neighbour || (rowElements[rc.row] >> rc.column & 1)) continue;
            if (!filter.empty() && std::ranges::find(filter, neighbour) == filter.end()) continue;
            IElementMatchable* matchable = neighbour->asMatchable();
            // Neighbours are compared with the pattern, not with the member they touch.
            if (matchable && matchable->Matches(pattern)) join(rc);
        }
    }
    return group.size();
}

void ElementMatchesFinder::findLines(IElement& pattern) {
    const CellRC at = pattern.RC();

    // The horizontal run: the pattern's own, or else the topmost in another row.
    int row = at.row;
    Run horizontal = FindMatch3(rowElements[row]);
    if (!horizontal.holds(at.column)) {
        horizontal = {};
        for (int other = 0; other < grid.RowCount() && !horizontal; ++other) {
            if (other == at.row) continue;
            row = other;
            horizontal = FindMatch3(rowElements[row]);
        }
    }
    if (horizontal) {
        addRow(row, horizontal);
        elementMatches.Shape = MatchShape::HORIZONTAL;
    } else if (const Run vertical = FindMatch3(columnElements[at.column]); vertical.holds(at.row)) {
        addColumn(at.column, vertical);
        elementMatches.Shape = MatchShape::VERTICAL;
        return;
    }

    const int lastColumn = horizontal ? horizontal.last() : grid.ColumnCount() - 1;
    for (int column = horizontal.start; column <= lastColumn; ++column) {
        const Run vertical = FindMatch3(columnElements[column]);
        if (!vertical) continue;
        addColumn(column, vertical);
        // A corner lies at the end of both runs, a tee at the end of just one. With columns 2 to 4
        // in row 1 and rows 1 to 3, a crossing at column 3 is a tee and one at column 2 an L.
        const bool isTee = horizontal.endsAt(column) != vertical.endsAt(row);
        elementMatches.Shape = !horizontal ? MatchShape::VERTICAL : isTee ? MatchShape::TEE_SHAPE : MatchShape::L_SHAPE;
        return;
    }
}

void ElementMatchesFinder::findSquare() {
    for (int row = 0; row + 1 < grid.RowCount(); ++row) {
        const std::uint32_t shared = rowElements[row] & rowElements[row + 1];
        // A bit here marks the left column of a block. Rows 0b0110 and 0b1110 share 0b0110, which
        // leaves bit 1, and the second row then adds its whole run from 1 to 3.
        const std::uint32_t blocks = shared & shared >> 1;
        if (!blocks) continue;

        const int column = std::countr_zero(blocks);
        elementMatches.Clear();
        elementMatches.Shape = MatchShape::SQUARE;
        for (const int each : {row, row + 1}) addRow(each, runAround(rowElements[each], column));
        for (const int each : {column, column + 1}) addColumn(each, runAround(columnElements[each], row));
        return;
    }
}

void ElementMatchesFinder::addRow(int row, Run columns) {
    grid.GetTopRowElements({row, columns.start}, columns.length, elementMatches);
}

void ElementMatchesFinder::addColumn(int column, Run rows) {
    grid.GetTopColumnElements({rows.start, column}, rows.length, elementMatches);
}

std::span<const ElementMatches> ElementMatchesFinder::FindAll() {
    matchCount = 0;
    matchedElements.clear();
    for (const CellRC rc : grid.ActiveCells()) visit(grid.getTopElement(rc));
    return {elementMatchesList.data(), matchCount};
}

std::span<const ElementMatches> ElementMatchesFinder::FindAll(std::span<IElement* const> elementList) {
    matchCount = 0;
    matchedElements.clear();
    filter = elementList;
    for (IElement* element : elementList) visit(element);
    // Left in place, the filter would also narrow later searches of the whole board.
    filter = {};
    return {elementMatchesList.data(), matchCount};
}

void ElementMatchesFinder::visit(IElement* element) {
    if (!element || !element->asMatchable()) return;
    if (std::ranges::find(matchedElements, element) != matchedElements.end()) return;
    if (!Find(*element).Success()) {
        // Find has left elementMatches empty, so under a filter the element becomes a match of
        // one.
        if (filter.empty()) return;
        elementMatches.push_back(element);
        elementMatches.Shape = MatchShape::VERTICAL;
    }
    if (matchCount == elementMatchesList.size()) elementMatchesList.emplace_back();
    elementMatchesList[matchCount++] = elementMatches;
    matchedElements.insert(matchedElements.end(), elementMatches.begin(), elementMatches.end());
}

}  // namespace quillo
