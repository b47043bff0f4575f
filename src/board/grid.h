#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "board/element_matches.h"
#include "board/grid_data.h"

namespace quillo {

class Board;
class MechanicInterface;
class MechanicSpawnableAbstract;

/// The cells of the board and what stands on them: placing, finding, striking and spawning.
///
/// An element is on the board exactly when its holder is valid. The grid also knows, by token, living elements that are
/// off it: those in a cage or on a shelf, bubbles, and those on their way out. A lookup outside the board gives null.
class Grid {
public:
    using Predicate = std::function<bool(IElement&)>;
    using Elements = std::span<IElement* const>;

    /// The most rows or columns that the match finder's bit masks hold.
    static constexpr int kMaxSide = 31;
    static constexpr int TopRow = 0;
    /// The steps to the four neighbours: left, right, down, up.
    static constexpr std::array<CellRC, 4> Directions{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

    explicit Grid(Board& owner) : board(owner) {}

    // Cells.

    /// Deletes every element and makes a board without holes. Refuses a side outside 1 to kMaxSide, changing nothing.
    bool init(int rows, int columns);
    /// Makes a hole.
    void dropCell(CellRC rc);

    int RowCount() const { return rowCount; }
    int ColumnCount() const { return columnCount; }
    bool hasRow(int row) const { return row >= 0 && row < rowCount; }
    bool hasColumn(int column) const { return column >= 0 && column < columnCount; }
    /// Whether the position lies inside the rectangle, hole or not.
    bool hasCell(CellRC rc) const { return hasRow(rc.row) && hasColumn(rc.column); }
    /// Whether the position lies inside the rectangle and is no hole.
    bool cellExists(CellRC rc) const { return hasCell(rc) && !cellAt(rc).isHole; }
    /// The cells that exist, column by column, each from the top.
    std::span<const CellRC> ActiveCells() const { return activeCells; }
    /// The top layer of a column's first cell; undefined for a column without cells.
    CellHolder GetColumnTopCell(int column) const;
    CellHolder GetColumnBottomCell(int column) const;

    // Placing and removing.

    /// Registers the element and enters it under its footprint; it must have left its old cells. Null empties the
    /// holder.
    void setElement(IElement* element, CellHolder cellHolder);
    /// Takes it off the board. It stays known by its token.
    void RemoveElement(IElement* element);
    /// Makes it known by its token without giving it a cell.
    void AddElement(IElement* element);
    /// The one way out for an element, placed or not: off the board, unregistered, unlisted and back in its pool,
    /// together with whatever it still holds. Its own view is not told. A second call does nothing.
    void DeleteElement(IElement* element);
    /// Puts `destination` in the place of `source`, both active. Unless a cage now holds it, `source` is deleted when
    /// its view reports. The caller tells the view.
    void ReplaceElement(IElement& source, IElement& destination);
    /// Refused when the element is off the board, or the destination is missing or taken.
    bool moveElement(IElement* element, CellHolder destination);
    /// Exchanges the holders of two elements of one cell each.
    bool swapElement(IElement* origin, IElement* target);
    bool ContainsElement(const IElement* element) const { return element && element->Holder().IsValid(); }

    // Finding.

    IElement* getElement(CellRC rc, ElementLayer layer) const {
        return hasCell(rc) ? cellAt(rc).layers[static_cast<std::size_t>(layer)] : nullptr;
    }
    IElement* getElement(CellHolder holder) const { return getElement(holder.rc, holder.layer); }
    IElement* getTopElement(CellRC rc) const { return getElement(rc, ElementLayer::TOP); }
    /// Null once the element has been deleted.
    IElement* getElement(Token token) const;
    /// Every element that is known by its token, on the board or not, oldest first.
    Elements RegisteredElements() const { return registered; }

    /// Visits the top element of each cell that has one, in the order of ActiveCells, until `visit` gives false.
    void ForEachTop(const Predicate& visit) const;
    /// Visits the cells that exist in random order, until `visit` gives false.
    void ForRandomCell(const std::function<bool(CellRC)>& visit) const;
    /// ForEachTop in random order.
    void ForRandomTop(const Predicate& visit) const;
    /// Visits ListElements until `visit` gives false.
    void ForRandomElement(const Predicate& visit) const;
    /// The elements of both layers in random order, each once for every cell that it covers.
    ElementList ListElements() const;
    /// The top elements that pass the predicate, which may be empty, in the order of ActiveCells.
    ElementList findTopElements(const Predicate& predicate) const;
    /// Up to `max` of them, drawn at random.
    ElementList findTopElements(int max, const Predicate& predicate) const;
    /// Adds the top elements of `count` cells, from `rc` rightwards or downwards, that the collection lacks.
    void GetTopRowElements(CellRC rc, int count, ElementList& collection) const;
    void GetTopColumnElements(CellRC rc, int count, ElementList& collection) const;
    /// Visits the elements beside the holder on its layer, in the order of Directions.
    void AcceptNextToCell(const std::function<void(IElement&)>& visitor, CellHolder cell) const;
    /// The first of the four neighbouring top elements, in random order, for which `visit` gives true.
    IElement* VisitNextElement(CellRC rc, const Predicate& visit) const;

    /// Calls `action(CellHolder)` for each existing cell of the footprint, where the element stands or last stood.
    template <typename Action>
    void ForEachElementCell(const IElement& element, Action action) const {
        const CellHolder holder = element.LastHolder();
        if (!holder.IsValid()) return;
        const ElementSize size = element.Size();
        for (int row = holder.rc.row; row < holder.rc.row + size.height; ++row) {
            for (int column = holder.rc.column - size.width + 1; column <= holder.rc.column; ++column) {
                if (cellExists({row, column})) action(CellHolder{row, column, holder.layer});
            }
        }
    }

    /// Only plain pieces may be replaced by spreaders, ice and pre-level boosters.
    static bool AssertReplaceableElement(const IElement& element);
    ElementList findReplaceableElements() const { return findTopElements(AssertReplaceableElement); }
    ElementList findReplaceableElements(int max) const { return findTopElements(max, AssertReplaceableElement); }
    /// A random plain piece beside the cell that is not busy, or null.
    IElement* FindNextReplaceableElement(CellRC rc) const;

    /// Whether hits can ever get the element, or whatever stands in the cell, out of the way.
    static bool AssertClearableElement(const IElement* element);
    bool AssertClearableCell(CellRC rc) const;

    GridData toGridData() const;
    /// The snapshots of the elements on the board, oldest first.
    std::vector<ElementData> toElementData() const;

    // Activity and input.

    /// The number of active elements.
    int ActivityReferenceCount() const { return activityReferenceCount; }
    bool IsIdle() const { return activityReferenceCount == 0; }
    /// Only elements call these two. The second gives the element's new Inactivated value.
    void BeginActivity() { ++activityReferenceCount; }
    std::uint64_t EndActivity(IElement& element);
    /// A view's report. One for an unknown token or a passive element does nothing.
    void SetElementActionComplete(Token token);

    bool IsEnabled() const { return disableRetains == 0; }
    /// Takes or gives back one hold on the player's input.
    void RetainDisabled(bool value);
    /// A turn has the board from its first move until it has settled. The rules go on taking turns meanwhile, but the
    /// views see the board enabled only once neither the turn nor a RetainDisabled hold has it.
    void HoldForTurn(bool held);

    void OnElementSetFlyerTarget() { anyElementSetFlyerTarget = true; }
    void ResetElementFlyerTargets();

    // Striking. An activity may be null.

    /// Activates and strikes the element there, unless it is busy.
    void HitCell(CellHolder cellHolder, const HitSender& sender, ElementActivity* activity);
    /// Activates the top elements there that are not busy, then strikes them.
    void HitCells(std::span<const CellRC> cellsList, const HitSender& sender, ElementActivity* activity);
    /// Strikes those of the elements that are active and on the board.
    void HitActiveElements(Elements elementList, const HitSender& sender);
    /// Strikes every match. Elements deleted before this call may be handed out again from now on.
    void HitAllMatches();
    /// Activates all elements of a match, or none when it is empty or one of them is busy or off the board.
    bool SetCombinationActive(const ElementMatches& matches);
    /// Strikes a match and its neighbours and leaves the booster that it earns, unless one of its elements is busy.
    void TryHitCombination(const ElementMatches& matches);
    /// The booster that a match earns, not yet placed, or null.
    IElement* CreateBooster(const ElementMatches& matches);

    /// Grass under any source spreads under every destination. Null entries are passed over.
    void SpreadGrass(Elements source, Elements destination);
    void SpreadGrass(CellRC source, Elements destination);

    // Possible moves.

    /// The match that the element would stand in at the place of `swap`, or where it is when that is null. Null for an
    /// element that never matches; else valid until the next search.
    const ElementMatches* Matches(IElement* element, IElement* swap);
    bool HasMatches(IElement* element, IElement* swap);
    bool hasInstantMatches();
    /// Draws new colours for the element until HasMatches is false. Gives up, with false, when none seems to help.
    bool redrawUntilUnmatched(IElement& element, IElement* swap);
    /// The first match that the element makes by moving one step, or a booster with a movable neighbour. May be empty.
    ElementMatches FindCandidateElementMatches(IElement& element);
    /// A possible move drawn at random; empty when there is none.
    ElementMatches randomCandidateMatches();

    // Mechanics.

    void AddMechanic(MechanicInterface& mechanic);
    std::span<MechanicInterface* const> RegisteredMechanics() const { return mechanicList; }
    /// Ends the turn for each mechanic in the order they were added. Does nothing while an element is active.
    void ReleaseAllMechanics();
    MechanicSpawnableAbstract* findSpawnableMechanic(ElementType type) const;
    /// Lets the mechanics collect the elements that have reached their edge.
    void clearSpawnableMechanics();
    void setMechanicEnabled(MechanicSpawnableAbstract& mechanic, bool enable);
    /// A new element, not yet placed, from the first enabled spawner that wants one in this cell, or null.
    IElement* Spawn(SpawningBorder border, float chance, CellRC rc);

private:
    struct Cell {
        std::array<IElement*, 2> layers{};
        bool isHole = false;
    };

    int ToArrayIndex(CellRC rc) const { return rc.row + rc.column * rowCount; }
    const Cell& cellAt(CellRC rc) const { return cellArray[ToArrayIndex(rc)]; }
    Cell& cellAt(CellRC rc) { return cellArray[ToArrayIndex(rc)]; }
    IElement*& slotAt(CellHolder holder) { return cellAt(holder.rc).layers[static_cast<std::size_t>(holder.layer)]; }
    void place(IElement& element, CellHolder holder);
    void addTopElement(CellRC rc, ElementList& collection) const;
    void tellViewsEnabled();
    void markSideElements();
    void mergeSources(const ElementMatches& matches, ElementActivity& activity);

    Board& board;
    int rowCount = 0;
    int columnCount = 0;
    std::vector<Cell> cellArray;
    CellRCList activeCells;
    ElementList registered;  ///< Sorted by token.

    int activityReferenceCount = 0;
    std::uint64_t inactivations = 0;
    int disableRetains = 0;
    bool heldForTurn = false;
    bool anyElementSetFlyerTarget = false;

    std::vector<MechanicInterface*> mechanicList;
    std::vector<MechanicSpawnableAbstract*> spawningMechanics;

    // Kept between calls so that a cascade allocates nothing.
    ElementList sources;
    ElementList sideElements;
    ElementList candidates;
    std::vector<Token> sourceTokens;
};

}  // namespace quillo
