#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "board/goals/level_objective_abstract.h"

namespace quillo {

/// The level's rule for elements that come in from the edge of the board.
struct SpawnableMechanic {
    ElementType elementType{};
    int concurrentLimit = 0;  ///< 0 for no limit.
    float probability = 0;
    std::vector<int> exceptColumns;  ///< Counted from 0.
};

struct SurpriseBoxMechanic {
    float boosterProbability = 0;
};

/// What a level file says, apart from its layout.
struct LevelConfigData {
    ObjectiveType objectiveType = ObjectiveType::BASKET;
    int levelNumber = 0;
    std::string zone;
    int difficulty = 0;
    int moves = 0;
    std::vector<int> elementColors;  ///< Empty for all six.
    std::vector<GoalStruct> goals;
    SpawnableMechanic spawnableMechanic;
    SurpriseBoxMechanic surpriseBoxMechanic;
    int ColumnCount = 0;
    int RowCount = 0;
    std::array<int, 3> starScores{};
    int reward = 0;
};

/// The level that is being played or is about to be, with its objective. A load changes nothing unless it succeeds.
class LevelConfig {
public:
    /// The one level definition of the run, which the room and match scenes share.
    static LevelConfig& current();

    /// Loads Data/Levels/<number><postfix>, or else Data/Levels/<number>. Logs why when it gives false.
    bool Load(int expectedLevelNumber, std::string_view levelNumberPostfix);
    /// Loads the text of a level file. Throws engine::LoadError, naming `source` and the field, for one that is not
    /// valid.
    void LoadText(std::string_view text, std::string_view source);

    /// False until a load has succeeded, and whenever the latest one has failed: what is held is then an older level.
    bool IsLoaded() const { return isLoaded; }
    const LevelConfigData& Data() const { return data; }
    LevelObjectiveInterface& Objective() { return objective; }
    const std::string& levelLayout() const { return layout; }

    /// The position of a cell in a layout, which lists the bottom row first.
    static constexpr int getLayoutCellIndex(CellRC rc, int rowCount, int columnCount) {
        return rc.column + columnCount * (rowCount - 1 - rc.row);
    }

private:
    void InitObjective();

    LevelConfigData data;
    std::string layout;
    LevelObjectiveBasket objective;
    bool isLoaded = false;
};

}  // namespace quillo
