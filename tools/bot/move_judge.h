#pragma once

#include <span>
#include <vector>

#include "board/element_type.h"
#include "bot/move.h"
#include "core/booster_type.h"

namespace quillo {
class IElement;
class LevelObjectiveInterface;
struct ElementMatches;
struct GoalDescriptor;
}  // namespace quillo

namespace quillo::bot {

/// Says how much a turn on a board at rest does for the level, in units of one plain piece cleared. It looks no further
/// than the first hits: it knows neither what will fall in nor the hidden colour of a super colour.
class MoveJudge {
public:
    MoveJudge(Grid& board, const LevelObjectiveInterface& levelObjective);

    float score(const Move& move);

private:
    /// What hitting the top element of a cell is worth, and what clearing the cell adds to that.
    struct CellWorth {
        float hit = 0;
        float floor = 0;
    };

    bool isWanted(const GoalDescriptor& descriptor) const;
    bool servesGoal(const IElement& element) const;
    float worthOfElement(IElement& element) const;
    void weighFloor(CellRC rc);
    CellWorth& at(CellRC rc);

    float scoreMatch(IElement& moved, IElement& displaced);
    float scoreSideHit(CellRC rc, IElement& matched);
    float scoreBooster(BoosterType type, CellRC center);
    float scorePair(BoosterType one, BoosterType other, CellRC center);
    float scoreBlast(std::span<const CellRC> blast, CellRC source);
    float scoreGrass(std::span<const CellRC> covered) const;
    bool isOnGrass(CellRC rc) const;

    Grid& grid;
    const LevelObjectiveInterface& objective;
    std::vector<CellWorth> worths;
    float bestHit = 0;     ///< Of a single cell: what a flyer goes for.
    float wholeBoard = 0;  ///< Of every cell together.
    CellRCList cells;      ///< Of the match being judged, then those beside it.
};

}  // namespace quillo::bot
