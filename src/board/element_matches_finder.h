#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "board/element_matches.h"
#include "board/grid.h"

namespace quillo {

/// Decides what is a match and which shape it has.
///
/// A search gathers the connected elements that match one element, the pattern, into a bit mask for each row and
/// column, then looks there for a run of three, a run crossing it, or a block of two by two.
class ElementMatchesFinder {
public:
    struct Run;

    explicit ElementMatchesFinder(Grid& searched) : grid(searched) {}

    /// The match that the pattern belongs to, possibly empty. Valid until the next search.
    const ElementMatches& Find(IElement& pattern);

    /// Every match on the board, column by column. Valid until the next FindAll. Later matches may overlap earlier
    /// ones.
    std::span<const ElementMatches> FindAll();
    /// The matches among these elements alone; an element in none makes a match of its own.
    std::span<const ElementMatches> FindAll(std::span<IElement* const> elementList);

private:
    using Masks = std::array<std::uint32_t, Grid::kMaxSide>;

    std::size_t gatherGroup(IElement& pattern);
    void findLines(IElement& pattern);
    void findSquare();
    void addRow(int row, Run columns);
    void addColumn(int column, Run rows);
    void visit(IElement* element);

    Grid& grid;
    Masks rowElements{};     ///< For each row, the columns that belong to the group.
    Masks columnElements{};  ///< For each column, the rows that belong to the group.
    CellRCList group;
    std::span<IElement* const> filter;
    ElementMatches elementMatches;
    ElementList matchedElements;
    /// Only the first `matchCount` are results; the rest keep their room.
    std::vector<ElementMatches> elementMatchesList;
    std::size_t matchCount = 0;
};

}  // namespace quillo
