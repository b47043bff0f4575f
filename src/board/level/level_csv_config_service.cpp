/*
 * Turns the loaded level config into a board ready to play. The request waits, then runs the start
 * sequence and passes its result to the completion handler. That sequence fills the grid first,
 * because the spawn settings that follow are applied to mechanics and columns of that grid. If the
 * level did not load or its layout does not fit, the sequence stops there, before moves, mechanics
 * and boosters are touched.
 */
#include "board/level/level_csv_config_service.h"

#include <algorithm>

#include "board/board.h"
#include "board/level/grid_populator.h"
#include "board/mechanics/mechanics.h"
#include "core/player/player.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/inject/view.h"
#include "engine/routine/routine.h"
#include "platform/text.h"

namespace quillo {

namespace {

constexpr float kStartDelay = 1.0f;

struct HandBoosterUnlock {
    BoosterType type;
    int level;
};

// Each level is the first at which the booster is handed out: at level 7 the hummer and the brush
// get their assets, while the bowl waits until 17.
constexpr HandBoosterUnlock kHandBoosterUnlocks[] = {
    {BoosterType::HUMMER, 5}, {BoosterType::BRUSH, 7}, {BoosterType::BOWL, 17}};

}  // namespace

void LevelCSVConfigService::inject(engine::Injector& injector) {
    injector.optional(contextView);
    injector(board);
    injector(handBoosterAssets);
}

void LevelCSVConfigService::request() {
    if (!contextView) return;
    engine::after(*contextView, kStartDelay, [this] {
        const bool built = startLevel();
        // The handler may clear itself.
        if (const auto handler = onCompleteHandler) handler(built);
    });
}

bool LevelCSVConfigService::startLevel() {
    // Before the board is built, since the grass on it counts at once.
    board->objective.ResetGoalProgress();
    if (!LoadGrid()) return false;

    const LevelConfigData& levelData = LevelConfig::current().Data();
    // A level that gives zero or fewer moves still starts with one.
    board->player->Moves = std::max(1, levelData.moves);
    configureSpawnableMechanic(levelData.spawnableMechanic);
    configureSurpriseMechanic(levelData.surpriseBoxMechanic);
    createHandBoosterAssets(board->player->LevelNumber);
    return true;
}

bool LevelCSVConfigService::LoadGrid() {
    const LevelConfig& config = LevelConfig::current();
    if (!config.IsLoaded()) {
        engine::log::error("Level {} cannot start: it did not load", board->player->LevelNumber);
        return false;
    }
    const LevelConfigData& levelData = config.Data();
    // Comes before initGrid, so that the creator already has the level's colours when the cells
    // are filled.
    board->creator.SetAvaialableColors(levelData.elementColors);

    const auto records = platform::parseCsv(config.levelLayout());
    // The emptiness test has to come first, as front() needs a record. Records after the first are
    // ignored.
    if (!records.empty() && GridPopulator(*board).initGrid(levelData.RowCount, levelData.ColumnCount, records.front()))
        return true;
    engine::log::error("Level {} cannot start: its layout has {} cells, too few for {} rows of {}",
                       levelData.levelNumber, records.empty() ? 0 : records.front().size(), levelData.RowCount,
                       levelData.ColumnCount);
    return false;
}

void LevelCSVConfigService::configureSpawnableMechanic(const SpawnableMechanic& data) {
    MechanicSpawnableAbstract* mechanic = board->grid.findSpawnableMechanic(data.elementType);
    // Without a spawning mechanic for this kind there is nothing to set up, and the level still
    // starts.
    if (!mechanic) return;
    board->grid.setMechanicEnabled(*mechanic, true);
    // CanSpawn compares this with a draw between 0 and 1, so it has to be a fraction: a quarter is
    // 0.25, not 25.
    mechanic->setProbability(data.probability);
    mechanic->setConcurrentLimit(data.concurrentLimit);
    // Columns count from 0 here, so the first column of the file's list, 1, has to arrive as 0.
    // Columns that the grid lacks are ignored, hence the need to build it first.
    for (const int column : data.exceptColumns) mechanic->setColumnSpawnable(column, false);
}

void LevelCSVConfigService::configureSurpriseMechanic(const SurpriseBoxMechanic& data) {
    board->mechanics->surpriseBox.setBoosterProbability(data.boosterProbability);
}

void LevelCSVConfigService::createHandBoosterAssets(int levelNumber) {
    for (const auto [type, level] : kHandBoosterUnlocks) {
        if (levelNumber >= level) handBoosterAssets->setAsset(type, board->player->GetBoosterAsset(type));
    }
}

}  // namespace quillo
