#pragma once

#include <memory>

#include "board/board_ports.h"
#include "board/element_activity.h"
#include "board/element_creator.h"
#include "board/element_matches_finder.h"
#include "board/element_route_map.h"
#include "board/goals/level_objective_abstract.h"
#include "board/grid.h"
#include "board/view_interface.h"

namespace quillo {

namespace engine {
class Container;
class Injector;
}  // namespace engine

struct Mechanics;
class Player;

/// The whole model of one match scene: its parts, and what they ask of the game around them.
class Board {
public:
    Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    ~Board();

    void inject(engine::Injector& injector);

    /// Counts a collected element. With `invalidate` the goal panel shows it at once, since nothing will fly there.
    std::optional<GoalData> MeasureGoal(const GoalDescriptor& descriptor, bool invalidate);
    /// Tells the mechanics that act at the end of every turn that a turn has begun.
    void RetainTurnMechanics();

    Grid grid{*this};
    ElementMatchesFinder finder{grid};
    ElementActivityList activities{*this};
    ElementRouteMap routes;
    ElementCreator creator{*this};
    const std::unique_ptr<Mechanics> mechanics;
    LevelObjectiveInterface& objective;

    ViewInterface* view = nullptr;
    Player* player = nullptr;
    CascadeInterface* cascade = nullptr;
    ReplaceCommandInterface* replaceCommand = nullptr;
    BoosterCommandInterface* boosterCommand = nullptr;
    BoosterCommandInterface* superColorCommand = nullptr;
    /// Null in a scene without coupons. The counter enters itself here.
    BeanCounterInterface* beanCounter = nullptr;
};

/// Binds Board, its Grid, ElementMatchesFinder, ElementActivityList, ElementRouteMap and ElementCreator, and
/// ILevelConfigService. The caller binds Player, ViewInterface and the interfaces of board_ports.h but the bean
/// counter.
void bindBoard(engine::Container& container);

}  // namespace quillo
