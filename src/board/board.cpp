/*
 * Puts together the match model and exposes it for injection. Board is a singleton and its parts
 * are bound as its members, so a class that asks for the Grid shares the one inside Board.
 */
#include "board/board.h"

#include "board/level/level_config.h"
#include "board/level/level_csv_config_service.h"
#include "board/mechanics/mechanics.h"
#include "core/player/player.h"
#include "engine/inject/container.h"

namespace quillo {

// The level must already be current when a Board is made: the objective is a reference and cannot
// be changed later.
Board::Board() : mechanics(std::make_unique<Mechanics>(*this)), objective(LevelConfig::current().Objective()) {}

Board::~Board() = default;

void Board::inject(engine::Injector& injector) {
    injector(view);
    injector(player);
    injector(cascade);
    injector(replaceCommand);
    // Two commands share one interface, so the booster type serves as the key that tells them
    // apart.
    injector(boosterCommand, BoosterType::NONE);
    injector(superColorCommand, BoosterType::SUPER_COLOR);
}

std::optional<GoalData> Board::MeasureGoal(const GoalDescriptor& descriptor, bool invalidate) {
    const std::optional<GoalData> goal = objective.MeasureGoal(descriptor);
    // The view hears nothing when the objective returns no goal for the descriptor.
    if (goal && invalidate) view->OnGoalResultChanged(*goal);
    return goal;
}

void Board::RetainTurnMechanics() {
    mechanics->chargingFlower.retain();
    mechanics->colorChanging.retain();
    mechanics->ice.retain();
    mechanics->calendar.retain();
    mechanics->spider.retain();
    mechanics->paperLanternLamp.retain();
    mechanics->butterfly.retain();
}

void bindBoard(engine::Container& container) {
    container.bind<Board>().asSingleton();
    container.bindMember(&Board::grid);
    container.bindMember(&Board::finder);
    container.bindMember(&Board::activities);
    container.bindMember(&Board::routes);
    container.bindMember(&Board::creator);
    container.bind<LevelCSVConfigService>().asSingleton();
    container.alias<ILevelConfigService, LevelCSVConfigService>();
}

}  // namespace quillo
