/*
 * Estimates what a turn does for the level by adding up the worth of the cells it would hit. The
 * constructor weighs the active cells once, so a judge fits only the board it was built from, and
 * a changed board needs a new one. Scoring then reads those weights through matches, the cells
 * beside them and the shapes of blasts. Spreading grass is counted turn by turn instead, since its
 * gain depends on which cells the turn covers.
 */
#include "bot/move_judge.h"

#include <algorithm>

#include "board/element_kinds.h"
#include "board/goals/level_objective_abstract.h"
#include "board/grid.h"
#include "match/boosters/blast_shapes.h"

namespace quillo::bot {
namespace {

using enum ElementType;

constexpr float kPiece = 1;
constexpr float kGoalPiece = 5;
/// Anything else that a goal wants is scarcer than pieces are, and harder to reach.
constexpr float kGoal = 12;
// The worth of a blocker that no goal asks for, and also the bonus for a last hit or for a cage
// around something wanted.
constexpr float kBlocker = 4;
/// For each cell cleared under a sinker or an egg.
constexpr float kSinking = 8;
/// For each row from the top: low matches stir more of the board.
constexpr float kDepth = 0.15f;
/// The share of the board that one colour is taken to cover.
constexpr float kColorShare = 0.17f;
/// What a player loses by spending a booster now rather than at a better moment.
constexpr float kSpentBooster = 5;

/// Kinds that bring a goal nearer without counting for it.
constexpr std::pair<ElementType, ElementType> kSuppliers[] = {
    {SURPRISE_BOX, BLOCKER_COCOS},
    {BUBBLE_SPONGE, BUBBLE},
    {SAFEBOX, SAFEBOX_RING},
    {BOOKSHELF, BOOK},
    {CLAM, CLAM_PEARL},
    {BEE, BEE_HONEY},
    {KAKAPO_FEATHER, KAKAPO},
    {SPIDER_PLANK, SPIDER},
};
/// Kinds that no hit changes.
constexpr ElementType kDeaf[] = {BLOCKER_STONE_HEAD, SINKER_TURTLE, SINKER_SNAIL, EGG, EGG_NEST, KAKAPO};
/// Kinds that stay for ever, so that hitting them opens no room.
constexpr ElementType kFixtures[] = {BLOCKER_DJEMBE_DRUM, CHEST, SAFEBOX, CLAM, BUBBLE_SPONGE, ICE_GENERATOR};
/// Kinds with a charge that a match beside them leaves alone.
constexpr ElementType kProofAgainstMatches[] = {STEEL_PLATE, STEELCAGE, JELLY_CHAIN};

bool isOneOf(ElementType type, std::span<const ElementType> types) {
    return std::ranges::find(types, type) != types.end();
}

float worthOfNewBooster(const ElementMatches& match) {
    constexpr float kStripe = 7, kFlyer = 8, kSquare = 10, kSuperColor = 16;
    if (match.size() < 4) return 0;
    if (match.Shape == MatchShape::SQUARE) return kFlyer;
    if (match.Shape == MatchShape::TEE_SHAPE || match.Shape == MatchShape::L_SHAPE) return kSquare;
    return match.size() == 4 ? kStripe : kSuperColor;
}

bool isStripe(BoosterType type) {
    return type == BoosterType::STRIPE_HORIZONTAL || type == BoosterType::STRIPE_VERTICAL;
}

// Empty places on the shelf are passed over, and a piece without a colour fits no book. The search
// reads through a pointer into the local data, which therefore has to stay a named variable.
bool holdsBookOf(const IElement& shelf, IElement& piece) {
    const ElementData data = shelf.toElementData();
    const auto* books = std::get_if<ShelfBooks>(&data.custom);
    return books && piece.asColorable() && std::ranges::any_of(*books, [&](const auto& book) {
               return book && book->color == static_cast<int>(piece.asColorable()->Color());
           });
}

}  // namespace

// The board and the objective are kept by reference and must outlive the judge.
MoveJudge::MoveJudge(Grid& board, const LevelObjectiveInterface& levelObjective)
    : grid(board), objective(levelObjective), worths(board.RowCount() * board.ColumnCount()) {
    for (const CellRC rc : grid.ActiveCells()) {
        if (IElement* element = grid.getTopElement(rc)) {
            // The hit has to be stored first, because weighFloor adds the worth of a floor only
            // where the hit is above zero.
            at(rc).hit = worthOfElement(*element);
            weighFloor(rc);
        }
    }
    // A sinker or an egg adds to cells further down its column, so the best cell and the sum are
    // right only once the first pass is over.
    for (const CellWorth& cell : worths) {
        bestHit = std::max(bestHit, cell.hit + cell.floor);
        wholeBoard += cell.hit + cell.floor;
    }
}

MoveJudge::CellWorth& MoveJudge::at(CellRC rc) {
    // Cells lie row by row: with 9 columns, row 2 and column 3 give index 21. The index is not
    // checked, so the caller must know that the cell is on the board.
    return worths[rc.row * grid.ColumnCount() + rc.column];
}

bool MoveJudge::isWanted(const GoalDescriptor& descriptor) const {
    return objective.getGoalRest(descriptor) > 0;
}

// A supplier counts only while its product is still wanted: a BEE serves as long as some BEE_HONEY
// is left to collect. Plain pieces leave early, as the table has none.
bool MoveJudge::servesGoal(const IElement& element) const {
    if (isWanted(element.goalDescriptor())) return true;
    if (element.Type() == SIMPLE) return false;
    return std::ranges::any_of(kSuppliers, [&](const auto& supplier) {
        return supplier.first == element.Type() && isWanted({supplier.second});
    });
}

float MoveJudge::worthOfElement(IElement& element) const {
    if (element.Type() == SIMPLE) {
        const IElement* bubble = element.GetContainer();
        // A plain piece is worth 1, or 5 if a goal wants it. A container that serves a goal adds
        // 12, which makes 13 or 17.
        return (servesGoal(element) ? kGoalPiece : kPiece) + (bubble && servesGoal(*bubble) ? kGoal : 0);
    }
    const IElementResistible* resistible = element.asResistible();
    // This comes before the goal test, so that even a wanted egg or sinker gets 0: a hit does
    // nothing for it, and weighFloor rewards the cells below it instead.
    if (isOneOf(element.Type(), kDeaf) || (element.Type() == TORCH && resistible->GetCharge() == 0)) return 0;
    if (servesGoal(element)) {
        // Flowers and lanterns recover when left alone, so one that is nearly done comes first.
        const bool isLastHit = resistible && resistible->GetCharge() == 0;
        return kGoal + (isLastHit ? kBlocker : 0);
    }
    if (const IElementCageable* cage = element.asCageable()) {
        return kBlocker + (cage->getProtegee() && servesGoal(*cage->getProtegee()) ? kBlocker : 0);
    }
    // An unwanted element with a charge is worth 4, but a fixture gets 1, like anything without a
    // charge.
    return resistible && !isOneOf(element.Type(), kFixtures) ? kBlocker : kPiece;
}

void MoveJudge::weighFloor(CellRC rc) {
    const IElement& top = *grid.getTopElement(rc);
    if (const IElement* floor = grid.getElement(rc, ElementLayer::SUBSTATE); floor && servesGoal(*floor)) {
        const bool hidesCalendar = top.Type() == BLOCKER_BUSH || top.Type() == BLOCKER_STONE;
        // A calendar counts only where a bush or a stone lies on it. Grass is left to scoreGrass,
        // which rewards covering bare cells rather than hitting grass again.
        const bool counts = floor->Type() == CALENDAR ? hidesCalendar : floor->Type() != SPREADING_GRASS;
        if (counts && at(rc).hit > 0) at(rc).floor += kGoal;
    }

    const bool sinks = top.Type() == SINKER_TURTLE || top.Type() == SINKER_SNAIL || top.Type() == EGG;
    // An egg that is not a goal itself still matters while nests are wanted.
    if (!sinks || (!servesGoal(top) && (top.Type() != EGG || !isWanted({EGG_NEST})))) return;
    // With such an egg in row 2 and a nest in row 5, the elements in rows 3 and 4 gain 8 each.
    // Other deaf elements gain nothing but do not end the walk, and two sinkers above the same
    // cell add up to 16.
    for (CellRC below = rc.down(); grid.hasCell(below); below = below.down()) {
        const IElement* element = grid.getTopElement(below);
        if (element && element->Type() == EGG_NEST) break;
        if (element && !isOneOf(element->Type(), kDeaf)) at(below).floor += kSinking;
    }
}

// The starting cell must hold an element, and for a tap that element must be a booster; legalMoves
// gives only such turns. A tapped booster with another beside it is scored as a pair, with the
// first partner found in the order of Grid::Directions.
float MoveJudge::score(const Move& move) {
    IElement& moved = *grid.getTopElement(move.from);
    const IBoostable* booster = moved.asBoostable();
    if (!move.to) {
        for (const CellRC step : Grid::Directions) {
            IElement* neighbour = grid.getTopElement(move.from + step);
            if (const IBoostable* partner = neighbour ? neighbour->asBoostable() : nullptr) {
                return scorePair(booster->boosterType(), partner->boosterType(), move.from);
            }
        }
        return scoreBooster(booster->boosterType(), move.from) - kSpentBooster;
    }

    IElement& displaced = *grid.getTopElement(*move.to);
    const IBoostable* other = displaced.asBoostable();
    if (booster && other) return scorePair(booster->boosterType(), other->boosterType(), *move.to);
    // Either piece may match in its new place, so both are judged. A swap that ends in row 8 gets
    // another 1.2 for its depth.
    float total =
        scoreMatch(moved, displaced) + scoreMatch(displaced, moved) + kDepth * static_cast<float>(move.to->row);
    if (booster) total += scoreBooster(booster->boosterType(), *move.to) - kSpentBooster;
    if (other) total += scoreBooster(other->boosterType(), move.from) - kSpentBooster;
    return total;
}

float MoveJudge::scoreMatch(IElement& moved, IElement& displaced) {
    const ElementMatches* match = grid.Matches(&moved, &displaced);
    if (!match || !match->Success()) return 0;

    float total = worthOfNewBooster(*match);
    cells.clear();
    for (const IElement* element : *match) {
        // The grid still shows the board before the swap, so the two swapped pieces are noted at
        // each other's cells. A hit is looked up where the element stood when the board was
        // weighed, a floor where the element will be cleared.
        cells.push_back(element == &moved ? displaced.RC() : element == &displaced ? moved.RC() : element->RC());
        total += at(element->RC()).hit + at(cells.back()).floor;
    }
    // Grass has to be counted before the loop below appends the neighbours, which the match does
    // not cover.
    if (std::ranges::any_of(cells, [this](CellRC rc) { return isOnGrass(rc); })) total += scoreGrass(cells);

    // The bound is fixed before the list grows, so that only neighbours of the match itself are
    // visited. Each one joins the list, so a neighbour that touches two matched cells counts once.
    const std::size_t matched = cells.size();
    for (std::size_t i = 0; i < matched; ++i) {
        for (const CellRC step : Grid::Directions) {
            const CellRC side = cells[i] + step;
            if (std::ranges::find(cells, side) != cells.end()) continue;
            cells.push_back(side);
            // The cell that the moved piece leaves will hold the displaced one, whose worth is
            // stored under its old cell.
            total += scoreSideHit(side == moved.RC() ? displaced.RC() : side, moved);
        }
    }
    return total;
}

float MoveJudge::scoreSideHit(CellRC rc, IElement& matched) {
    IElement* element = grid.getTopElement(rc);
    if (!element || !element->asResistible() || isOneOf(element->Type(), kProofAgainstMatches)) return 0;
    if (element->Type() == BOOKSHELF && !holdsBookOf(*element, matched)) return 0;
    // An element that has both a charge and a colour yields only to a match of its own colour.
    if (const IElementColorable* crystal = element->asColorable()) {
        if (!matched.asColorable() || matched.asColorable()->Color() != crystal->Color()) return 0;
    }
    return at(rc).hit + at(rc).floor;
}

float MoveJudge::scoreBooster(BoosterType type, CellRC center) {
    switch (type) {
        case BoosterType::STRIPE_HORIZONTAL:
            return scoreBlast(GetRowCells(grid, center.row), center);
        case BoosterType::STRIPE_VERTICAL:
            return scoreBlast(GetColumnCells(grid, center.column), center);
        case BoosterType::DIAGONALS:
            return scoreBlast(GetDiagonalCells(grid, center), center);
        case BoosterType::SQUARE:
            return scoreBlast(GetSquareCells(center, 1), center);
        case BoosterType::FLYER:
            // A flyer clears the cells around it and is then credited with the best single cell of
            // the board.
            return bestHit + scoreBlast(CellRCList{center.left(), center.right(), center.up(), center.down()}, center);
        default:
            // The colour is not known here, so a fixed share stands in: on a board worth 200 this
            // gives 34.
            return wholeBoard * kColorShare;
    }
}

// The order of the tests ranks the boosters: a super colour decides before a flyer, and a flyer
// before any shape. With a best cell of 16, a pair with a flyer earns 48 plus the cells around the
// centre.
float MoveJudge::scorePair(BoosterType one, BoosterType other, CellRC center) {
    const auto has = [&](BoosterType type) { return one == type || other == type; };
    if (has(BoosterType::SUPER_COLOR)) return wholeBoard * (one == other ? 1.0f : 0.7f);
    if (has(BoosterType::FLYER)) return scoreBooster(BoosterType::FLYER, center) + 2 * bestHit;

    const bool hasStripe = isStripe(one) || isStripe(other);
    const CellRCList cross = joinCells({GetRowCells(grid, center.row), GetColumnCells(grid, center.column)});
    // Only stripes and diagonals are left here. Both kinds get the cross, and diagonals are added
    // if either booster has them.
    if (!has(BoosterType::SQUARE)) {
        return scoreBlast(has(BoosterType::DIAGONALS) ? joinCells({cross, GetDiagonalCells(grid, center)}) : cross,
                          center);
    }
    if (hasStripe) {
        return scoreBlast(joinCells({GetTriRowCells(grid, center.row), GetTriColumnCells(grid, center.column)}),
                          center);
    }
    return scoreBlast(one == other ? GetSquareCells(center, 2)
                                   : joinCells({GetSquareCells(center, 1), GetDiagonalCells(grid, center)}),
                      center);
}

// Shapes may reach past the edge, so each cell is checked before its worth is read. Grass is
// credited only if the blast starts on it.
float MoveJudge::scoreBlast(std::span<const CellRC> blast, CellRC source) {
    float total = isOnGrass(source) ? scoreGrass(blast) : 0;
    for (const CellRC rc : blast) {
        if (grid.hasCell(rc)) total += at(rc).hit + at(rc).floor;
    }
    return total;
}

float MoveJudge::scoreGrass(std::span<const CellRC> covered) const {
    if (!isWanted({SPREADING_GRASS})) return 0;
    // A bare cell holds an element but nothing on the floor layer. Three of them covered from
    // grass add 36.
    const auto isBare = [this](CellRC rc) {
        return grid.getTopElement(rc) && !grid.getElement(rc, ElementLayer::SUBSTATE);
    };
    return kGoal * static_cast<float>(std::ranges::count_if(covered, isBare));
}

bool MoveJudge::isOnGrass(CellRC rc) const {
    const IElement* floor = grid.getElement(rc, ElementLayer::SUBSTATE);
    return floor && floor->Type() == SPREADING_GRASS;
}

}  // namespace quillo::bot
