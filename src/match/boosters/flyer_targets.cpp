/*
 * Picks the cells for a flyer's rockets in rounds that grow less choosy, until there are enough.
 * The first round looks only at elements away from the flyer, the second at all of them, and both
 * ask what serves an open goal. After that any element not yet flagged will do, then flagged ones,
 * and at last the flyer's own cell. Chosen elements are flagged on the board itself, which is how
 * one search affects the next.
 */
#include "match/boosters/flyer_targets.h"

#include <cstdlib>

#include "board/element_kinds.h"
#include "board/goals/level_objective_abstract.h"
#include "board/grid.h"

namespace quillo {
namespace {

/// Elements within so many rows and columns of the flyer are chosen only when nothing further away serves a goal.
constexpr int kNearDistance = 2;

/// A goal, and the kind of element that brings it nearer without counting for it.
constexpr std::pair<ElementType, ElementType> kSuppliers[] = {
    {ElementType::BLOCKER_COCOS, ElementType::SURPRISE_BOX},
    {ElementType::BUBBLE, ElementType::BUBBLE_SPONGE},
    {ElementType::PAPER_LANTERN_LAMP, ElementType::PAPER_LANTERN_LAMP},
    {ElementType::SAFEBOX_RING, ElementType::SAFEBOX},
};

// The type is compared first, so asResistible is used only on an element of the kind asked for.
bool isDischarged(IElement& element, ElementType type) {
    return element.Type() == type && element.asResistible()->GetCharge() == 0;
}

class TargetSearch {
public:
    TargetSearch(const Grid& board, const LevelObjectiveInterface& levelObjective, CellRC flyerCell, std::size_t count)
        : grid(board), objective(levelObjective), origin(flyerCell), maxTargets(count) {}

    // Returns exactly maxTargets cells, and a cell may occur twice. With 3 rockets and 2 elements,
    // both are taken and flagged, then the first is added again; with no elements, all 3 rockets
    // get the origin.
    GridCellHolderList run() {
        listCandidates(true);
        takeForGoals();
        if (isFull()) return targets;

        // The wider list contains the far elements again, but those already chosen carry the flag
        // and are passed over.
        listCandidates(false);
        takeForGoals();
        takeWhere([](IElement&) { return true; });

        // Other rockets are on their way to everything there is.
        for (const IElement* element : candidates) {
            if (!isFull()) targets.emplace_back(element->RC(), ElementLayer::TOP);
        }
        targets.resize(maxTargets, {origin, ElementLayer::TOP});
        return targets;
    }

private:
    bool isFull() const { return targets.size() >= maxTargets; }

    // The near area is a square: for a flyer at row 4, column 4 it covers rows and columns 2 to 6,
    // so row 4, column 7 already counts as far.
    void listCandidates(bool exceptAround) {
        candidates = grid.ListElements();
        std::erase_if(candidates, [&](const IElement* element) {
            const bool isNear = std::abs(element->RC().row - origin.row) <= kNearDistance &&
                                std::abs(element->RC().column - origin.column) <= kNearDistance;
            return element->Type() == ElementType::SPREADING_GRASS || (exceptAround && isNear);
        });
    }

    void takeForGoals() {
        // The ways of serving form the outer loop, so an element that counts for the last goal is
        // preferred to one that merely supplies the first. The three methods must keep the same
        // signature to stand in one list.
        for (const auto serves : {&TargetSearch::countsFor, &TargetSearch::supplies, &TargetSearch::chainsUp}) {
            for (const LevelGoal* goal : objective.GetFlyerGoals()) {
                if (goal->GetRest() > 0) takeWhere([&](IElement& element) { return (this->*serves)(*goal, element); });
            }
        }
    }

    template <class Predicate>
    void takeWhere(Predicate wanted) {
        for (IElement* element : candidates) {
            if (isFull()) return;
            if (element->IsFlyerTarget() || !wanted(*element)) continue;
            element->SetFlyerTarget(true);
            targets.emplace_back(element->RC(), ElementLayer::TOP);
        }
    }

    // Handles the goals that a plain comparison of descriptors would miss, such as a bookshelf for
    // books or the content of a bubble for bubbles.
    bool countsFor(const LevelGoal& goal, IElement& element) const {
        switch (goal.descriptor().elementType) {
            case ElementType::PAPER_LANTERN_LAMP:
                return isDischarged(element, ElementType::PAPER_LANTERN_LAMP);
            case ElementType::BOOK:
                return element.Type() == ElementType::BOOKSHELF;
            case ElementType::BUBBLE:
                return element.GetContainer() && element.GetContainer()->Type() == ElementType::BUBBLE;
            case ElementType::SPREADING_GRASS:
                // Grass spreads from the flyer's cell, so this goal is served only if the flyer
                // stood on grass and the target has nothing in the substate layer yet.
                return standsOnGrass() && !grid.getElement(element.RC(), ElementLayer::SUBSTATE);
            case ElementType::SAFEBOX_RING:
                return isDischarged(element, ElementType::SAFEBOX) || goal.accepts(element.goalDescriptor());
            default:
                return goal.accepts(element.goalDescriptor());
        }
    }

    // Goal and element must match one row together. A lamp that still has charge is found here,
    // after the discharged ones that countsFor accepts.
    bool supplies(const LevelGoal& goal, IElement& element) const {
        const std::pair pair(goal.descriptor().elementType, element.Type());
        return std::ranges::find(kSuppliers, pair) != std::end(kSuppliers);
    }

    // A chain is worth a rocket only if it holds something the goal accepts; an empty one is
    // refused.
    bool chainsUp(const LevelGoal& goal, IElement& element) const {
        if (element.Type() != ElementType::JELLY_CHAIN) return false;
        const IElement* protegee = element.asCageable()->getProtegee();
        return protegee && goal.accepts(protegee->goalDescriptor());
    }

    bool standsOnGrass() const {
        const IElement* floor = grid.getElement(origin, ElementLayer::SUBSTATE);
        return floor && floor->Type() == ElementType::SPREADING_GRASS;
    }

    const Grid& grid;
    const LevelObjectiveInterface& objective;
    CellRC origin;
    std::size_t maxTargets;
    ElementList candidates;  ///< In random order.
    GridCellHolderList targets;
};

}  // namespace

GridCellHolderList FindFlyerTargets(const Grid& grid, const LevelObjectiveInterface& objective, CellRC origin,
                                    std::size_t count) {
    return TargetSearch(grid, objective, origin, count).run();
}

}  // namespace quillo
