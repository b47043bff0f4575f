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

    bool operator==(const SpawnableMechanic&) const = default;
};

struct SurpriseBoxMechanic {
    float boosterProbability = 0;

    bool operator==(const SurpriseBoxMechanic&) const = default;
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

    bool operator==(const LevelConfigData&) const = default;
};

/// The level that is being played or is about to be, with its objective. A load that fails leaves the data cleared,
/// and the layout and the goals of the level before.
class LevelConfig {
public:
    /// The one level definition of the run, which the room and match scenes share.
    static LevelConfig& current();

    /// Loads Data/Levels/<number><postfix>, or else Data/Levels/<number>. Logs why when it gives false.
    bool Load(int expectedLevelNumber, std::string_view levelNumberPostfix);
    /// Loads the text of a level file. Throws engine::LoadError, naming `source` and the field, for one that is not
    /// valid, as Load refuses it. Only tests that rig the colours allow a level of one colour.
    void LoadText(std::string_view text, std::string_view source, bool oneColourAllowed = false);

    /// False until a load has succeeded, and whenever the latest one has failed.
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
