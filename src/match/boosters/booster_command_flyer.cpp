/*
 * Launches a flyer, hits the cells around it and sends each rocket to a target chosen for the
 * goals. StartFlyer does all that needs the live pieces and then hands three callbacks to the
 * view. They share one Flight, which holds copies and tokens in place of pieces. A turn hold is
 * taken for each rocket and given back when that rocket lands.
 */
#include <memory>

#include "board/element_activity.h"
#include "board/grid.h"
#include "board/level/level_config.h"
#include "match/boosters/booster_command.h"
#include "match/boosters/booster_copy.h"
#include "match/boosters/flyer_targets.h"
#include "match/match_view_interface.h"
#include "match/turns/grid_complete_command.h"

namespace quillo {
namespace {

constexpr std::size_t kRocketsOfTwoFlyers = 3;

}  // namespace

/// What a flyer needs between its ignition and the landing of its last rocket.
struct BoosterCommand::Flight {
    BoosterCopy flyer;
    Token flyerToken;
    Token partnerToken;
    CellRC epicenter;
    std::optional<BoosterCopy> cargo;  ///< Goes off at the target.
};

void BoosterCommand::StartFlyer(IBoostable& flyerBooster, IBoostable* partner) {
    // The copies, tokens and cell are read before clearBooster below gives the pieces up. The
    // callbacks own the Flight together, so it outlives this call.
    const auto flight = std::make_shared<Flight>(Flight{.flyer = BoosterCopy(flyerBooster, *this),
                                                        .flyerToken = tokenOf(flyerBooster),
                                                        .partnerToken = partner ? tokenOf(*partner) : Token::invalid,
                                                        .epicenter = BoosterCopy::lastCellOf(&flyerBooster)});
    const bool twoFlyers = partner && partner->boosterType() == BoosterType::FLYER;
    // Any partner but a second flyer becomes cargo. There is a single rocket then, so the cargo
    // goes off once.
    if (partner && !twoFlyers) flight->cargo.emplace(*partner, *this);
    clearBooster(&flyerBooster, nullptr, false);
    clearBooster(partner, nullptr, false);

    const GridCellHolderList targets = FindFlyerTargets(*grid, LevelConfig::current().Objective(), flight->epicenter,
                                                        twoFlyers ? kRocketsOfTwoFlyers : 1);
    // Two flyers take 3 holds here, before a rocket can land, and landRocket gives back one each
    // time.
    for (std::size_t rocket = 0; rocket < targets.size(); ++rocket) gridCompleteCommand->HoldTurn();
    viewInterface->AnimateBoosterFlyer(
        flight->flyerToken, flight->partnerToken, targets,
        engine::guarded(*this, [this, flight] { hitNearestCells(*flight); }),
        engine::guarded(*this, [this, flight] { grid->RemoveElement(grid->getElement(flight->flyerToken)); }),
        engine::guarded(*this, [this, flight](CellHolder target) { landRocket(*flight, target); }));
}

void BoosterCommand::hitNearestCells(Flight& flight) {
    grid->RemoveElement(grid->getElement(flight.partnerToken));

    std::array<CellRC, Grid::Directions.size()> neighbours;
    std::ranges::transform(Grid::Directions, neighbours.begin(), [&](CellRC step) { return flight.epicenter + step; });
    ElementActivity* activity = elementActivityList->Create("Rocketship Near Hit");
    const ElementList elements = PrepareHitElements(neighbours, activity);
    elementActivityList->CollectEmpty(activity);
    spreadGrass({flight.epicenter}, elements);
    grid->HitActiveElements(elements, &flight.flyer);
}

void BoosterCommand::landRocket(Flight& flight, CellHolder target) {
    // Marked only on landing, so the hit goes to what is on top of the cell by then.
    const ElementList elements = PrepareHitElements({&target.rc, 1}, nullptr);
    spreadGrass({flight.epicenter}, elements);
    grid->HitActiveElements(elements, &flight.flyer);
    // With no activator, the target cell is passed as the centre. The cargo goes off before the
    // release, while this rocket still holds the turn open.
    if (flight.cargo) flight.cargo->activate(nullptr, target.rc);
    gridCompleteCommand->ReleaseTurn();
}

}  // namespace quillo
