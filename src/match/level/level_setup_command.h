#pragma once

#include <memory>
#include <vector>

#include "board/cell.h"
#include "core/booster_type.h"
#include "core/token.h"
#include "match/match_game_command.h"

namespace quillo {

class ElementCreator;
class ElementReplaceCommand;
class GridCompleteCommand;
class HandBoosterAssets;
class StatsManager;
struct TutorialData;
struct TutorialScriptStep;

/// Takes a level from its freshly built board to the first turn: displays, pre-level boosters, tutorial, first pass.
class LevelSetupCommand final : public MatchGameCommand {
public:
    void inject(engine::Injector& in) override;
    void Execute();

    bool IsDone() const { return isDone; }

    /// Queues the level's tutorial and gives its gift, the first time that the player comes to the level.
    void CheckTutorials(int levelNumber);

private:
    engine::Routine setUp();
    engine::Routine applyPreLevelBoosters();
    engine::Routine addMoves(int count);
    engine::Routine placeBoosters(BoosterType kind, int count);
    bool isChosen(BoosterType kind) const;
    void spend(BoosterType kind);

    engine::Routine markTarget(std::shared_ptr<TutorialData> step, CellRC cell);
    TutorialData createStep(const TutorialScriptStep& written) const;

    ElementCreator* elementCreator = nullptr;
    GridCompleteCommand* gridCompleteCommand = nullptr;
    HandBoosterAssets* handBoosterAssets = nullptr;
    StatsManager* statsManager = nullptr;
    ElementReplaceCommand* elementReplaceCommand = nullptr;
    std::vector<Token> candidates;  ///< The pieces that pre-level boosters may still take.
    bool isDone = false;
};

}  // namespace quillo
